// The block and character records of a level file: reading a description's
// tokens, building the record from it, and freeing it again.
#pragma once

#include <cstdio>

#include "world/Npc.h"

struct BITMAP;
struct LevelEntry;
class Block;

// Longest word the level file may hold for a map path, keyword or slide flag,
// with its terminator.
const int LEVEL_WORD_SIZE = 80;

struct BlockDescription {
    int column;
    int row;
    int tileIndex;
    int moveDelay;
    char cSlideFlag[LEVEL_WORD_SIZE];
};

struct NpcDescription {
    char cKeyword[LEVEL_WORD_SIZE];
    int column;
    int row;
    int talkFlag;
    int moveDelay;
    int animDelay;
    char cMessage[NPC_MESSAGE_SIZE];
};

// Each reader is true only when every token of the record was read; on
// false the record is to be dropped and the file read no further.
bool readLevelEntry(FILE* stream, LevelEntry& entry);
bool readBlockDescription(FILE* stream, BlockDescription& description);
bool readNpcDescription(FILE* stream, NpcDescription& description);

// World pixels of a tile column or row.
int tileToPixel(int tile);

// A new block with its own copy of the tile picture (tiles holds the 60
// tiles of the level's tile set).
Block* makeBlock(const BlockDescription& description, BITMAP* const* tiles);

// A new character drawn from the level's one character sheet (owned by the
// game, not by the character), with its own message.
Npc* makeNpc(const NpcDescription& description, BITMAP* characterSheet);

// The least width and height of the character sheet: every frame a
// character of any keyword can show, and the elf's own frames, lie inside.
void characterSheetSize(int& iWidth, int& iHeight);

// Sets behaviour, sprite-sheet place and facing by a level-file keyword; an
// unknown keyword changes nothing.
void applyKeyword(Npc& npc, const char* cKeyword);

void destroyBlock(Block* block);
// Frees the character and its message; the sheet stays with the game.
void destroyNpc(Npc* npc);
