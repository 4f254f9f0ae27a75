/*
 * Keeps one register entry per game, keyed by the game's address. The first noteLoaded call for a
 * game creates its entry; the release functions look it up with find, so releasing an unknown game
 * adds nothing. Bitmaps are freed field by field, records all at once.
 */
#include "game/LevelOwnership.h"

#include <allegro.h>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "game/LevelRecords.h"
#include "support/LinkedList.h"

namespace {

struct LoadedLevel {
    std::set<BITMAP*> bitmaps;
    std::vector<Npc*> npcs;
    std::vector<Block*> blocks;
    std::vector<ListNode*> nodes;
};

// Never destroyed, so that a game released during program exit still finds it.
std::map<const Game*, LoadedLevel>& loadedLevels()
{
    static std::map<const Game*, LoadedLevel>* levels = new std::map<const Game*, LoadedLevel>();
    return *levels;
}

} // namespace

void noteLoaded(const Game& game, BITMAP* bitmap)
{
    loadedLevels()[&game].bitmaps.insert(bitmap);
}

void noteLoaded(const Game& game, Npc* npc)
{
    loadedLevels()[&game].npcs.push_back(npc);
}

void noteLoaded(const Game& game, Block* block)
{
    loadedLevels()[&game].blocks.push_back(block);
}

void noteLoaded(const Game& game, ListNode* node)
{
    loadedLevels()[&game].nodes.push_back(node);
}

void releaseLoadedBitmap(const Game& game, BITMAP*& field)
{
    auto level = loadedLevels().find(&game);
    if (field == nullptr || level == loadedLevels().end()) {
        return;
    }
    // The erase is both the ownership test and the removal, so a second release of the same
    // pointer frees nothing.
    if (level->second.bitmaps.erase(field) > 0) {
        destroy_bitmap(field);
        field = nullptr;
    }
}

// Call this after releaseLoadedBitmap: erasing the entry also drops the bitmap set without
// destroying what is still in it.
void releaseLoadedRecords(const Game& game)
{
    auto level = loadedLevels().find(&game);
    if (level == loadedLevels().end()) {
        return;
    }
    for (Npc* npc : level->second.npcs) {
        destroyNpc(npc);
    }
    for (Block* block : level->second.blocks) {
        destroyBlock(block);
    }
    for (ListNode* node : level->second.nodes) {
        // The key goes first, as it can't be reached once its node is freed.
        free(node->cKey);
        free(node);
    }
    loadedLevels().erase(level);
}
