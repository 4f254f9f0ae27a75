// Loading the pictures a level needs.
#pragma once

struct BITMAP;

// The PCX picture at path. A picture that cannot be loaded ends the game
// with a message naming the file: drawing without it would only fail later.
BITMAP* loadLevelImage(const char* path);
