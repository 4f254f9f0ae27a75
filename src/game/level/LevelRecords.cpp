#include "game/level/LevelRecords.h"

#include <allegro.h>
#include <cstring>
#include <string>

#include "game/Game.h"
#include "game/level/LevelReport.h"
#include "game/level/LevelTokens.h"
#include "support/Bitmaps.h"
#include "support/ConfigText.h"
#include "ui/MessageBox.h"
#include "world/Block.h"
#include "world/Cell.h"
#include "world/WalkFrames.h"

namespace {

// Tile positions further out than this are pinned to it: no map reaches
// past 100 cells, and pinned positions keep every pixel sum in range.
const int FARTHEST_TILE = 1 << 20;

struct KeywordLook {
    const char* cKeyword;
    Behaviour behaviour;
    int sheetColumn;
    int sheetRow;
    Direction direction;
};

const KeywordLook KEYWORD_LOOKS[] = {
    {"HUNT", HUNT, 1, 0, NONE},
    {"RANDOM", RANDOM, 1, 0, NONE},
    {"TEMP", TEMP, 1, 0, NONE},
    {"FROZEN", FROZEN, 1, 0, NONE},
    {"BOUNCE_HORIZONTAL", BOUNCE_HORIZONTAL, 1, 0, NONE},
    {"BOUNCE_VERTICAL", BOUNCE_VERTICAL, 1, 0, NONE},
    {"WALL_LEFT", WALL_LEFT, 1, 0, NONE},
    {"WALL_RIGHT", WALL_RIGHT, 1, 0, NONE},
    {"ARCHER", ARCHER, 1, 1, DOWN},
};

// A ram starts on the ram rows of the sheet and takes one animation step
// facing down, which puts its frame on the downward row; then it rests.
void prepareRam(Npc& npc)
{
    npc.behaviour = RAM;
    npc.sheetColumn = 0;
    npc.sheetRow = 1;
    npc.direction = DOWN;
    npc.animate();
    npc.direction = NONE;
}

// The whole token that starts at an offset, for a report; the stream is
// left where it was.
std::string tokenAt(FILE* stream, long iStart)
{
    long iHere = ftell(stream);
    fseek(stream, iStart, SEEK_SET);
    char cToken[40];
    TokenFacts facts;
    readWord(stream, cToken, sizeof cToken, &facts);
    fseek(stream, iHere, SEEK_SET);
    // Raw bytes of a damaged file are shown escaped, the message one line.
    return printableExcerpt(cToken, sizeof cToken) + (facts.cut ? "..." : "");
}

// One number of a record. With a report: a missing number, a number out of
// range and a number run together with the next token are errors.
bool numberField(FILE* stream, int& iValue, LevelReport* report, const char* what,
                 long* iAt = nullptr)
{
    if (report == nullptr) {
        return readNumber(stream, iValue);
    }
    TokenFacts facts;
    bool read = readNumber(stream, iValue, &facts);
    if (iAt != nullptr) {
        *iAt = facts.start;
    }
    if (!read && facts.start < 0) {
        report->error(ftell(stream), std::string("the file ends where a number belongs (") + what
                                         + ")");
    } else if (!read) {
        report->error(facts.start, std::string("a number belongs here (") + what + "), found '"
                                       + tokenAt(stream, facts.start) + "'");
    } else if (facts.pinned) {
        report->error(facts.start, std::string(what) + " " + tokenAt(stream, facts.start)
                                       + " is out of range: the game reads "
                                       + std::to_string(iValue));
    } else if (facts.glued) {
        report->error(facts.start, "'" + tokenAt(stream, facts.start) + "' is not a number ("
                                       + what + "): the game reads " + std::to_string(iValue)
                                       + " and takes the rest as the next token");
    }
    return read;
}

// One word of a record; with a report, a missing word and a word longer
// than its buffer are errors.
bool wordField(FILE* stream, char* cWord, int size, LevelReport* report, const char* what,
               long* iAt = nullptr)
{
    if (report == nullptr) {
        return readWord(stream, cWord, size);
    }
    TokenFacts facts;
    bool read = readWord(stream, cWord, size, &facts);
    if (iAt != nullptr) {
        *iAt = facts.start;
    }
    if (!read) {
        report->error(ftell(stream), std::string("the file ends where a word belongs (") + what
                                         + ")");
    } else if (facts.cut) {
        report->error(facts.start, std::string(what) + " is longer than "
                                       + std::to_string(size - 1)
                                       + " characters: the game cuts it there");
    }
    return read;
}

// Delays are milliseconds between steps; a negative one makes the step run
// every frame, which is surely not meant.
void checkDelay(LevelReport* report, long iStart, int iDelay, const char* what)
{
    if (report != nullptr && iDelay < 0) {
        report->warning(iStart, std::string(what) + " " + std::to_string(iDelay)
                                    + " is negative: the step runs every frame");
    }
}

// Talk flag 2: a friendly character whose talk completes the level.
const int QUEST_KEEPER_FLAG = 2;

// Hostile characters that would wear the friendly elf's look wear the imp's
// (column block 2 of the sheet); archers and rams have their own looks. A
// character starts on its own standing frame, which a FROZEN one keeps.
const int IMP_SHEET_COLUMN = 2;

void chooseLook(Npc& npc)
{
    if (!npc.canTalk && npc.sheetColumn == 1 && npc.sheetRow == 0) {
        npc.sheetColumn = IMP_SHEET_COLUMN;
    }
    if (npc.behaviour != RAM) {
        npc.frameX = sheetFrameX(npc.sheetColumn, STANDING_FRAME);
        npc.frameY = sheetFrameY(npc.sheetRow, CHARACTER_BLOCK_HEIGHT, 0);
    }
}

// A hostile wanderer strays at most this many cells from where it was
// placed, so it keeps to its own part of the level.
const int HOSTILE_ROAM_RANGE = 6;

void keepHostileWandererNearHome(Npc& npc)
{
    if (npc.canTalk || npc.behaviour != RANDOM) {
        return;
    }
    npc.homeColumn = (npc.x - 16) / TILE_SIZE;
    npc.homeRow = npc.y / TILE_SIZE;
    npc.roamRange = HOSTILE_ROAM_RANGE;
}

} // namespace

