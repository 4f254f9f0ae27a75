// The elf on the grid: taps and holds of every length walk whole cells and
// rest in a cell's middle, a tap toward a closed cell only turns it, two
// arrows walk one axis at a time, corners do not snag, Space acts on the cell
// in front of the elf's own and gives a sign when nothing answers, and a
// friend in the way makes way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../fixtures/world/TestWorld.h"

namespace {

struct Press {
    int key;
    int downAt;  // ms after the start
    int upAt;
};

bool restsOnAMiddle(const Player& player)
{
    Cell cell = characterCell(player.x, player.y);
    return player.x == characterXOn(cell) && player.y == characterYOn(cell);
}

// Plays the presses one pass a millisecond, as the game does, and goes on
// until the elf has rested a while after the last key came up. Every pass
// in which the elf rests, it rests in a cell's middle.
void play(TestWorld& world, const std::vector<Press>& presses, int passesAfter = 1500)
{
    int end = 0;
    for (const Press& p : presses) {
        end = p.upAt > end ? p.upAt : end;
    }
    end += passesAfter;
    for (int t = 0; t < end; t++) {
        for (const Press& p : presses) {
            key[p.key] = t >= p.downAt && t < p.upAt ? 1 : 0;
        }
        world.advanceClock(1);
        world.frame();
        const Player& elf = world.game.player;
        if (elf.state == ElfState::RESTING) {
            ASSERT_TRUE(restsOnAMiddle(elf)) << "at " << t << " ms the elf rests at " << elf.x << "," << elf.y;
        }
    }
    EXPECT_EQ(world.game.player.state, ElfState::RESTING);
}

const Cell START{10, 10};

TEST(ElfStep, TapsAndHoldsWalkWholeCellsAndRestInTheMiddle)
{
    struct Hold {
        int ms;
        int cells;
    };
    // About 150 ms a cell (5 pixels every 21 ms): a tap of any length is one
    // cell, and a hold walks on for as long as it lasts.
    const Hold holds[] = {{1, 1}, {5, 1}, {20, 1}, {40, 1}, {100, 1}, {120, 1}, {140, 2}, {160, 2},
                          {300, 3}, {500, 4}, {1000, 8}, {2000, 16}};
    const struct {
        int key;
        int dx;
        int dy;
        Direction facing;
    } arrows[] = {{KEY_RIGHT, 1, 0, RIGHT}, {KEY_LEFT, -1, 0, LEFT}, {KEY_DOWN, 0, 1, DOWN}, {KEY_UP, 0, -1, UP}};
    for (const auto& arrow : arrows) {
        for (const Hold& hold : holds) {
            TestWorld world(40, 40);
            world.game.player.restOn(Cell{20, 20});
            play(world, {{arrow.key, 0, hold.ms}});
            const Player& elf = world.game.player;
            std::string name = std::to_string(arrow.key) + " held " + std::to_string(hold.ms) + " ms";
            EXPECT_EQ(elf.x, characterXOn(Cell{20 + arrow.dx * hold.cells, 20})) << name;
            EXPECT_EQ(elf.y, characterYOn(Cell{20, 20 + arrow.dy * hold.cells})) << name;
            EXPECT_EQ(elf.facing, arrow.facing) << name;
            EXPECT_EQ(elf.direction, NONE) << name;
        }
    }
}

TEST(ElfStep, TwoArrowsWalkOneAxisAtATimeTheNewerWinning)
{
    struct TwoCase {
        const char* name;
        std::vector<Press> presses;
        Cell rest;
    };
    const TwoCase cases[] = {
        // Right held; down pressed over it walks down, and right takes over
        // again once down is let go.
        {"down over right", {{KEY_RIGHT, 0, 1000}, {KEY_DOWN, 300, 600}}, Cell{16, 12}},
        {"both at once, up pressed a pass later", {{KEY_LEFT, 0, 600}, {KEY_UP, 1, 600}}, Cell{9, 6}},
        {"a tap of the other arrow while walking", {{KEY_RIGHT, 0, 700}, {KEY_UP, 200, 201}}, Cell{15, 9}},
        {"two taps one after the other", {{KEY_RIGHT, 0, 2}, {KEY_DOWN, 200, 202}}, Cell{11, 11}},
        {"opposite arrows: the newer", {{KEY_RIGHT, 0, 450}, {KEY_LEFT, 150, 450}}, Cell{10, 10}},
    };
    for (const TwoCase& c : cases) {
        TestWorld world(40, 40);
        world.game.player.restOn(START);
        play(world, c.presses);
        EXPECT_EQ(characterCell(world.game.player.x, world.game.player.y), c.rest) << c.name;
    }
}

TEST(ElfStep, ATapTowardAClosedCellOnlyTurnsTheElf)
{
    const struct {
        int key;
        Cell wall;
        Direction facing;
    } cases[] = {{KEY_RIGHT, {11, 10}, RIGHT}, {KEY_LEFT, {9, 10}, LEFT}, {KEY_DOWN, {10, 11}, DOWN},
                 {KEY_UP, {10, 9}, UP}};
    for (const auto& c : cases) {
        for (int ms : {1, 30, 400}) {
            TestWorld world;
            world.wall(c.wall.column, c.wall.row);
            world.game.player.restOn(START);
            play(world, {{c.key, 0, ms}});
            EXPECT_EQ(characterCell(world.game.player.x, world.game.player.y), START) << ms;
            EXPECT_TRUE(restsOnAMiddle(world.game.player));
            EXPECT_EQ(world.game.player.facing, c.facing) << ms;
        }
    }
}

// Rocks in the rows beside the elf's way (the corners that snagged an elf
// between two rows) never stop a step, and a step at the world's edge is
// refused without leaving the grid.
TEST(ElfStep, CornersBesideTheWayNeverSnag)
{
    const struct {
        const char* name;
        std::vector<Cell> rocks;
        int key;
        int ms;
        Cell rest;
    } cases[] = {
        {"rocks above and below the next cells", {{11, 9}, {12, 11}, {13, 9}}, KEY_RIGHT, 600, {15, 10}},
        {"rocks left and right of a column", {{9, 11}, {11, 12}}, KEY_DOWN, 400, {10, 14}},
        {"a corner diagonally ahead, walking up", {{11, 9}}, KEY_UP, 100, {10, 9}},
        {"a gap one cell wide", {{11, 9}, {11, 11}}, KEY_RIGHT, 300, {13, 10}},
        {"the world's top edge", {}, KEY_UP, 3000, {10, 1}},
        {"the world's left edge", {}, KEY_LEFT, 3000, {0, 10}},
    };
    for (const auto& c : cases) {
        TestWorld world;
        for (Cell rock : c.rocks) {
            world.wall(rock.column, rock.row);
        }
        world.game.player.restOn(START);
        play(world, {{c.key, 0, c.ms}});
        EXPECT_EQ(characterCell(world.game.player.x, world.game.player.y), c.rest) << c.name;
    }
}

// Once begun, a step's cell is the elf's: a character walking into it is
// refused (a friend waits, a hostile one catches the elf); the cell it
// leaves is free at once.
TEST(ElfStep, TheCellsOfAStepAreTheElfsFromItsStart)
{
    TestWorld world;
    world.game.player.restOn(START);
    key[KEY_RIGHT] = 1;
    world.advanceClock(21);
    world.game.updatePlayer();
    key[KEY_RIGHT] = 0;
    const Player& elf = world.game.player;
    ASSERT_EQ(elf.state, ElfState::STEPPING);
    EXPECT_TRUE(world.game.isBlocked(nullptr, characterXOn(Cell{11, 10}), characterYOn(Cell{11, 10})));
    EXPECT_FALSE(world.game.isBlocked(nullptr, characterXOn(START), characterYOn(START)));
    EXPECT_FALSE(world.game.isBlocked(nullptr, characterXOn(Cell{12, 10}), characterYOn(Cell{12, 10})));
}

// A step whose cell is taken after it began (a block set there by hand)
// goes back to the cell the elf left.
TEST(ElfStep, AStepThatCannotBeFinishedGoesBack)
{
    TestWorld world;
    world.game.player.restOn(START);
    key[KEY_RIGHT] = 1;
    world.advanceClock(21);
    world.game.updatePlayer();
    key[KEY_RIGHT] = 0;
    world.advanceClock(21);
    world.game.updatePlayer();
    ASSERT_GT(world.game.player.x, characterXOn(START));
    world.addBlockAt(11, 10);
    play(world, {});
    EXPECT_EQ(world.game.player.x, characterXOn(START));
    EXPECT_EQ(world.game.player.y, characterYOn(START));
}

// Space acts on the cell in front of the cell the elf rests in, by its
// facing, whatever arrow is held.
TEST(ElfStep, SpaceActsOnTheCellInFrontOfTheElfsCell)
{
    const struct {
        Direction facing;
        Cell front;
        Cell pushedTo;
    } cases[] = {{RIGHT, {11, 10}, {12, 10}}, {LEFT, {9, 10}, {8, 10}}, {DOWN, {10, 11}, {10, 12}},
                 {UP, {10, 9}, {10, 8}}};
    for (const auto& c : cases) {
        TestWorld talk;
        talk.game.player.restOn(START);
        talk.game.player.facing = c.facing;
        Npc& friendly = talk.addTalkerAt(characterXOn(c.front), characterYOn(c.front), "Hello");
        talk.game.interact();
        EXPECT_TRUE(talk.game.talking()) << c.facing;
        EXPECT_EQ(friendly.behaviour, TEMP);

        TestWorld push;
        push.game.player.restOn(START);
        push.game.player.facing = c.facing;
        Block& block = push.addBlockAt(c.front.column, c.front.row);
        push.game.interact();
        push.run(100, 11);
        EXPECT_EQ(blockCell(block.x, block.y), c.pushedTo) << c.facing;
        EXPECT_FALSE(push.game.noAnswer.shown);
    }
}

// A talk or a push that finds nothing to answer it, or a block that cannot
// go, gives a puff in the cell in front, never nothing.
TEST(ElfStep, NothingThereGivesASign)
{
    const struct {
        const char* name;
        bool block;
        bool wallBeyond;
        bool hostile;
    } cases[] = {
        {"nothing in front", false, false, false},
        {"a block against a wall", true, true, false},
        {"a character that does not talk", false, false, true},
    };
    for (const auto& c : cases) {
        TestWorld world;
        world.game.player.restOn(START);
        world.game.player.facing = RIGHT;
        Block* block = c.block ? &world.addBlockAt(11, 10) : nullptr;
        if (c.wallBeyond) {
            world.wall(12, 10);
        }
        if (c.hostile) {
            world.addNpcAt(characterXOn(Cell{11, 10}), characterYOn(Cell{11, 10}), FROZEN);
        }
        world.game.interact();
        EXPECT_TRUE(world.game.noAnswer.shown) << c.name;
        EXPECT_EQ(world.game.noAnswer.cell, (Cell{11, 10})) << c.name;
        EXPECT_FALSE(world.game.talking()) << c.name;
        if (block != nullptr) {
            world.run(50, 11);
            EXPECT_EQ(blockCell(block->x, block->y), (Cell{11, 10})) << c.name;
        }
    }
}

// A friend the elf keeps walking into makes way: aside into a free cell
// off the elf's line, or, in a lane one cell wide, by changing places.
TEST(ElfStep, AFriendInTheWayMakesWay)
{
    const struct {
        const char* name;
        bool lane;
        int heldMs;
        Cell elfRest;
        bool friendOffTheLine;
    } cases[] = {
        {"open ground: aside", false, 1500, {18, 10}, true},
        {"a lane: changing places", true, 1500, {18, 10}, false},
        {"only bumping: the friend stays", false, 300, {11, 10}, false},
    };
    // Holding Space against the friend (to talk to it) keeps it where it is.
    {
        TestWorld world(30, 30);
        world.game.player.restOn(START);
        Npc& friendly = world.addTalkerAt(characterXOn(Cell{11, 10}), characterYOn(Cell{11, 10}), "Hi", WALL_LEFT);
        play(world, {{KEY_RIGHT, 0, 1200}, {KEY_SPACE, 100, 1200}});
        EXPECT_EQ(characterCell(friendly.x, friendly.y), (Cell{11, 10}));
        EXPECT_EQ(characterCell(world.game.player.x, world.game.player.y), START);
    }
    for (const auto& c : cases) {
        TestWorld world(30, 30);
        if (c.lane) {
            for (int column = 5; column < 25; column++) {
                world.wall(column, 9);
                world.wall(column, 11);
            }
        }
        world.game.player.restOn(START);
        Npc& friendly = world.addTalkerAt(characterXOn(Cell{12, 10}), characterYOn(Cell{12, 10}), "Hi", WALL_LEFT);
        play(world, {{KEY_RIGHT, 0, c.heldMs}});
        Cell elf = characterCell(world.game.player.x, world.game.player.y);
        Cell now = characterCell(friendly.x, friendly.y);
        EXPECT_EQ(elf, c.elfRest) << c.name;
        EXPECT_NE(now, elf) << c.name;
        EXPECT_EQ(friendly.x, characterXOn(now)) << c.name;
        EXPECT_EQ(friendly.y, characterYOn(now)) << c.name;
        if (c.friendOffTheLine) {
            EXPECT_NE(now.row, 10) << c.name;
            EXPECT_EQ(now.column, 12) << c.name;
        } else if (c.lane) {
            EXPECT_EQ(now, (Cell{11, 10})) << c.name;
        } else {
            EXPECT_EQ(now, (Cell{12, 10})) << c.name;
        }
    }
}

} // namespace
