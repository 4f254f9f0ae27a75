// Loading a level: the level file's header, map, blocks and characters.
//
// The level file is a stream of tokens separated by any white space (line
// breaks carry no meaning): four header entries (name, number, number), the
// map path, the block count and the blocks (column row tile delay slides),
// the character count and the characters (KEYWORD column row talk moveDelay
// animDelay message; a '_' in a message shows as a space), then any number
// of lanterns (CHECKPOINT column row). docs/levels.md describes the format in
// full, and holly-check reads it with the same readers to point at what is
// wrong.
//
// Nothing after the last lantern (or, in a file without any, the last
// character) is read. A file that ends early keeps
// the whole records before that point; one that ends before naming its map,
// or counts more records than its bytes could hold, is refused.
#include <allegro.h>
#include <cstring>
#include <sys/stat.h>

#include "support/Display.h"
#include "game/Game.h"
#include "game/level/LevelImage.h"
#include "game/level/LevelRecords.h"
#include "game/level/LevelReport.h"
#include "game/level/LevelTokens.h"
#include "support/Bitmaps.h"
#include "support/ConfigText.h"
#include "support/DataPath.h"
#include "support/InputFile.h"
#include "support/Fatal.h"

namespace {


// The fewest bytes of the level file a record can take: each of its tokens
// one character long, behind one separating character.
const long BLOCK_RECORD_BYTES = 2 * 5;
const long NPC_RECORD_BYTES = 2 * 7;

BITMAP* loadCharacterSheet()
{
    int iWidth = 0;
    int iHeight = 0;
    characterSheetSize(iWidth, iHeight);
    return loadLevelImageAtLeast(dataPath(CHARACTER_SHEET_PATH).c_str(), "Character sheet", iWidth, iHeight);
}

BITMAP* copyOf(BITMAP* picture)
{
    BITMAP* copy = create_bitmap_ex(bitmap_color_depth(picture), picture->w, picture->h);
    blit(picture, copy, 0, 0, 0, 0, picture->w, picture->h);
    return copy;
}

// The size of an open level file. Only a plain file has one: a folder
// cannot be read, and a device (say /dev/zero) never ends.
bool plainFileSize(FILE* stream, long& iSize)
{
    struct stat info;
    if (fstat(fileno(stream), &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    iSize = static_cast<long>(info.st_size);
    return true;
}

// True when the file holds a NUL byte, which no text file does: it is a
// picture, a song or some other file put where the level belongs. Reads the
// file to its end and back to its start.
bool holdsNul(FILE* stream)
{
    char cChunk[4096];
    bool found = false;
    size_t iRead = 0;
    while (!found && (iRead = fread(cChunk, 1, sizeof cChunk, stream)) > 0) {
        found = memchr(cChunk, '\0', iRead) != nullptr;
    }
    rewind(stream);
    return found;
}

// A record is made only once all its tokens have been read, and the first
// token that cannot be read ends the list: a file that ends early, or holds
// a word where a number belongs, keeps the records before that point.
template <typename Description, typename Record, typename Reader, typename Maker>
ListNode* readRecords(Game& game, int iCount, Reader readDescription, Maker makeRecord,
                      bool& complete)
{
    // Each copy is appended after the last node, kept at hand: walking from
    // the head for every record would make a level of 100,000 characters
    // take many minutes to load.
    ListNode* list = nullptr;
    ListNode* last = nullptr;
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
            ListNode* appended = appendCopy(last, node);
            if (list == nullptr) {
                list = appended;
                last = appended;
            } else if (last->link != nullptr) {
                last = last->link;
            }
            freeList(node);
        }
    }
    return list;
}

// Ends the game with the last finding of the report, placed in the level
// file as holly-check places it: "file:line:column: error: what".
[[noreturn]] void failAtFinding(const LevelReport& report, const char* cShownPath)
{
    if (report.findings.empty()) {
        failWithFile("Level file names no map:  %s", cShownPath);
    }
    std::string line = formatFinding(report.findings.back(), reportedFileText(cShownPath));
    failWithFile("%s", line.c_str());
}

// The header, read as the checker reads it: the first entry that cannot be
// read is reported where it stands.
bool readHeader(Game& game, LevelReport& report)
{
    memset(game.levelEntries, 0, sizeof game.levelEntries);
    for (LevelEntry& entry : game.levelEntries) {
        if (!readLevelEntry(game.levelFile, entry, &report)) {
            return false;
        }
    }
    return true;
}

// The map named by the level file. A level file that ends before naming
// one (an empty file, a header cut short), or names one that cannot be
// opened, holds no level: the message points at the place in the level file.
void readMap(Game& game, bool complete, LevelReport& report, const char* cShownPath)
{
    char cPath[LEVEL_WORD_SIZE];
    long iAt = complete ? nextTokenStart(game.levelFile) : -1;
    if (!complete || !readMapPath(game.levelFile, cPath, sizeof cPath, &report)) {
        failAtFinding(report, cShownPath);
    }
    std::string why;
    FILE* mapFile = openInputFile(dataPath(cPath).c_str(), "r", why);
    if (mapFile == nullptr) {
        report.error(iAt, "cannot open the map file " + printableExcerpt(why, 200));
        failAtFinding(report, cShownPath);
    }
    fclose(mapFile);
    game.loadMap(cPath);
}

// The record count before a list; a missing count gives no records. A count
// of more records than the rest of the file could hold is a broken file,
// not a level to build (a count of millions would fill the memory first).
int readCount(Game& game, long iFileSize, long iRecordBytes, const char* cShownPath, bool& complete)
{
    int iCount = 0;
    if (complete && !readRecordCount(game.levelFile, iCount)) {
        complete = false;
    }
    if (!complete) {
        return 0;
    }
    long iBytesLeft = iFileSize - ftell(game.levelFile);
    if (iCount > 0 && static_cast<long long>(iCount) * iRecordBytes > iBytesLeft) {
        failWithFile("Level file counts more records than it holds:  %s", cShownPath);
    }
    return iCount;
}

} // namespace

