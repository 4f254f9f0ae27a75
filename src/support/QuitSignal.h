// SIGINT (Ctrl+C), SIGTERM and SIGHUP end the game as Escape does: the
// handler only notes the signal, and the next pass of whatever loop runs
// holds Escape, so every loop ends its usual way, a recording gets its last
// lines and the display is shut down by the library as on a normal exit.
#pragma once

// Puts the handlers in place (after the library's start-up, which installs
// handlers of its own for these signals).
void catchQuitSignals();

// True once one of the signals came.
bool quitSignalled();