bool isTileIndex(int iTile)
{
    return iTile >= 0 && iTile < TILE_COUNT;
}

bool isKeyword(const char* cKeyword)
{
    if (strcmp(cKeyword, "RAM") == 0) {
        return true;
    }
    for (const KeywordLook& look : KEYWORD_LOOKS) {
        if (strcmp(cKeyword, look.cKeyword) == 0) {
            return true;
        }
    }
    return false;
}

bool readMapPath(FILE* stream, char* cPath, int size, LevelReport* report)
{
    return wordField(stream, cPath, size, report, "map path");
}

bool readRecordCount(FILE* stream, int& iCount, LevelReport* report, const char* what)
{
    return numberField(stream, iCount, report, what);
}

bool readLevelEntry(FILE* stream, LevelEntry& entry, LevelReport* report)
{
    return wordField(stream, entry.name, sizeof entry.name, report, "header name")
        && numberField(stream, entry.firstValue, report, "header's first value")
        && numberField(stream, entry.secondValue, report, "header's second value");
}

bool readBlockDescription(FILE* stream, BlockDescription& description, LevelReport* report)
{
    long iTileAt = -1;
    long iDelayAt = -1;
    long iFlagAt = -1;
    bool read = numberField(stream, description.column, report, "block column")
        && numberField(stream, description.row, report, "block row")
        && numberField(stream, description.tileIndex, report, "block tile", &iTileAt)
        && numberField(stream, description.moveDelay, report, "block move delay", &iDelayAt)
        && wordField(stream, description.cSlideFlag, sizeof description.cSlideFlag, report,
                     "block slide flag", &iFlagAt);
    if (read && report != nullptr) {
        if (!isTileIndex(description.tileIndex)) {
            report->error(iTileAt, "block tile " + std::to_string(description.tileIndex)
                                       + " is outside 0-59: the block shows as a black square");
        }
        checkDelay(report, iDelayAt, description.moveDelay, "block move delay");
        if (strcmp(description.cSlideFlag, "true") != 0
            && strcmp(description.cSlideFlag, "false") != 0) {
            report->error(iFlagAt, std::string("slide flag '") + description.cSlideFlag
                                       + "' is neither true nor false: the block does not slide");
        }
    }
    return read;
}

