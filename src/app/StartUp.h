#pragma once

// Starts the library and every service the game needs: the 640 x 480 24-bit
// graphics mode, the timer, keyboard, mouse and sound. Ends the process on a
// failure it cannot go on from; without a usable sound device the game runs
// silently.
void startUp();

// Start-up for a replay with no window: no display, timer, keyboard, mouse or
// sound; the screen is a 640 x 480 memory picture.
void startUpHeadless();
