// Large lettering for banners and title cards: the library's 8 x 8 font
// stretched, each pixel a scale x scale square.
#pragma once

struct BITMAP;

// Draws text centred on centreX with its top at top, in colour (packed
// 24-bit RGB); what lies round the letters stays as it was.
void drawLargeText(BITMAP* target, const char* text, int centreX, int top, int scale, int colour);
