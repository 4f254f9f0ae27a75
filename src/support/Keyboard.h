// Keyboard helpers over Allegro's key array.
#pragma once

// Whether key k is down; a held key (other than the Enter keys) is waited on
// until it is released, so one press gives one hit. Empties the key buffer.
bool keyHit(int k);

// 1 to 9 for a digit key that was down (the highest found), 0 for none.
int digitKey();

// Whether either Enter key is down. Never waits.
bool enterKey();
