// The campaign: New Game plays the levels of the list file in order. The
// quest of each level done, Enter starts the next one; after the last, a
// closing picture shows the run's totals and Enter goes back to the menu.
// A level named on the command line is played on its own, as before.
#include <allegro.h>
#include <cstdio>

#include "game/Game.h"
#include "game/ReplayTrace.h"
#include "support/DataPath.h"
#include "support/Fatal.h"
#include "support/Timing.h"
#include "world/Npc.h"

namespace {

void setLevelPath(Game& game)
{
    snprintf(game.levelPath, sizeof game.levelPath, "%s%s", CAMPAIGN_LEVEL_FOLDER,
             game.campaign.levels[game.campaignLevel].c_str());
}

} // namespace

// A new run: the totals start from nothing, and the campaign is read anew
// before its first level loads.
void Game::startRun()
{
    totals = RunTotals();
    totals.startClock = msClock.load();
    campaign.levels.clear();
    if (!chosenLevelPath.empty()) {
        campaignLevel = -1;
    }
}

// Before each level load: the campaign's list, read once a run, names the
// level, from the one newGame or loadGame chose.
void Game::chooseLevel()
{
    if (campaignLevel < 0 || !campaign.levels.empty()) {
        return;
    }
    std::string error;
    // The whole list is checked before its first level: a level it names
    // that cannot be read is said now, with its line.
    if (!loadCampaign(dataPath(CAMPAIGN_PATH), campaign, error)
        || !campaignLevelsPresent(campaign, dataPath(CAMPAIGN_PATH), dataPath(CAMPAIGN_LEVEL_FOLDER), error)) {
        failWithFile("ERROR:  %s", error.c_str());
    }
    if (campaignLevel < 0 || campaignLevel >= static_cast<int>(campaign.levels.size())) {
        campaignLevel = 0;
    }
    setLevelPath(*this);
}

bool Game::moreLevelsAfterThis() const
{
    return campaignLevel >= 0 && campaignLevel + 1 < static_cast<int>(campaign.levels.size());
}

// After each game loop: a quest done in the campaign leads to the next
// level, or after the last one to the closing picture and the menu.
// Escape ends the play as always.
void Game::goOnAfterQuest()
{
    if (!questDone() || campaignLevel < 0 || key[KEY_ESC]) {
        return;
    }
    if (moreLevelsAfterThis()) {
        campaignLevel++;
        setLevelPath(*this);
        totals.friendsMet.clear();
        // The quest stays done until the next level starts clean, but the
        // play goes on.
        run.enter(RunState::QUEST_DONE);
        return;
    }
    totals.time = static_cast<int>(clockDistance(msClock.load(), totals.startClock));
    traceCampaignEnd(*this);
    showCampaignEnd();
    campaignLevel = 0;
    run.enter(RunState::PLAY_OVER);
}

// Each friend counts once a level, however often the elf talks to it or
// tries the level again.
void Game::noteFriendTalkedTo(const Npc* npc)
{
    std::pair<int, int> home(npc->homeColumn, npc->homeRow);
    for (const std::pair<int, int>& met : totals.friendsMet) {
        if (met == home) {
            return;
        }
    }
    totals.friendsMet.push_back(home);
    totals.friendsTalkedTo++;
}
