// The level checker's walk through a level file: header, map, block list
// and character list, read with the game's record readers, then the
// counts, where everyone stands, and the pictures the game loads.
#include "game/level/LevelCheck.h"

#include <allegro.h>
#include <map>
#include <sys/stat.h>
#include <string>
#include <utility>
#include <vector>

#include "game/level/Cells.h"
#include "game/Game.h"
#include "game/level/LevelRecords.h"
#include "game/level/LevelImage.h"
#include "game/level/LevelTokens.h"
#include "game/level/MapRows.h"
#include "support/DataPath.h"
#include "support/InputFile.h"
#include "support/Pictures.h"

namespace {

const char* const PICTURE_PATHS[] = {CHARACTER_SHEET_PATH, PANEL_PATH, TILE_SHEET_PATH};

// A record placed in the world: where its description starts in the level
// file, and its position in pixels.
struct Placed {
    long iStart;
    bool isBlock;
    int x;
    int y;
};

// True when the text starts the way a number does for readNumber.
bool looksLikeNumber(const std::string& word)
{
    size_t i = (!word.empty() && (word[0] == '+' || word[0] == '-')) ? 1 : 0;
    return i < word.size() && word[i] >= '0' && word[i] <= '9';
}

// The next two tokens, the stream left where it was; empty where the file
// holds none.
void peekTwo(FILE* stream, std::string& first, std::string& second)
{
    long iHere = ftell(stream);
    char cWord[LEVEL_WORD_SIZE];
    first = readWord(stream, cWord, sizeof cWord) ? cWord : "";
    second = readWord(stream, cWord, sizeof cWord) ? cWord : "";
    fseek(stream, iHere, SEEK_SET);
}

// A block description starts with two numbers; the character count is one
// number followed by a keyword.
bool blockFollows(FILE* stream)
{
    std::string first;
    std::string second;
    peekTwo(stream, first, second);
    return looksLikeNumber(first) && looksLikeNumber(second);
}

// A character description starts with a word that is no number, then a
// number; a lantern's keyword starts no character.
bool characterFollows(FILE* stream)
{
    std::string first;
    std::string second;
    peekTwo(stream, first, second);
    return !first.empty() && !looksLikeNumber(first) && looksLikeNumber(second) && first != CHECKPOINT_KEYWORD;
}

std::string countMismatch(const char* what, int iCount, int iPresent)
{
    return std::string(what) + " count is " + std::to_string(iCount) + " but "
           + std::to_string(iPresent) + " " + what + (iPresent == 1 ? "" : "s")
           + " follow";
}

class LevelWalk {
public:
    LevelWalk(FILE* stream, LevelReport& report, CheckedLevel& checked)
        : stream(stream), report(report), checked(checked)
    {
        for (int column = 0; column < MAP_COLUMNS; column++) {
            for (int row = 0; row < MAP_ROWS; row++) {
                map[column][row] = -1;
            }
        }
    }

    bool readHeader()
    {
        LevelEntry entry;
        for (int i = 0; i < LEVEL_ENTRY_COUNT; i++) {
            if (!readLevelEntry(stream, entry, &report)) {
                return false;
            }
        }
        return true;
    }

    bool readMap()
    {
        char cPath[LEVEL_WORD_SIZE];
        long iAt = nextTokenStart(stream);
        mapPathAt = iAt;
        if (!readMapPath(stream, cPath, sizeof cPath, &report)) {
            return false;
        }
        // Read where the game reads it: in the data folder in use.
        std::string mapPath = dataPath(cPath);
        std::string why;
        FILE* mapFile = openInputFile(mapPath.c_str(), "r", why);
        if (mapFile == nullptr) {
            report.error(iAt, "cannot open the map file " + why);
            return true;
        }
        std::string levelFile = report.file;
        report.file = mapPath;
        readMapRows(mapFile, map, checked.mapWidth, checked.mapHeight, &report);
        report.file = levelFile;
        fclose(mapFile);
        checked.mapRead = true;
        return true;
    }

    // The block list: as many blocks as are present, whatever the count says.
    bool readBlocks()
    {
        int iCount = 0;
        long iCountAt = nextTokenStart(stream);
        if (!readRecordCount(stream, iCount, &report, "block count")) {
            return false;
        }
        int iPresent = 0;
        for (;;) {
            bool more = iPresent < iCount ? !atEnd() && !looksLikeCharacterCount()
                                          : blockFollows(stream);
            if (!more) {
                break;
            }
            BlockDescription description;
            long iStart = nextTokenStart(stream);
            if (!readBlockDescription(stream, description, &report)) {
                return false;
            }
            placed.push_back(Placed{iStart, true, tileToPixel(description.column),
                                    tileToPixel(description.row)});
            iPresent++;
        }
        if (iPresent != iCount && !(iCount < 0 && iPresent == 0)) {
            report.error(iCountAt, countMismatch("block", iCount, iPresent));
        } else if (iCount < 0) {
            report.warning(iCountAt, "block count is negative");
        }
        checked.blockCount = iPresent;
        return true;
    }

