// Loading the pictures a level needs.
#pragma once

struct BITMAP;

// The pictures every level loads: the character sheet (the elf's and each
// character's own copy), the panel under the world, and the tile sheet.
const char* const CHARACTER_SHEET_PATH = ".//Data//GFX//elf.pcx";
const char* const PANEL_PATH = ".//Data//GFX//wood.pcx";
const char* const TILE_SHEET_PATH = ".//Data//GFX//tilemap.pcx";

// The PCX picture at path. A picture that cannot be loaded ends the game
// with a message naming the file: drawing without it would only fail later.
BITMAP* loadLevelImage(const char* path);
