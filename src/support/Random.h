// Random numbers for the wandering characters. The generator is the C
// library's and is never seeded by the game, so every run draws the same
// sequence.
#pragma once

// Uniform over 0..n. n below 0 has no value to give and returns 0.
int randomUpTo(int n);

// Uniform over min(a, b)..max(a, b); the bounds may come in either order.
int randomBetween(int a, int b);
