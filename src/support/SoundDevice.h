// What start-up found of the sound device. Without one the game runs
// silently, and says so once.
#pragma once

// Start-up already said on standard error that there is no sound: the
// sound effects then stay silent without saying it again.
bool soundAbsenceSaid();
void setSoundAbsenceSaid(bool said);
