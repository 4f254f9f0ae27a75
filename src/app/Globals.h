// The size of the graphics mode, set just before each mode change and read
// instead of asking the library.
#pragma once

extern int screenWidth;
extern int screenHeight;