    bool readCharacters()
    {
        int iCount = 0;
        long iCountAt = nextTokenStart(stream);
        if (!readRecordCount(stream, iCount, &report, "character count")) {
            return false;
        }
        int iPresent = 0;
        for (;;) {
            bool more = iPresent < iCount ? !atEnd() : characterFollows(stream);
            if (!more) {
                break;
            }
            NpcDescription description;
            long iStart = nextTokenStart(stream);
            if (!readNpcDescription(stream, description, &report)) {
                return false;
            }
            Cell cell = recordCell(description);
            placed.push_back(Placed{iStart, false, characterXOn(cell), characterYOn(cell)});
            iPresent++;
        }
        if (iPresent != iCount && !(iCount < 0 && iPresent == 0)) {
            report.error(iCountAt, countMismatch("character", iCount, iPresent));
        } else if (iCount < 0) {
            report.warning(iCountAt, "character count is negative");
        }
        checked.npcCount = iPresent;
        return true;
    }

    // The lanterns after the characters, each CHECKPOINT column row.
    void readCheckpoints()
    {
        for (;;) {
            long iStart = nextTokenStart(stream);
            CheckpointDescription description;
            if (iStart < 0) {
                break;
            }
            if (!readCheckpointDescription(stream, description, &report)) {
                if (ftell(stream) > iStart) {
                    return;  // a lantern cut short, reported; the game reads no further
                }
                break;
            }
            lanterns.push_back(Lantern{iStart, description.column, description.row});
        }
        checked.checkpointCount = static_cast<int>(lanterns.size());
        long iRest = nextTokenStart(stream);
        if (iRest >= 0) {
            report.error(iRest, std::string("text after the last ")
                                    + (lanterns.empty() ? "character" : "checkpoint")
                                    + ": the game never reads it");
        }
    }

    // Everyone on a free cell of the map, each on a cell of its own, and
    // nobody on the player's start.
    void checkPlaces(const std::string& levelText)
    {
        std::map<std::pair<int, int>, std::string> taken;
        Cell start = characterCell(PLAYER_START_X, PLAYER_START_Y);
        checkStart(start);
        taken[std::make_pair(start.column, start.row)] =
            "the player's start";
        for (const Placed& record : placed) {
            // Blocks ask the collision test as a character would stand in
            // their cell.
            Cell place = record.isBlock ? blockCell(record.x, record.y) : characterCell(record.x, record.y);
            int iColumn = place.column;
            int iRow = place.row;
            int iTestX = record.isBlock ? iColumn * TILE_SIZE + 16 : record.x;
            std::string what = record.isBlock ? "block" : "character";
            std::string cell = "cell " + std::to_string(iColumn) + "," + std::to_string(iRow);
            if (!insideWorld(iTestX, record.y, checked.mapWidth, checked.mapHeight)
                || iColumn < 0 || iRow < 0 || iColumn >= checked.mapWidth
                || iRow >= checked.mapHeight) {
                report.error(record.iStart, what + " stands outside the map (" + cell + ")");
                continue;
            }
            if (isBlockingTile(map[iColumn][iRow])) {
                report.error(record.iStart, what + " stands inside a wall (" + cell
                                                + " holds tile code "
                                                + std::to_string(map[iColumn][iRow]) + ")");
            }
            std::pair<int, int> key(iColumn, iRow);
            auto found = taken.find(key);
            if (found != taken.end()) {
                report.error(record.iStart, what + " stands on " + found->second + " (" + cell
                                                + ")");
                continue;
            }
            int line = 0;
            int column = 0;
            lineAndColumn(levelText, record.iStart, line, column);
            taken[key] = "the " + what + " of line " + std::to_string(line);
        }
        checkLanterns(taken);
    }

private:
    // A lantern in the level file: where its record starts and its cell.
    struct Lantern {
        long iStart;
        int column;
        int row;
    };

    // A lantern is a cell the elf walks into and starts again on: inside
    // the map, not in a wall, on nobody's cell and on no other lantern's.
    void checkLanterns(std::map<std::pair<int, int>, std::string>& taken)
    {
        Cell start = characterCell(PLAYER_START_X, PLAYER_START_Y);
        taken.erase(std::make_pair(start.column, start.row));
        for (const Lantern& lantern : lanterns) {
            std::string cell = "cell " + std::to_string(lantern.column) + "," + std::to_string(lantern.row);
            if (lantern.column < 0 || lantern.row < 0 || lantern.column >= checked.mapWidth ||
                lantern.row >= checked.mapHeight) {
                report.error(lantern.iStart, "checkpoint stands outside the map (" + cell + ")");
                continue;
            }
            if (isBlockingTile(map[lantern.column][lantern.row])) {
                report.error(lantern.iStart, "checkpoint stands inside a wall (" + cell + " holds tile code "
                                                 + std::to_string(map[lantern.column][lantern.row])
                                                 + "): the elf can never reach it");
                continue;
            }
            std::pair<int, int> key(lantern.column, lantern.row);
            auto found = taken.find(key);
            if (found != taken.end()) {
                report.error(lantern.iStart, "checkpoint stands on " + found->second + " (" + cell
                                                 + "): the elf would start again on it");
                continue;
            }
            taken[key] = "another checkpoint";
        }
    }