bool readCheckpointDescription(FILE* stream, CheckpointDescription& description, LevelReport* report)
{
    char cKeyword[LEVEL_WORD_SIZE];
    long iHere = ftell(stream);
    if (!readWord(stream, cKeyword, sizeof cKeyword)) {
        return false;
    }
    if (strcmp(cKeyword, CHECKPOINT_KEYWORD) != 0) {
        fseek(stream, iHere, SEEK_SET);
        return false;
    }
    return numberField(stream, description.column, report, "checkpoint column")
        && numberField(stream, description.row, report, "checkpoint row");
}

bool readNpcDescription(FILE* stream, NpcDescription& description, LevelReport* report)
{
    long iKeywordAt = -1;
    long iTalkAt = -1;
    long iMoveAt = -1;
    long iAnimAt = -1;
    long iMessageAt = -1;
    bool read = wordField(stream, description.cKeyword, sizeof description.cKeyword, report,
                          "character keyword", &iKeywordAt)
        && numberField(stream, description.column, report, "character column")
        && numberField(stream, description.row, report, "character row")
        && numberField(stream, description.talkFlag, report, "talk flag", &iTalkAt)
        && numberField(stream, description.moveDelay, report, "character move delay", &iMoveAt)
        && numberField(stream, description.animDelay, report, "character animation delay",
                       &iAnimAt)
        && wordField(stream, description.cMessage, sizeof description.cMessage, report,
                     "message", &iMessageAt);
    if (read && report != nullptr) {
        if (!isKeyword(description.cKeyword)) {
            report->error(iKeywordAt, std::string("unknown keyword '") + description.cKeyword
                                          + "': the game makes it a wandering character drawn"
                                            " with the sheet's first frames");
        }
        if (description.talkFlag < 0 || description.talkFlag > QUEST_KEEPER_FLAG) {
            report->error(iTalkAt, "talk flag " + std::to_string(description.talkFlag)
                                       + " is none of 0, 1 and 2: the character is hostile");
        }
        checkDelay(report, iMoveAt, description.moveDelay, "character move delay");
        checkDelay(report, iAnimAt, description.animDelay, "character animation delay");
        // A friend's words fill the box; a catcher's or the quest keeper's
        // leave its last line to the hint on how to go on.
        int iLines = messageLineCount(description.cMessage);
        int iRoom = description.talkFlag == 1 ? MESSAGE_BOX_LINES : MESSAGE_BOX_LINES - 1;
        if (iLines > iRoom) {
            report->error(iMessageAt, "message needs " + std::to_string(iLines)
                                          + " lines: the message box has room for "
                                          + std::to_string(iRoom));
        }
    }
    return read;
}

int nearTile(int tile)
{
    if (tile > FARTHEST_TILE) {
        return FARTHEST_TILE;
    }
    if (tile < -FARTHEST_TILE) {
        return -FARTHEST_TILE;
    }
    return tile;
}

int tileToPixel(int tile)
{
    return nearTile(tile) * TILE_SIZE;
}

Cell recordCell(const NpcDescription& description)
{
    return Cell{nearTile(description.column) - 1, nearTile(description.row)};
}

