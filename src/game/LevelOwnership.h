// The level loader's note of everything it made for a game, so that
// releasing a level frees exactly that. A game's bitmap fields and lists may
// also refer to things made elsewhere: the game loop frees the tiles, tile
// sheet, minimap and player sprite itself, and tests put characters of their
// own into a game. Those are not the loader's to free.
#pragma once

struct BITMAP;
struct ListNode;
class Block;
class Game;
class Npc;

void noteLoaded(const Game& game, BITMAP* bitmap);
void noteLoaded(const Game& game, Npc* npc);
void noteLoaded(const Game& game, Block* block);
void noteLoaded(const Game& game, ListNode* node);

// Frees the bitmap a field refers to if the loader made it for this game;
// the field then refers to none. A bitmap made elsewhere is left alone.
void releaseLoadedBitmap(const Game& game, BITMAP*& field);

// Frees every character and block (with their pictures and texts) and every
// list node the loader made for this game, and forgets the game.
void releaseLoadedRecords(const Game& game);
