// The pools the characters, the blocks and the list nodes are made in:
// records lie side by side, keep their addresses while they live, and a
// pool that has given back everything lays the next records out from its
// start again.
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <vector>

#include "support/LinkedList.h"
#include "support/RecordPool.h"
#include "world/Block.h"
#include "world/Npc.h"

namespace {

std::uintptr_t address(const void* record)
{
    return reinterpret_cast<std::uintptr_t>(record);
}

#if defined(__SANITIZE_ADDRESS__)
const bool POOLED = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
const bool POOLED = false;
#else
const bool POOLED = true;
#endif
#else
const bool POOLED = true;
#endif

} // namespace

// Records of odd sizes and alignments: each is aligned, none overlaps
// another, and each keeps what was written into it while more are made
// (across several of the pool's blocks).
TEST(RecordPool, RecordsAreAlignedApartAndKeepTheirContents)
{
    struct Case {
        std::size_t size;
        std::size_t alignment;
    };
    for (const Case& c : {Case{1, 1}, Case{30, 8}, Case{96, 64}, Case{104, 8}, Case{200, 16}}) {
        RecordPool pool(c.size, c.alignment);
        EXPECT_GE(pool.stride(), c.size);
        EXPECT_EQ(pool.stride() % c.alignment, 0u);
        std::vector<unsigned char*> records;
        for (int i = 0; i < 1000; i++) {
            unsigned char* record = static_cast<unsigned char*>(pool.take());
            ASSERT_EQ(address(record) % c.alignment, 0u) << "size " << c.size;
            memset(record, i & 0xff, c.size);
            records.push_back(record);
        }
        EXPECT_EQ(pool.inUse(), 1000u);
        std::set<std::uintptr_t> starts;
        for (size_t i = 0; i < records.size(); i++) {
            starts.insert(address(records[i]));
            EXPECT_EQ(records[i][0], i & 0xff);
            EXPECT_EQ(records[i][c.size - 1], i & 0xff);
        }
        EXPECT_EQ(starts.size(), records.size());
        if (POOLED) {
            // No two records closer than a stride: none overlaps the next.
            for (auto it = starts.begin(); std::next(it) != starts.end(); ++it) {
                EXPECT_GE(*std::next(it) - *it, pool.stride());
            }
        }
        for (unsigned char* record : records) {
            pool.give(record);
        }
        EXPECT_EQ(pool.inUse(), 0u);
    }
}

// Made one after another, records follow each other in memory; room given
// back is taken again before new room; and once the pool is empty the next
// record is its first one again, so a new level's records lie in the order
// they are made.
TEST(RecordPool, RecordsLieInTheOrderTheyAreMadeAndRoomIsReused)
{
    if (!POOLED) {
        GTEST_SKIP() << "under the address sanitizer every record is its own allocation";
    }
    RecordPool pool(40, 8);
    void* first = pool.take();
    void* second = pool.take();
    void* third = pool.take();
    EXPECT_EQ(address(second), address(first) + pool.stride());
    EXPECT_EQ(address(third), address(second) + pool.stride());

    pool.give(second);
    EXPECT_EQ(pool.take(), second);

    pool.give(first);
    pool.give(second);
    pool.give(third);
    EXPECT_EQ(pool.inUse(), 0u);
    EXPECT_EQ(pool.take(), first);
    EXPECT_EQ(pool.take(), second);
    pool.give(first);
    pool.give(second);
}

// The game's own records come from their pools: a character starts on a
// cache line with the fields every pass reads inside it, and deleting the
// records and freeing the nodes gives every one back.
TEST(RecordPool, CharactersBlocksAndListNodesComeFromTheirPools)
{
    RecordPool& nodes = poolOf<ListNode>();
    RecordPool& blocks = Block::pool();
    size_t nodesBefore = nodes.inUse();
    size_t blocksBefore = blocks.inUse();
    size_t charactersBefore = Npc::pool().inUse();

    ListNode* list = nullptr;
    std::vector<Npc*> characters;
    for (int i = 0; i < 300; i++) {
        Npc* npc = new Npc();
        EXPECT_EQ(npc->occupancySlot, -1);
        EXPECT_EQ(npc->behaviour, RANDOM);
        if (POOLED) {
            EXPECT_EQ(address(npc) % 64, 0u);
        }
        characters.push_back(npc);
        list = appendWithIKey(list, npc, i);
    }
    Block* block = new Block();
    EXPECT_EQ(blocks.inUse(), blocksBefore + 1);
    EXPECT_EQ(nodes.inUse(), nodesBefore + 300);
    EXPECT_EQ(Npc::pool().inUse(), charactersBefore + 300);
    // Every field a pass reads for a character lies within its first 64 bytes.
    EXPECT_LE(reinterpret_cast<char*>(&characters[0]->roamRange) + sizeof(int),
              reinterpret_cast<char*>(characters[0]) + 64);

    freeList(list);
    for (Npc* npc : characters) {
        delete npc;
    }
    delete block;
    EXPECT_EQ(nodes.inUse(), nodesBefore);
    EXPECT_EQ(blocks.inUse(), blocksBefore);
    EXPECT_EQ(Npc::pool().inUse(), charactersBefore);
}
