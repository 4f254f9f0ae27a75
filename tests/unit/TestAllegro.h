// Shared set-up for unit tests that use Allegro.
#pragma once

// Makes 24-bit memory bitmaps pack red, green and blue as the game's named
// colours do (red in bits 16-23). main() calls it once; tests that change
// the layout call it again.
void useScreenPixelLayout();
