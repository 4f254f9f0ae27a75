// How the game's window names itself to the desktop: the title "Holly
// Hollow", the window class holly-hollow / HollyHollow (the desktop entry's
// StartupWMClass), and the elf as its icon.
#pragma once

// The class the desktop entry names in StartupWMClass.
const char* const WINDOW_CLASS_NAME = "holly-hollow";
const char* const WINDOW_CLASS = "HollyHollow";
const char* const WINDOW_TITLE = "Holly Hollow";

// Before the library starts (the window is made then): its class and icon.
void nameWindowBeforeStart();

// Once the library has started: the window's title.
void titleWindow();
