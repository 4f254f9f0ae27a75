// Loading a level: the level file's header, map, blocks and characters.
//
// The level file is a stream of tokens separated by any white space (line
// breaks carry no meaning). In order:
//
//   4 header entries     name (word, up to 31 chars), number, number
//   map path             word, up to 79 chars, e.g. .//Data//Levels//level1map.txt
//   block count B        then B blocks:
//     column row tile delay slides
//                        tile column and row of the block's top-left corner,
//                        tile index 0..59 of its picture, milliseconds per
//                        4-pixel step, and "true" for a block that slides
//                        until stopped (any other word: pushed one cell)
//   character count N    then N characters:
//     KEYWORD column row talk moveDelay animDelay message
//                        KEYWORD is one of RANDOM HUNT TEMP FROZEN
//                        BOUNCE_HORIZONTAL BOUNCE_VERTICAL WALL_LEFT
//                        WALL_RIGHT ARCHER RAM (exact case); column and row
//                        place the bottom-right corner of the 32 x 64 frame,
//                        so the character stands in cell (column - 1, row);
//                        talk 1 makes a friendly character that can be
//                        talked to (and never catches the elf), talk 2 a
//                        friendly one whose talk completes the level, any
//                        other value a hostile one (an imp to look at, unless
//                        it is an archer or a ram); the message is one word
//                        of up to 199 characters. The message box shows each
//                        '_' in it as a space and breaks its lines there, so
//                        "Merry_Christmas!" reads "Merry Christmas!". A
//                        hostile character shows its message when it
//                        catches the elf. A hostile RANDOM character keeps
//                        within 6 cells of where it is placed.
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
    panelImage = loadLevelImage(PANEL_PATH);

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