void Game::loadLevel()
{
    releaseLevel();

    // The camera's point sits in the middle of the composed picture, whatever
    // mode shows it: loading never asks the screen.
    viewCentreX = PICTURE_WIDTH / 2;
    viewCentreY = PICTURE_HEIGHT / 2;
    cameraX = viewCentreX;
    cameraY = viewCentreY;

    // The other characters share the level's sheet; the elf keeps a copy of
    // its own, which the game loop frees.
    characterSheet = loadCharacterSheet();
    player.sprite = copyOf(characterSheet);
    panelImage = loadLevelImageAtLeast(dataPath(PANEL_PATH).c_str(), "Panel", PANEL_WIDTH, PANEL_HEIGHT);
    panelComposed = false;

    for (int column = 0; column < MAP_COLUMNS; column++) {
        for (int row = 0; row < MAP_ROWS; row++) {
            map[column][row] = -1;
        }
    }

    // A level named on the command line is opened as given; the game's own
    // level is read in the data in use.
    std::string openPath = chosenLevelPath.empty() ? dataPath(levelPath.c_str()) : chosenLevelPath;
    const char* cShownPath = openPath.c_str();
    std::string openError;
    levelFile = openInputFile(cShownPath, "r", openError);
    long iFileSize = 0;
    if (levelFile == nullptr || !plainFileSize(levelFile, iFileSize)) {
        failWithFile("Failed to open file:  %s", cShownPath);
    }
    // No level comes near this size; a larger file is some other file put
    // where the level belongs, refused before a byte of it is read.
    if (iFileSize > LEVEL_FILE_LIMIT) {
        LevelReport tooLarge;
        tooLarge.file = cShownPath;
        tooLarge.error(-1, levelFileTooLarge(iFileSize));
        failAtFinding(tooLarge, cShownPath);
    }
    if (holdsNul(levelFile)) {
        failWithFile("Not a text file:  %s", cShownPath);
    }

    loadTileSet();

    LevelReport report;
    report.file = cShownPath;
    bool complete = readHeader(*this, report);
    readMap(*this, complete, report, cShownPath);

    int iBlockCount = readCount(*this, iFileSize, BLOCK_RECORD_BYTES, cShownPath, complete);
    blocks = readRecords<BlockDescription, Block>(
        *this, iBlockCount,
        [](FILE* stream, BlockDescription& description) {
            return readBlockDescription(stream, description);
        },
        [this](const BlockDescription& description) { return makeBlock(description, tiles); },
        complete);

    int iNpcCount = readCount(*this, iFileSize, NPC_RECORD_BYTES, cShownPath, complete);
    npcs = readRecords<NpcDescription, Npc>(
        *this, iNpcCount,
        [](FILE* stream, NpcDescription& description) {
            return readNpcDescription(stream, description);
        },
        [this](const NpcDescription& description) { return makeNpc(description, characterSheet); },
        complete);

    layOutCharacters();
    placeOccupants();
    charactersInFileOrder.clear();
    for (ListNode* node = npcs; node != nullptr; node = node->link) {
        charactersInFileOrder.push_back(static_cast<Npc*>(node->data));
    }

    // The lanterns follow the characters; a file without them has none.
    checkpoints.clear();
    CheckpointDescription lantern;
    while (complete && readCheckpointDescription(levelFile, lantern)) {
        Checkpoint checkpoint;
        checkpoint.column = lantern.column;
        checkpoint.row = lantern.row;
        checkpoints.push_back(checkpoint);
    }

    // Nothing reads the level file after its last lantern.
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
    charactersInFileOrder.clear();
    npcs = nullptr;
    blocks = nullptr;
    occupancy.clear();
    releaseBitmap(player.sprite);
    releaseBitmap(characterSheet);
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
