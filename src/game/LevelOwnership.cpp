#include "game/LevelOwnership.h"

#include <allegro.h>
#include <map>
#include <set>
#include <vector>

#include "game/LevelRecords.h"

namespace {

struct LoadedLevel {
    std::set<BITMAP*> bitmaps;
    std::vector<Npc*> npcs;
    std::vector<Block*> blocks;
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

void releaseLoadedBitmap(const Game& game, BITMAP*& field)
{
    auto level = loadedLevels().find(&game);
    if (field == nullptr || level == loadedLevels().end()) {
        return;
    }
    if (level->second.bitmaps.erase(field) > 0) {
        destroy_bitmap(field);
        field = nullptr;
    }
}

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
    loadedLevels().erase(level);
}
