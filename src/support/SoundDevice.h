// Whether the game found a sound device at start-up. Without one the game
// runs silently: the songs are still loaded and started (the library's
// silent drivers take them), and sound effects should not be played.
#pragma once

// True once start-up installed sound on a real device (a digital driver
// other than the silent one, with the game's digital voices).
bool soundDevicePresent();
void setSoundDevicePresent(bool present);

// Start-up already said on standard error that there is no sound: the
// sound effects then stay silent without saying it again.
bool soundAbsenceSaid();
void setSoundAbsenceSaid(bool said);
