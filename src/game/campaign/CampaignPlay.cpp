// The campaign: New Game plays the levels of the list file in order. The
// quest of each level done, Enter starts the next one; after the last, a
// closing picture shows the run's totals and Enter goes back to the menu.
// A level named on the command line is played on its own.
#include <allegro.h>
#include <cstdio>

#include "game/Game.h"
#include "game/ReplayTrace.h"
#include "game/campaign/LevelOrder.h"
#include "support/DataPath.h"
#include "support/Fatal.h"
#include "support/Timing.h"
#include "world/Npc.h"

namespace {

void setLevelPath(Game& game)
{
    game.levelPath = levelPathOf(levelOrder()[game.campaignLevel]);
}

} // namespace

// A new run: the totals start from nothing, and a run of the campaign reads
// its list anew before its first level loads.
void Game::startRun()
{
    totals = RunTotals();
    totals.startClock = msClock.load();
    if (!chosenLevelPath.empty()) {
        campaignLevel = -1;
    }
    if (campaignLevel < 0) {
        return;
    }
    std::string error;
    // The whole list is checked before its first level: a level it names
    // that cannot be read is said now, with its line.
    if (!readLevelOrder(error)) {
        failWithFile("%s", error.c_str());
    }
}

// Before each level load: the campaign's list names the level, from the one
// newGame or loadGame chose and the quests done since.
void Game::chooseLevel()
{
    if (campaignLevel < 0) {
        return;
    }
    if (campaignLevel >= static_cast<int>(levelOrder().size())) {
        campaignLevel = 0;
    }
    setLevelPath(*this);
}

int Game::campaignLevelCount() const
{
    return static_cast<int>(levelOrder().size());
}

bool Game::moreLevelsAfterThis() const
{
    return campaignLevel >= 0 && campaignLevel + 1 < static_cast<int>(levelOrder().size());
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
