// Keyboard helpers over Allegro's key array. None of them waits: a press is
// seen across calls, so the game goes on while a key is held.
#pragma once

// Whether key k has been pressed and let go since the last call: one press
// gives one hit, however short it was and however seldom the caller asks
// (the input seam counts every change a pass saw). The Enter keys are the
// exception: they hit at once, on every call while held, and for a press
// since the last call. Empties the typed-key buffer.
bool keyHit(int k);

// The input seam, at the end of every pass's input: counts the changes of
// key[] since the last pass.
void noteKeyChanges();

// Forgets presses seen by keyHit, so a key held down before (in the menu, or
// in the last game) gives no hit when it is let go.
void forgetKeyHits();

// 1 to 9 for a digit key (main row or keypad) whose press has just ended,
// the highest when several ended; 0 for none.
int digitKey();

// Whether either Enter key is down.
bool enterKey();
