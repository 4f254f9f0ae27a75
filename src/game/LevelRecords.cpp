#include "game/LevelRecords.h"

#include <allegro.h>
#include <cstring>

#include "game/Game.h"
#include "game/LevelImage.h"
#include "game/LevelTokens.h"
#include "support/Bitmaps.h"
#include "world/Block.h"

namespace {

const char* const CHARACTER_SHEET_PATH = ".//Data//GFX//elf.pcx";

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

// Talk flag 2: a friendly character whose talk completes the level.
const int QUEST_KEEPER_FLAG = 2;

// Hostile characters that would wear the friendly elf's look wear the imp's
// (column block 2 of the sheet); archers and rams have their own looks. A
// character starts on its own standing frame, which a FROZEN one keeps.
void chooseLook(Npc& npc)
{
    if (!npc.canTalk && npc.sheetColumn == 1 && npc.sheetRow == 0) {
        npc.sheetColumn = 2;
    }
    if (npc.behaviour != RAM) {
        npc.frameX = npc.sheetColumn * 128 + 32;
        npc.frameY = npc.sheetRow * 384;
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

bool readLevelEntry(FILE* stream, LevelEntry& entry)
{
    return readWord(stream, entry.name, sizeof entry.name)
        && readNumber(stream, entry.firstValue)
        && readNumber(stream, entry.secondValue);
}

bool readBlockDescription(FILE* stream, BlockDescription& description)
{
    return readNumber(stream, description.column)
        && readNumber(stream, description.row)
        && readNumber(stream, description.tileIndex)
        && readNumber(stream, description.moveDelay)
        && readWord(stream, description.cSlideFlag, sizeof description.cSlideFlag);
}

bool readNpcDescription(FILE* stream, NpcDescription& description)
{
    return readWord(stream, description.cKeyword, sizeof description.cKeyword)
        && readNumber(stream, description.column)
        && readNumber(stream, description.row)
        && readNumber(stream, description.talkFlag)
        && readNumber(stream, description.moveDelay)
        && readNumber(stream, description.animDelay)
        && readWord(stream, description.cMessage, sizeof description.cMessage);
}

int tileToPixel(int tile)
{
    if (tile > FARTHEST_TILE) {
        tile = FARTHEST_TILE;
    } else if (tile < -FARTHEST_TILE) {
        tile = -FARTHEST_TILE;
    }
    return tile * TILE_SIZE;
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
    if (description.tileIndex >= 0 && description.tileIndex < TILE_COUNT
        && tiles[description.tileIndex] != nullptr) {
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

Npc* makeNpc(const NpcDescription& description)
{
    Npc* npc = new Npc();
    npc->sprite = loadLevelImage(CHARACTER_SHEET_PATH);
    // Before the delays are set: a ram's first animation step sees them at 0.
    applyKeyword(*npc, description.cKeyword);
    npc->x = tileToPixel(description.column);
    npc->y = tileToPixel(description.row);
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
    releaseBitmap(npc->sprite);
    if (npc->messages != nullptr) {
        delete[] npc->messages[0];
        delete[] npc->messages;
    }
    delete npc;
}
