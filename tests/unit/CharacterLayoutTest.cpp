// Laying the characters out in memory in depth order: the list keeps its
// order and every character its fields, only the rooms they lie in change.
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "LevelWalk.h"
#include "game/Game.h"
#include "support/LinkedList.h"
#include "world/Npc.h"

namespace {

struct Listed {
    ListNode* node;
    Npc* npc;
};

std::vector<Listed> listedOf(ListNode* list)
{
    std::vector<Listed> out;
    for (ListNode* node = list; node != nullptr; node = node->link) {
        out.push_back(Listed{node, static_cast<Npc*>(node->data)});
    }
    return out;
}

// A small crowd made in an order far from its depth order, each character
// told apart by its x and its message word.
class CharacterLayoutTest : public ::testing::Test {
protected:
    Game game;
    char* messages[5][2] = {};
    const int ys[5] = {400, 48, 400, 208, 80};

    void SetUp() override
    {
        for (int i = 0; i < 5; i++) {
            Npc* npc = new Npc();
            npc->x = 100 + i;
            npc->y = ys[i];
            npc->behaviour = static_cast<Behaviour>(i);
            npc->canTalk = i % 2 == 0;
            npc->messages = messages[i];
            game.npcs = appendWithIKey(game.npcs, npc, 7 * i);
        }
    }

    void TearDown() override
    {
        for (ListNode* node = game.npcs; node != nullptr; node = node->link) {
            delete static_cast<Npc*>(node->data);
        }
        freeList(game.npcs);
        game.npcs = nullptr;
    }
};

TEST_F(CharacterLayoutTest, ListKeepsItsOrderAndEveryCharacterItsFields)
{
    std::vector<Listed> before = listedOf(game.npcs);
    std::vector<char*> keys;
    for (const Listed& listed : before) {
        keys.push_back(listed.node->cKey);
    }

    game.layOutCharacters();

    std::vector<Listed> after = listedOf(game.npcs);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(after[i].npc->x, static_cast<int>(100 + i));
        EXPECT_EQ(after[i].npc->y, ys[i]);
        EXPECT_EQ(after[i].npc->behaviour, static_cast<Behaviour>(i));
        EXPECT_EQ(after[i].npc->canTalk, i % 2 == 0);
        EXPECT_EQ(after[i].npc->messages, messages[i]);
        EXPECT_EQ(after[i].node->iKey, static_cast<int>(7 * i));
        EXPECT_EQ(after[i].node->cKey, keys[i]);
    }
}

TEST_F(CharacterLayoutTest, RecordsAndNodesLieInDepthOrderInTheSameRooms)
{
    std::vector<Listed> before = listedOf(game.npcs);
    game.layOutCharacters();
    std::vector<Listed> after = listedOf(game.npcs);

    auto rooms = [](const std::vector<Listed>& listed, bool nodes) {
        std::vector<const void*> out;
        for (const Listed& l : listed) {
            out.push_back(nodes ? static_cast<const void*>(l.node) : static_cast<const void*>(l.npc));
        }
        std::sort(out.begin(), out.end(), std::less<const void*>());
        return out;
    };
    // Nothing made or freed: the same rooms, handed round.
    EXPECT_EQ(rooms(after, false), rooms(before, false));
    EXPECT_EQ(rooms(after, true), rooms(before, true));

    // Lowest address first they run by y, the same y in list order: 48, 80,
    // 208, then the two at 400 as listed.
    std::vector<Listed> byRoom = after;
    std::sort(byRoom.begin(), byRoom.end(),
              [](const Listed& a, const Listed& b) { return std::less<const Npc*>()(a.npc, b.npc); });
    const int expectedX[5] = {101, 104, 103, 100, 102};
    for (size_t k = 0; k < byRoom.size(); k++) {
        EXPECT_EQ(byRoom[k].npc->x, expectedX[k]) << "room " << k;
    }
    std::sort(byRoom.begin(), byRoom.end(),
              [](const Listed& a, const Listed& b) { return std::less<const ListNode*>()(a.node, b.node); });
    for (size_t k = 0; k < byRoom.size(); k++) {
        EXPECT_EQ(byRoom[k].npc->x, expectedX[k]) << "node room " << k;
    }
}

TEST_F(CharacterLayoutTest, ACharacterListedTwiceLeavesEverythingWhereItWas)
{
    Npc* twice = static_cast<Npc*>(game.npcs->data);
    game.npcs = appendWithIKey(game.npcs, twice, 0);
    std::vector<Listed> before = listedOf(game.npcs);

    game.layOutCharacters();

    std::vector<Listed> after = listedOf(game.npcs);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); i++) {
        EXPECT_EQ(after[i].node, before[i].node);
        EXPECT_EQ(after[i].npc, before[i].npc);
    }
    // The list's own end goes before the records do.
    ListNode* last = game.npcs;
    while (last->link->link != nullptr) {
        last = last->link;
    }
    freeList(last->link);
    last->link = nullptr;
}

// A shipped level is laid out as it loads: its first sort finds the records
// already lying in depth order.
class LoadedLayoutTest : public levelwalk::LevelWalkTest {};

TEST_F(LoadedLayoutTest, ALoadedLevelsCharactersLieInDepthOrder)
{
    loadShippedLevel("Data/Levels/level1.txt");
    std::vector<Npc*> npcs = levelwalk::recordsOf<Npc>(game.npcs);
    ASSERT_GT(npcs.size(), 2u);
    std::sort(npcs.begin(), npcs.end(), std::less<Npc*>());
    for (size_t k = 1; k < npcs.size(); k++) {
        EXPECT_LE(npcs[k - 1]->y, npcs[k]->y) << "room " << k;
    }
}

} // namespace
