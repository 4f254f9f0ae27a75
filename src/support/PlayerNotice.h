// A short line for the player about what the game cannot keep (settings
// that cannot be written, no home folder), shown on the menu the next time
// it is drawn, and then gone. Standard error has its own, longer line; a
// game started from the desktop has no standard error to read.
#pragma once

#include <string>

// Puts the line up for the menu (after any line already waiting).
void tellPlayer(const std::string& line);

// The lines waiting, one per line of text, or "" for none; taking them
// clears them.
std::string takePlayerNotice();
