/*
 * Keeps the player's progress as one level name in a config file: the level to play next.
 * readSavedLevel sorts what it finds into states, and the other functions act on those: loading
 * falls back to the first level unless the state is GOOD, while recording replaces a BROKEN save
 * but leaves an UNRANKED one alone. setProgressFile has to come first, because with no path set
 * nothing is read or written.
 */
#include "game/campaign/SavedProgress.h"

#include <cstdio>
#include <sys/stat.h>

#include "game/campaign/Campaign.h"
#include "game/campaign/LevelOrder.h"
#include "support/ConfigFile.h"
#include "support/ConfigText.h"
#include "support/DataPath.h"
#include "support/XdgFolders.h"

namespace {

const char* const SECTION = "progress";
const char* const LEVEL_ENTRY = "level";
// A level's name in a message is cut to this many characters.
const size_t NAME_SHOWN = 40;

std::string keptFile;
bool playerTold = false;

bool levelInData(const std::string& level)
{
    // Only a regular file counts: a folder of that name is no level.
    struct stat info;
    return stat(dataPath(levelPathOf(level).c_str()).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void report(const std::string& path, const std::string& problem)
{
    fprintf(stderr, "holly-hollow: saved progress %s: %s\n", printableExcerpt(path, PATH_SHOWN).c_str(),
            problem.c_str());
}

// The line the player sees in the game, the first time only.
std::string tellPlayerOnce(const std::string& line)
{
    // One flag serves both failures in recordLevelDone, so a second one, even of another kind,
    // gives "". setProgressFile clears it.
    if (playerTold) {
        return "";
    }
    playerTold = true;
    return line;
}

} // namespace

// level is written only when the result is GOOD. The checks go from the file's form to the name,
// its rank and its data, and the first to fail decides the state.
SaveState readSavedLevel(const std::string& path, std::string& level, std::string& problem)
{
    ConfigValues values;
    switch (readConfigFile(path, values, problem)) {
    case ConfigRead::ABSENT:
        return SaveState::NONE;
    case ConfigRead::UNREADABLE:
        // Not BROKEN, because recordLevelDone writes over a broken save and this one may hold
        // progress that cannot be seen now.
        return SaveState::UNRANKED;
    case ConfigRead::BROKEN:
        return SaveState::BROKEN;
    case ConfigRead::READ:
        break;
    }
    // The game writes no other section: one is a damaged or edited save.
    for (const auto& other : values) {
        // Values under an empty section name are let through.
        if (!other.first.empty() && other.first != SECTION) {
            problem = "holds an unknown section [" + printableExcerpt(other.first, NAME_SHOWN) + "]";
            return SaveState::BROKEN;
        }
    }
    auto section = values.find(SECTION);
    if (section == values.end() || section->second.count(LEVEL_ENTRY) == 0) {
        problem = "names no level";
        return SaveState::BROKEN;
    }
    std::string named = section->second[LEVEL_ENTRY];
    std::string shown = "'" + printableExcerpt(named, NAME_SHOWN) + "'";
    // levelNameFault finds no fault in "", hence the separate test. Both come before levelInData,
    // so a name with folders in it is not made into a path.
    if (named.empty() || !levelNameFault(named).empty()) {
        problem = "names no level of the game: " + shown;
        return SaveState::BROKEN;
    }
    // A level of other data (a later version's, or data not all there):
    // a save that may reach further than this game can tell.
    if (levelRank(named) < 0) {
        problem = "its level " + shown + " is not in this game's campaign";
        return SaveState::UNRANKED;
    }
    if (!levelInData(named)) {
        problem = "its level " + shown + " is missing from the game's data";
        return SaveState::UNRANKED;
    }
    level = named;
    return SaveState::GOOD;
}

bool writeSavedLevel(const std::string& path, const std::string& level, std::string& error)
{
    ConfigValues values;
    values[SECTION][LEVEL_ENTRY] = level;
    return writeConfigFile(path, values, error);
}

void setProgressFile(const std::string& path)
{
    keptFile = path;
    playerTold = false;
}

std::string defaultProgressFile()
{
    std::string folder = gameDataFolder();
    // Without a data folder the path is empty, which setProgressFile takes as no saving.
    return folder.empty() ? folder : folder + "/progress";
}

std::string levelToLoad()
{
    std::string level;
    std::string problem;
    if (keptFile.empty()) {
        return firstLevel();
    }
    SaveState state = readSavedLevel(keptFile, level, problem);
    // NONE is not reported: a player without a save simply starts at the first level.
    if (state == SaveState::BROKEN || state == SaveState::UNRANKED) {
        report(keptFile, problem + "; starting from the first level");
    }
    return state == SaveState::GOOD ? level : firstLevel();
}

bool savedLevelToLoad(std::string& level)
{
    std::string problem;
    return !keptFile.empty() && readSavedLevel(keptFile, level, problem) == SaveState::GOOD;
}

std::string recordLevelDone(const std::string& levelFile)
{
    std::string next = levelAfter(levelFile);
    // After the last level there is no next one, so the save stays as it is.
    if (keptFile.empty() || next.empty()) {
        return "";
    }
    std::string saved;
    std::string problem;
    SaveState state = readSavedLevel(keptFile, saved, problem);
    // With levels a, b, c in order, finishing a gives next b (rank 1); a save naming c (rank 2) is
    // kept, so replaying an early level loses nothing.
    if (state == SaveState::GOOD && levelRank(saved) >= levelRank(next)) {
        return "";
    }
    // Progress only moves forward: a save that cannot be ranked may be
    // further on, so it stays.
    if (state == SaveState::UNRANKED) {
        report(keptFile, problem + "; it is kept, and " + next + " is not saved over it");
        // Matches the first nine characters of readSavedLevel's two messages about an unknown or
        // absent level. Rewording those changes which line the player sees.
        bool levelUnknown = problem.compare(0, 9, "its level") == 0;
        return tellPlayerOnce(levelUnknown ? "Progress not saved: the save names a level this game lacks."
                                           : "Progress not saved: the save cannot be read (" + problem + ").");
    }
    // Reached with no save, a broken one, or a good one that ranks lower than next.
    std::string error;
    if (!writeSavedLevel(keptFile, next, error)) {
        report(keptFile, "not saved: " + error);
        return tellPlayerOnce("Progress not saved: " + error + ".");
    }
    return "";
}
