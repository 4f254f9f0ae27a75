/*
 * Keeps the play order as bare file names and converts between those names and paths in the level
 * folder. The position in the list decides which level follows.
 */
#include "game/LevelOrder.h"

#include <vector>

namespace {

const char* const LEVEL_FOLDER = ".//Data//Levels//";

// The levels in play order.
const std::vector<std::string>& levels()
{
    static const std::vector<std::string> order = {"level1.txt", "level2.txt"};
    return order;
}

} // namespace

std::string firstLevel()
{
    return levels().front();
}

int levelRank(const std::string& levelFile)
{
    for (size_t i = 0; i < levels().size(); i++) {
        if (levels()[i] == levelFile) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Both the last level and an unknown name give an empty string: level2.txt has rank 1, and 1 + 1
// reaches the list's size of 2.
std::string levelAfter(const std::string& levelFile)
{
    int rank = levelRank(levelFile);
    if (rank < 0 || rank + 1 >= static_cast<int>(levels().size())) {
        return "";
    }
    return levels()[rank + 1];
}

std::string levelPathOf(const std::string& levelFile)
{
    return LEVEL_FOLDER + levelFile;
}

std::string levelFileOf(const std::string& levelPath)
{
    // Searching from the end copes with the doubled slashes of LEVEL_FOLDER.
    std::string::size_type slash = levelPath.find_last_of('/');
    return slash == std::string::npos ? levelPath : levelPath.substr(slash + 1);
}
