// The keyboard's changes, one by one, as the library reports them. Playing
// live, the game reads Allegro's key array as the input seam left it at the
// start of the pass: every press and release the library reports waits here
// until a pass takes it, so a tap shorter than a pass (even one whose press
// and release came together) is seen by one pass down and the next up, and a
// recording of the passes holds both.
#pragma once

// Has the library report every key change here (after install_keyboard).
void watchKeyboard();
// Start of a live pass: takes the waiting changes in the order they came
// into key[], one change of each key a pass: a key that already changed in
// this pass stops the taking, and it and all after it wait for the next
// pass. changed[k] is set for each key changed; a change that changes
// nothing (a repeat of a held key) is dropped.
void takeKeyChanges(bool changed[]);
// End of a pass's input: key[] as the pass left it. Until the next pass
// takes its changes, a key the library sets or clears is put back to this.
void settleKeys();
// Drops every waiting change (the window lost the focus and its keys are let
// go, or a replay runs): true when a press of Escape was among them.
bool dropKeyChanges();
// Whether changes are waiting.
bool keyChangesWaiting();
