// The block and character records of a level file: reading a description's
// tokens, building the record from it, and freeing it again.
#pragma once

#include <cstdio>

#include "world/Cell.h"
#include "world/Npc.h"

struct BITMAP;
struct LevelEntry;
class Block;
class LevelReport;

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

// A lantern between the level's sections: CHECKPOINT column row, the cell
// the elf stands in when it reaches it and starts again from it.
const char* const CHECKPOINT_KEYWORD = "CHECKPOINT";

struct CheckpointDescription {
    int column;
    int row;
};

// Each reader is true only when every token of the record was read; on
// false the record is to be dropped and the file read no further. With a
// report, a reader also says what the game will cut, mend or skip in the
// record: a token that is no number, a word cut to its buffer, a number out
// of range, and values the record makers below do not take as they stand.
bool readLevelEntry(FILE* stream, LevelEntry& entry, LevelReport* report = nullptr);
bool readBlockDescription(FILE* stream, BlockDescription& description,
                          LevelReport* report = nullptr);
bool readNpcDescription(FILE* stream, NpcDescription& description,
                        LevelReport* report = nullptr);
// A lantern's record, after the last character. False at the end of the
// file or at a token that starts no lantern (nothing further is read).
bool readCheckpointDescription(FILE* stream, CheckpointDescription& description,
                               LevelReport* report = nullptr);

// The map path word and a record count, read as the game reads them; with
// a report, a missing or cut path and a count that is no number are errors.
bool readMapPath(FILE* stream, char* cPath, int size, LevelReport* report = nullptr);
bool readRecordCount(FILE* stream, int& iCount, LevelReport* report = nullptr,
                     const char* what = "record count");

// A tile index the tile set holds (0 to 59).
bool isTileIndex(int iTile);

// A keyword the character maker knows (exact case).
bool isKeyword(const char* cKeyword);

// World pixels of a tile column or row.
int tileToPixel(int tile);

// The cell a character record stands on: the file names the column right of
// it. Characters are put there by the rule of characterXOn and characterYOn.
Cell recordCell(const NpcDescription& description);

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
