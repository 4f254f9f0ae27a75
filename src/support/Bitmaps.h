#pragma once

struct BITMAP;

// Frees a bitmap the caller owns, if any, and leaves the field empty.
void releaseBitmap(BITMAP*& bitmap);
