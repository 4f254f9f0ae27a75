// A lost X display (the server died or the connection broke) ends the game
// at once and cleanly: one line on standard error, the recording's end line
// written, exit status 1. Without this, Xlib ends the process from whichever
// thread met the loss (usually the library's input thread) through exit(),
// whose handlers free the library's pictures while the game still draws them.
#pragma once

// Has Xlib report a lost display here (once the display is open).
void watchDisplayLoss();
