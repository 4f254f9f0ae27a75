// How the game's window names itself to the desktop: the title "Holly
// Hollow" (also in UTF-8 as _NET_WM_NAME), the window class holly-hollow /
// HollyHollow (the desktop entry's StartupWMClass), the elf as its icon
// (the library's 48-pixel one, and _NET_WM_ICON at 16, 32 and 48 pixels),
// and its process and machine (_NET_WM_PID, WM_CLIENT_MACHINE).
#pragma once

// The class the desktop entry names in StartupWMClass.
const char* const WINDOW_CLASS_NAME = "holly-hollow";
const char* const WINDOW_CLASS = "HollyHollow";
const char* const WINDOW_TITLE = "Holly Hollow";

// Before the library starts (the window is made then): its class and icon.
void nameWindowBeforeStart();

// Once the library has started: the window's title, icons, process and
// machine (the window is kept through every mode change).
void titleWindow();
