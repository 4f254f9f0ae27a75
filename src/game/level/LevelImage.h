// Loading the pictures a level needs.
#pragma once

struct BITMAP;

// The pictures every level loads: the character sheet (shared by the elf and
// every character), the panel under the world, and the tile sheet.
const char* const CHARACTER_SHEET_PATH = ".//Data//GFX//elf.pcx";
const char* const PANEL_PATH = ".//Data//GFX//wood.pcx";
const char* const TILE_SHEET_PATH = ".//Data//GFX//tilemap.pcx";

// The panel fills the 80 rows below the view and carries the 80 x 80
// minimap at (500, 5).
const int PANEL_WIDTH = 640;
const int PANEL_HEIGHT = 85;

// The PCX picture at path. A picture that cannot be loaded, or whose header
// describes no picture the game could use, ends the game with a message
// naming the file: drawing without it would only fail later.
BITMAP* loadLevelImage(const char* path);

// As loadLevelImage, for a picture the game draws fixed regions from: one
// narrower or shorter than those regions need ends the game with
// "<what> smaller than <width> x <height>:  <path>".
BITMAP* loadLevelImageAtLeast(const char* path, const char* cWhat, int iWidth, int iHeight);
