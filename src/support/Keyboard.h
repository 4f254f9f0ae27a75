// Keyboard helpers over Allegro's key array. None of them waits: a press is
// seen across calls, so the game goes on while a key is held.
#pragma once

// Whether key k has been pressed and let go: true at the first call that
// finds it up after a call that found it down, so one press gives one hit,
// and the caller must go on calling to see the release. The Enter keys are
// the exception: they hit at once, on every call while held. Empties the
// typed-key buffer.
bool keyHit(int k);

// Forgets presses seen by keyHit, so a key held down before (in the menu, or
// in the last game) gives no hit when it is let go.
void forgetKeyHits();

// 1 to 9 for a digit key (main row or keypad) whose press has just ended,
// the highest when several ended; 0 for none.
int digitKey();

// Whether either Enter key is down.
bool enterKey();
