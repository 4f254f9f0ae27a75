/*
 * Keeps the play order in one shared list and answers questions of rank and succession from it.
 * The lookups go through levels(), which reads the campaign's list if the order is still empty. A
 * list that cannot be used is replaced by the village level, so a read leaves at least one entry
 * for front() to return.
 */
#include "game/campaign/LevelOrder.h"

#include <vector>

#include "game/campaign/Campaign.h"
#include "support/DataPath.h"

namespace {

// The one folder every level of the game's data is read from.
const char* const LEVEL_FOLDER = ".//Data//Levels//";

// The levels in play order, as last read; empty until the first read.
std::vector<std::string> order;

const std::vector<std::string>& levels()
{
    // Empty means not read yet, so setting an empty order leads to a fresh read here. The error
    // text is dropped; a caller who needs it calls readLevelOrder.
    if (order.empty()) {
        std::string error;
        readLevelOrder(error);
    }
    return order;
}

} // namespace

bool readLevelOrder(std::string& error)
{
    Campaign campaign;
    std::string listPath = dataPath(CAMPAIGN_PATH);
    bool read = loadCampaign(listPath, campaign, error) && !campaign.levels.empty();
    order = read ? campaign.levels : std::vector<std::string>{VILLAGE_LEVEL};
    // The levels' files are checked only after a good list, so a failure to load keeps its own
    // error text.
    return read && campaignLevelsPresent(campaign, listPath, dataPath(LEVEL_FOLDER), error);
}

const std::vector<std::string>& levelOrder()
{
    return levels();
}

void setLevelOrder(const std::vector<std::string>& levels)
{
    order = levels;
}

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

std::string levelAt(int rank)
{
    return rank >= 0 && rank < static_cast<int>(levels().size()) ? levels()[rank] : levels().front();
}

std::string levelAfter(const std::string& levelFile)
{
    int rank = levelRank(levelFile);
    // The rank is tested first: -1 for an unknown level would otherwise give index 0, the first
    // level.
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
    std::string::size_type slash = levelPath.find_last_of('/');
    return slash == std::string::npos ? levelPath : levelPath.substr(slash + 1);
}
