// Loading a level: the level file's header, map, blocks and characters.
//
// The level file is a stream of tokens separated by any white space (line
// breaks carry no meaning): four header entries (name, number, number), the
// map path, the block count and the blocks (column row tile delay slides),
// the character count and the characters (KEYWORD column row talk moveDelay
// animDelay message). docs/levels.md describes the format in full, and
// holly-check reads it with the same readers to point at what is wrong.
//
// Nothing after the last character is read. A file that ends early keeps
// the whole records before that point.
#include <cstring>

#include "app/Globals.h"
#include "game/Game.h"
#include "game/LevelImage.h"
#include "support/Bitmaps.h"
#include "game/LevelRecords.h"
#include "game/LevelTokens.h"
#include "support/Fatal.h"
#include "support/DataPath.h"

namespace {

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
        ListNode* node = createNode();
        if (node != nullptr) {
            node->data = record;
            list = appendCopy(list, node);
            freeList(node);
        }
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
    if (complete && readMapPath(game.levelFile, cPath, sizeof cPath)) {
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
    if (complete && !readRecordCount(game.levelFile, iCount)) {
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

    player.sprite = loadLevelImage(dataPath(CHARACTER_SHEET_PATH).c_str());
    panelImage = loadLevelImage(dataPath(PANEL_PATH).c_str());

    for (int column = 0; column < MAP_COLUMNS; column++) {
        for (int row = 0; row < MAP_ROWS; row++) {
            map[column][row] = -1;
        }
    }

    // A level named on the command line is opened as given; the game's own
    // level is read in the data in use.
    std::string openPath = chosenLevelPath.empty() ? dataPath(levelPath) : chosenLevelPath;
    levelFile = fopen(openPath.c_str(), "r");
    if (levelFile == nullptr) {
        failWithFile("Failed to open file:  %s", openPath.c_str());
    }

    loadTileSet();

    bool complete = readHeader(*this);
    complete = readMap(*this, complete);

    int iBlockCount = readCount(*this, complete);
    blocks = readRecords<BlockDescription, Block>(
        *this, iBlockCount,
        [](FILE* stream, BlockDescription& description) {
            return readBlockDescription(stream, description);
        },
        [this](const BlockDescription& description) { return makeBlock(description, tiles); },
        complete);

    int iNpcCount = readCount(*this, complete);
    npcs = readRecords<NpcDescription, Npc>(
        *this, iNpcCount,
        [](FILE* stream, NpcDescription& description) {
            return readNpcDescription(stream, description);
        },
        makeNpc, complete);

    // Nothing reads the level file after its last character.
    fclose(levelFile);
    levelFile = nullptr;
}

// The game owns everything its fields refer to: the characters and blocks
// in its lists (with their pictures and texts), the list nodes, the panel,
// and whatever level pictures the game loop has not freed yet.
void Game::releaseLevel()
{
    for (ListNode* node = npcs; node != nullptr; node = node->link) {
        destroyNpc(static_cast<Npc*>(node->data));
    }
    for (ListNode* node = blocks; node != nullptr; node = node->link) {
        destroyBlock(static_cast<Block*>(node->data));
    }
    freeList(npcs);
    freeList(blocks);
    npcs = nullptr;
    blocks = nullptr;
    releaseBitmap(player.sprite);
    releaseBitmap(panelImage);
    releaseBitmap(tileSheet);
    for (int i = 0; i < TILE_COUNT; i++) {
        releaseBitmap(tiles[i]);
    }
    releaseBitmap(minimap);
    if (levelFile != nullptr) {
        fclose(levelFile);
        levelFile = nullptr;
    }
}
