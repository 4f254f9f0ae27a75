// Loading a level: the level file's header, map, blocks and characters.
#include <cstring>

#include "app/Globals.h"
#include "game/Game.h"
#include "game/LevelImage.h"
#include "game/LevelOwnership.h"
#include "game/LevelRecords.h"
#include "game/LevelTokens.h"
#include "support/Fatal.h"

namespace {

const char* const PLAYER_SPRITE_PATH = ".//Data//GFX//elf.pcx";
const char* const PANEL_PATH = ".//Data//GFX//wood.pcx";

// A record is made only once all its tokens have been read, and the first
// token that cannot be read ends the list: a file that ends early, or holds
// a word where a number belongs, keeps the records before that point, and a
// count larger than the file holds cannot make more records than it
// describes.
template <typename Description, typename Record, typename Reader, typename Maker>
ListNode* readRecords(Game& game, int iCount, Reader readDescription, Maker makeRecord,
                      bool& complete)
{
    ListNode* list = nullptr;
    for (int i = 0; i < iCount; i++) {
        Description description;
        if (!readDescription(game.levelFile, description)) {
            complete = false;
            break;
        }
        Record* record = makeRecord(description);
        noteLoaded(game, record);
        ListNode* node = createNode();
        if (node != nullptr) {
            node->data = record;
            list = appendCopy(list, node);
            freeList(node);
        }
    }
    for (ListNode* node = list; node != nullptr; node = node->link) {
        noteLoaded(game, node);
    }
    return list;
}

bool readHeader(Game& game)
{
    memset(game.levelEntries, 0, sizeof game.levelEntries);
    for (LevelEntry& entry : game.levelEntries) {
        if (!readLevelEntry(game.levelFile, entry)) {
            return false;
        }
    }
    return true;
}

// The map named by the level file. A level file that ends before naming
// one (or whose header is cut short) gets an empty map with a plain minimap.
bool readMap(Game& game, bool complete)
{
    char cPath[LEVEL_WORD_SIZE];
    if (complete && readWord(game.levelFile, cPath, sizeof cPath)) {
        game.loadMap(cPath);
        return true;
    }
    game.mapWidth = 0;
    game.mapHeight = 0;
    game.buildMinimap();
    return false;
}

// The record count before a list; a missing count gives no records.
int readCount(Game& game, bool& complete)
{
    int iCount = 0;
    if (complete && !readNumber(game.levelFile, iCount)) {
        complete = false;
    }
    return complete ? iCount : 0;
}

} // namespace

void Game::loadLevel()
{
    releaseLevel();

    viewCentreX = screenWidth / 2;
    viewCentreY = screenHeight / 2;
    cameraX = viewCentreX;
    cameraY = viewCentreY;

    player.sprite = loadLevelImage(PLAYER_SPRITE_PATH);
    noteLoaded(*this, player.sprite);
    panelImage = loadLevelImage(PANEL_PATH);
    noteLoaded(*this, panelImage);

    for (int column = 0; column < MAP_COLUMNS; column++) {
        for (int row = 0; row < MAP_ROWS; row++) {
            map[column][row] = -1;
        }
    }

    levelFile = fopen(levelPath, "r");
    if (levelFile == nullptr) {
        failWithFile("Failed to open file:  %s", levelPath);
    }

    loadTileSet();

    bool complete = readHeader(*this);
    complete = readMap(*this, complete);

    int iBlockCount = readCount(*this, complete);
    blocks = readRecords<BlockDescription, Block>(
        *this, iBlockCount, readBlockDescription,
        [this](const BlockDescription& description) { return makeBlock(description, tiles); },
        complete);

    int iNpcCount = readCount(*this, complete);
    npcs = readRecords<NpcDescription, Npc>(*this, iNpcCount, readNpcDescription, makeNpc,
                                            complete);

    // Nothing reads the level file after its last character.
    fclose(levelFile);
    levelFile = nullptr;
}

void Game::releaseLevel()
{
    // Only what this game's loads made: the game loop may have freed the
    // tiles already, and the lists may carry nodes and characters that
    // someone else made and frees.
    releaseLoadedBitmap(*this, player.sprite);
    releaseLoadedBitmap(*this, panelImage);
    releaseLoadedBitmap(*this, tileSheet);
    for (int i = 0; i < TILE_COUNT; i++) {
        releaseLoadedBitmap(*this, tiles[i]);
    }
    releaseLoadedBitmap(*this, minimap);
    releaseLoadedRecords(*this);
    npcs = nullptr;
    blocks = nullptr;
    if (levelFile != nullptr) {
        fclose(levelFile);
        levelFile = nullptr;
    }
}
