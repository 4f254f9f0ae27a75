#include "game/campaign/SavedProgress.h"

#include <cstdio>
#include <sys/stat.h>

#include "game/campaign/LevelOrder.h"
#include "support/XdgFolders.h"
#include "support/ConfigFile.h"
#include "support/DataPath.h"

namespace {

const char* const SECTION = "progress";
const char* const LEVEL_ENTRY = "level";

std::string keptFile;

bool levelInData(const std::string& level)
{
    struct stat info;
    return stat(dataPath(levelPathOf(level).c_str()).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void report(const std::string& path, const std::string& problem)
{
    fprintf(stderr, "holly-hollow: saved progress %s: %s\n", path.c_str(), problem.c_str());
}

} // namespace

SaveState readSavedLevel(const std::string& path, std::string& level, std::string& problem)
{
    ConfigValues values;
    switch (readConfigFile(path, values, problem)) {
    case ConfigRead::ABSENT:
        return SaveState::NONE;
    case ConfigRead::BROKEN:
        return SaveState::BROKEN;
    case ConfigRead::READ:
        break;
    }
    auto section = values.find(SECTION);
    if (section == values.end() || section->second.count(LEVEL_ENTRY) == 0) {
        problem = "names no level";
        return SaveState::BROKEN;
    }
    std::string named = section->second[LEVEL_ENTRY];
    if (levelRank(named) < 0) {
        problem = "names no level of the game: '" + named + "'";
        return SaveState::BROKEN;
    }
    if (!levelInData(named)) {
        problem = "its level " + named + " is missing from the game's data";
        return SaveState::BROKEN;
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
}

const std::string& progressFile()
{
    return keptFile;
}

std::string defaultProgressFile()
{
    std::string folder = gameDataFolder();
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
    if (state == SaveState::BROKEN) {
        report(keptFile, problem + "; starting from the first level");
    }
    return state == SaveState::GOOD ? level : firstLevel();
}

bool savedLevelToLoad(std::string& level)
{
    std::string problem;
    return !keptFile.empty() && readSavedLevel(keptFile, level, problem) == SaveState::GOOD;
}

void recordLevelDone(const std::string& levelFile)
{
    std::string next = levelAfter(levelFile);
    if (keptFile.empty() || next.empty()) {
        return;
    }
    std::string saved;
    std::string problem;
    if (readSavedLevel(keptFile, saved, problem) == SaveState::GOOD && levelRank(saved) >= levelRank(next)) {
        return;
    }
    std::string error;
    if (!writeSavedLevel(keptFile, next, error)) {
        report(keptFile, error);
    }
}