    std::vector<Lantern> lanterns;
    FILE* stream;
    LevelReport& report;
    CheckedLevel& checked;
    TileMap map;
    long mapPathAt = -1;

    // The elf starts every level on the same cell: the map must hold it,
    // free, or the elf can never move.
    void checkStart(const Cell& start)
    {
        std::string cell = "cell " + std::to_string(start.column) + "," + std::to_string(start.row);
        if (!insideWorld(PLAYER_START_X, PLAYER_START_Y, checked.mapWidth, checked.mapHeight)
            || start.column >= checked.mapWidth || start.row >= checked.mapHeight) {
            report.error(mapPathAt, "the map does not hold the elf's start (" + cell
                                        + "): the elf can never move");
        } else if (isBlockingTile(map[start.column][start.row])) {
            report.error(mapPathAt, "the elf's start (" + cell + ") is inside a wall (tile code "
                                        + std::to_string(map[start.column][start.row])
                                        + "): the elf can never move");
        }
    }
    std::vector<Placed> placed;

    bool atEnd() { return nextTokenStart(stream) < 0; }

    // Where a block belongs, the character count followed by a keyword: the
    // block count promised more blocks than there are.
    bool looksLikeCharacterCount()
    {
        std::string first;
        std::string second;
        peekTwo(stream, first, second);
        return looksLikeNumber(first) && (second.empty() || !looksLikeNumber(second));
    }
};

// Every picture a level load needs, loaded and measured as the game does.
void checkPictures(LevelReport& report)
{
    int iSheetWidth = 0;
    int iSheetHeight = 0;
    characterSheetSize(iSheetWidth, iSheetHeight);
    std::string levelFile = report.file;
    for (const char* picturePath : PICTURE_PATHS) {
        std::string path = dataPath(picturePath);
        report.file = path;
        PcxHeader header;
        PictureCheck check = checkPictureFile(path.c_str(), header);
        BITMAP* picture = check == PICTURE_FITS ? loadPicture(path.c_str()) : nullptr;
        if (picture == nullptr) {
            std::string why = check == PICTURE_FITS ? "the library cannot load it" : pictureProblem(check);
            report.error(-1, "unusable picture (" + why + "): the game cannot load the level without it");
            continue;
        }
        std::string name(picturePath);
        if (name == TILE_SHEET_PATH && !tileSheetHoldsAllTiles(picture)) {
            report.error(-1, "tile sheet too small for 60 tiles");
        } else if (name == CHARACTER_SHEET_PATH && (picture->w < iSheetWidth || picture->h < iSheetHeight)) {
            report.error(-1, "character sheet smaller than " + std::to_string(iSheetWidth) + " x "
                                 + std::to_string(iSheetHeight));
        } else if (name == PANEL_PATH && (picture->w < PANEL_WIDTH || picture->h < PANEL_HEIGHT)) {
            report.error(-1, "panel smaller than " + std::to_string(PANEL_WIDTH) + " x "
                                 + std::to_string(PANEL_HEIGHT));
        }
        destroy_bitmap(picture);
    }
    report.file = levelFile;
}

} // namespace

CheckedLevel checkLevel(const char* levelPath, LevelReport& report)
{
    CheckedLevel checked;
    report.file = levelPath;
    std::string why;
    FILE* stream = openInputFile(levelPath, "r", why);
    if (stream == nullptr) {
        report.error(-1, "cannot open the level file " + why);
        return checked;
    }
    // A file larger than any level is refused by its size, as the game
    // refuses it, before a byte of it is read.
    struct stat info;
    if (fstat(fileno(stream), &info) == 0 && info.st_size > LEVEL_FILE_LIMIT) {
        report.error(-1, levelFileTooLarge(static_cast<long>(info.st_size)));
        fclose(stream);
        return checked;
    }
    LevelWalk walk(stream, report, checked);
    // A map with no width or height has been reported; every record would
    // stand outside it.
    bool read = walk.readHeader() && walk.readMap() && walk.readBlocks() && walk.readCharacters();
    if (read) {
        walk.readCheckpoints();
    }
    if (read && checked.mapRead && checked.mapWidth > 0 && checked.mapHeight > 0) {
        walk.checkPlaces(reportedFileText(levelPath));
    }
    fclose(stream);
    checkPictures(report);
    return checked;
}