Block* makeBlock(const BlockDescription& description, BITMAP* const* tiles)
{
    Block* block = new Block();
    block->x = tileToPixel(description.column);
    block->y = tileToPixel(description.row);
    block->image = create_bitmap(TILE_SIZE, TILE_SIZE);
    clear_bitmap(block->image);
    // A tile index outside the tile set copies nothing: the block shows as a
    // plain black square, still visible and still pushable.
    if (isTileIndex(description.tileIndex) && tiles[description.tileIndex] != nullptr) {
        blit(tiles[description.tileIndex], block->image, 0, 0, 0, 0, TILE_SIZE, TILE_SIZE);
    }
    block->moveDelay = description.moveDelay;
    block->slides = strcmp(description.cSlideFlag, "true") == 0;
    return block;
}

void applyKeyword(Npc& npc, const char* cKeyword)
{
    if (strcmp(cKeyword, "RAM") == 0) {
        prepareRam(npc);
        return;
    }
    for (const KeywordLook& look : KEYWORD_LOOKS) {
        if (strcmp(cKeyword, look.cKeyword) == 0) {
            npc.behaviour = look.behaviour;
            npc.sheetColumn = look.sheetColumn;
            npc.sheetRow = look.sheetRow;
            npc.direction = look.direction;
            return;
        }
    }
}

Npc* makeNpc(const NpcDescription& description, BITMAP* characterSheet)
{
    Npc* npc = new Npc();
    npc->sprite = characterSheet;
    // Before the delays are set: a ram's first animation step sees them at 0.
    applyKeyword(*npc, description.cKeyword);
    Cell cell = recordCell(description);
    npc->x = characterXOn(cell);
    npc->y = characterYOn(cell);
    npc->canTalk = description.talkFlag == 1 || description.talkFlag == QUEST_KEEPER_FLAG;
    npc->endsQuest = description.talkFlag == QUEST_KEEPER_FLAG;
    chooseLook(*npc);
    keepHostileWandererNearHome(*npc);
    npc->moveDelay = description.moveDelay;
    npc->animDelay = description.animDelay;
    npc->messages = new char*[2];
    npc->messages[0] = new char[NPC_MESSAGE_SIZE];
    npc->messages[1] = nullptr;
    snprintf(npc->messages[0], NPC_MESSAGE_SIZE, "%s", description.cMessage);
    return npc;
}

void destroyBlock(Block* block)
{
    releaseBitmap(block->image);
    delete block;
}

void destroyNpc(Npc* npc)
{
    if (npc->messages != nullptr) {
        delete[] npc->messages[0];
        delete[] npc->messages;
    }
    delete npc;
}

// A character's frames lie in blocks of the sheet, a block per column and
// row of the keyword table (a ram uses block 0, 1): a column block is four
// 32-pixel frames wide (the fourth is the archer's bow), and a row block
// starts every 384 pixels with four 64-pixel walking rows. The elf's own
// frames fill block 0, 0 to 128 x 384; hostile wanderers wear the imps of
// column block 2, whose top row also holds the archers' snowball.
void characterSheetSize(int& iWidth, int& iHeight)
{
    const int iColumnBlock = SHEET_BLOCK_WIDTH;
    const int iRowBlock = CHARACTER_BLOCK_HEIGHT;
    const int iWalkingRows = 4 * 64;
    int iLastColumn = IMP_SHEET_COLUMN;
    int iLastRow = 1;
    for (const KeywordLook& look : KEYWORD_LOOKS) {
        iLastColumn = look.sheetColumn > iLastColumn ? look.sheetColumn : iLastColumn;
        iLastRow = look.sheetRow > iLastRow ? look.sheetRow : iLastRow;
    }
    iWidth = (iLastColumn + 1) * iColumnBlock;
    iHeight = iLastRow * iRowBlock + iWalkingRows;
    iHeight = iHeight > iRowBlock ? iHeight : iRowBlock;
}
