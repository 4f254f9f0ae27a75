// One frame of the game: the layers of the world, the panel with the minimap
// and the copy to the screen.
#include <algorithm>
#include <allegro.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "../fixtures/render/FixtureTiles.h"
#include "support/Display.h"
#include "support/Timing.h"
#include "game/Game.h"
#include "support/DepthColour.h"
#include "support/NamedColour.h"
#include "world/Block.h"
#include "world/Npc.h"

using fixture::solidBitmap;

namespace {

const int PANEL_COLOUR = colourValue(120, 80, 40);
const int MINIMAP_COLOUR = colourValue(0, 100, 0);
const int BLOCK_COLOUR = colourValue(10, 200, 220);
const int PLAYER_COLOUR = colourValue(0, 180, 0);

class Frame : public ::testing::Test {
protected:
    std::unique_ptr<Game> game;
    BITMAP* savedScreen = nullptr;
    BITMAP* fakeScreen = nullptr;
    std::vector<Npc*> npcRecords;
    std::vector<Block*> blockRecords;
    std::vector<ListNode*> nodes;

    void SetUp() override
    {
        screenWidth = 640;
        screenHeight = 480;
        msClock = 0;
        game.reset(new Game());
        fixture::makeTiles(*game);
        game->backBuffer = create_bitmap(640, 480);
        clear_bitmap(game->backBuffer);
        game->view = create_sub_bitmap(game->backBuffer, 0, 0, 640, 400);
        game->overlay = create_bitmap(640, 400);
        game->panelImage = solidBitmap(640, 85, PANEL_COLOUR);
        game->minimap = solidBitmap(MINIMAP_WIDTH, MINIMAP_HEIGHT, MINIMAP_COLOUR);
        game->player.sprite = solidBitmap(384, 640, PLAYER_COLOUR);
        // World and screen coincide.
        game->viewCentreX = 320;
        game->viewCentreY = 240;
        game->cameraX = 320;
        game->cameraY = 240;
        game->player.x = -100;  // out of sight unless a test places it
        game->player.y = -100;
        savedScreen = screen;
        fakeScreen = create_bitmap(640, 480);
        clear_bitmap(fakeScreen);
        screen = fakeScreen;
    }

    void TearDown() override
    {
        screen = savedScreen;
        destroy_bitmap(fakeScreen);
        game->messageBox.release();
        fixture::releaseTiles(*game);
        destroy_bitmap(game->view);
        destroy_bitmap(game->backBuffer);
        destroy_bitmap(game->overlay);
        destroy_bitmap(game->panelImage);
        destroy_bitmap(game->minimap);
        destroy_bitmap(game->player.sprite);
        for (Npc* npc : npcRecords) {
            destroy_bitmap(npc->sprite);
            delete npc;
        }
        for (Block* block : blockRecords) {
            destroy_bitmap(block->image);
            delete block;
        }
        for (ListNode* node : nodes) {
            delete node;
        }
        // The game goes with nothing left to free.
        game->view = game->backBuffer = game->overlay = game->panelImage = game->minimap = nullptr;
        game->player.sprite = nullptr;
        game->npcs = game->blocks = nullptr;
    }

    static void append(ListNode*& list, ListNode* node)
    {
        ListNode** end = &list;
        while (*end != nullptr) {
            end = &(*end)->link;
        }
        *end = node;
    }

    ListNode* node(void* data)
    {
        nodes.push_back(new ListNode{0, nullptr, data, nullptr});
        return nodes.back();
    }

    // An Npc of one solid colour whose frame's bottom-right corner is (x, y).
    Npc* addNpc(int x, int y, int colour)
    {
        Npc* npc = new Npc();
        npc->x = x;
        npc->y = y;
        npc->sprite = solidBitmap(256, 640, colour);
        npcRecords.push_back(npc);
        append(game->npcs, node(npc));
        return npc;
    }

    Block* addBlock(int x, int y, int colour)
    {
        Block* block = new Block();
        block->x = x;
        block->y = y;
        block->image = solidBitmap(32, 32, colour);
        blockRecords.push_back(block);
        append(game->blocks, node(block));
        return block;
    }

    void placePlayer(int x, int y)
    {
        game->player.x = x;
        game->player.y = y;
    }

    int shown(int x, int y) { return getpixel(screen, x, y); }
};

TEST_F(Frame, CharactersAreDrawnByDepthWithThePlayerOverAnEqualNpc)
{
    // Everyone stands in the same column; each case names the colour seen at
    // a few rows, as rows of the characters' y. Frames span the 64 rows
    // above their soles.
    const int npcA = colourValue(200, 0, 0);
    const int npcB = colourValue(0, 0, 200);
    struct Case {
        const char* name;
        int playerY;
        std::vector<int> npcYs;  // list order, sorted by y as the Npc pass leaves it
        std::vector<std::pair<int, int>> rowColour;
    };
    const std::vector<Case> cases = {
        {"no npcs", 200, {}, {{150, PLAYER_COLOUR}}},
        {"equal y: npc first, player over it", 200, {200}, {{150, PLAYER_COLOUR}}},
        {"player one row higher", 199, {200}, {{150, npcA}}},
        {"player one row lower", 201, {200}, {{150, PLAYER_COLOUR}}},
        {"first npc already lower", 200, {210, 230}, {{160, npcA}, {199, npcB}}},
        {"player between two npcs", 200, {190, 210},
         {{140, PLAYER_COLOUR}, {150, npcB}, {199, npcB}, {130, npcA}}},
        {"all npcs above or level", 200, {150, 200}, {{140, PLAYER_COLOUR}, {190, PLAYER_COLOUR}, {100, npcA}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        npcRecords.clear();
        blockRecords.clear();
        nodes.clear();
        SetUp();
        placePlayer(332, c.playerY);
        for (size_t i = 0; i < c.npcYs.size(); i++) {
            addNpc(332, c.npcYs[i], i == 0 ? npcA : npcB);
        }
        game->drawFrame();
        // The pictures stand on their cells' lower edges, half a cell
        // below their y.
        for (auto [row, colour] : c.rowColour) {
            EXPECT_EQ(shown(310, characterSoleY(row)), colour) << "row " << row;
        }
    }
}

// A character stands on the cell of the point (x - 16, y): wherever it is
// inside that cell, the bottom row of its frame, where the feet are, is row
// y, inside the same cell, and the frame is 64 rows tall.
TEST_F(Frame, FeetStandInTheCharactersOwnCell)
{
    const int npcColour = colourValue(200, 0, 0);
    Npc* npc = addNpc(-100, -100, npcColour);
    // The lowest and highest screen rows of a colour in one column.
    auto rowsOf = [this](int column, int colour, int& top, int& bottom) {
        top = -1;
        bottom = -1;
        for (int row = 0; row < 400; row++) {
            if (shown(column, row) == colour) {
                top = top < 0 ? row : top;
                bottom = row;
            }
        }
    };
    for (int y = 6 * 32; y < 7 * 32; y++) {
        SCOPED_TRACE(y);
        placePlayer(132, y);
        npc->x = 332;
        npc->y = y;
        game->drawFrame();
        int top = 0;
        int bottom = 0;
        rowsOf(132 - 16, PLAYER_COLOUR, top, bottom);
        EXPECT_EQ(bottom, characterSoleY(y));
        EXPECT_EQ(bottom - top + 1, 64);
        if (y == characterYOn(Cell{3, 6})) {
            EXPECT_EQ(bottom, 7 * 32 - 1) << "resting, the soles are on the lower edge of its own row";
        }
        rowsOf(332 - 16, npcColour, top, bottom);
        EXPECT_EQ(bottom, characterSoleY(y));
        EXPECT_EQ(bottom - top + 1, 64);
    }
}

TEST_F(Frame, LayersStackFromGroundToMessageBox)
{
    // Ground: a lone prop tile at cell (2, 2); a tall tree at cell (10, 6)
    // with its boughs at (320, 160) and top at (320, 128) on the overlay.
    game->map[2][2] = 37;
    game->map[10][6] = 4;
    // A second tree whose upper parts fall where the message box opens.
    game->map[5][12] = 4;
    // A block under the player, another one alone.
    addBlock(100, 100, BLOCK_COLOUR);
    Block* lone = addBlock(400, 100, BLOCK_COLOUR);
    rectfill(lone->image, 0, 0, 7, 7, MAGENTA);
    placePlayer(132, 149);
    // An Npc standing in the tree's two upper cells: its picture on rows
    // 128 to 191.
    const int npcColour = colourValue(200, 0, 0);
    Npc* inTree = addNpc(352, 176, npcColour);
    rectfill(inTree->sprite, 0, 0, 7, 7, MAGENTA);
    // An Npc down where the message box opens.
    addNpc(600, 390, npcColour);
    game->messageBox.createDefault();

    game->drawFrame();

    EXPECT_TRUE(fixture::showsMarker(screen, 64, 64, 37));
    EXPECT_EQ(shown(64, 64), 0) << "the view is cleared around the tiles";
    EXPECT_EQ(shown(110, 110), PLAYER_COLOUR) << "blocks lie under characters";
    EXPECT_EQ(shown(410, 110), BLOCK_COLOUR);
    EXPECT_EQ(getpixel(game->backBuffer, 401, 101), 0) << "a block's MAGENTA is left out";
    // The tree's upper parts cover the Npc where they are opaque.
    EXPECT_TRUE(fixture::showsMarker(screen, 320, 160, 19));
    EXPECT_TRUE(fixture::showsMarker(screen, 320, 128, 9));
    EXPECT_EQ(shown(320 + fixture::LAYER_X, 128 + fixture::LAYER_Y), fixture::tileColour(9));
    EXPECT_EQ(shown(340, 140), npcColour) << "the overlay's MAGENTA is left out";
    EXPECT_EQ(getpixel(game->backBuffer, 321, 128), 0) << "a sprite's MAGENTA is left out";
    // The message box covers the Npc in view rows 300..399.
    EXPECT_EQ(shown(590, 350), CORNFLOWER_BLUE);
    EXPECT_EQ(shown(590, 300), WHITE);
    EXPECT_EQ(shown(160 + fixture::LAYER_X, 320 + fixture::LAYER_Y), CORNFLOWER_BLUE) << "the box covers the overlay";
}

TEST_F(Frame, PanelAndMinimapFillTheRowsBelowTheView)
{
    // A minimap as large as the slot fills it: screen (492, 406) to
    // (587, 471), inside the 80 rows below the view.
    game->drawFrame();
    EXPECT_EQ(shown(492, 406), MINIMAP_COLOUR);
    EXPECT_EQ(shown(587, 471), MINIMAP_COLOUR);
    EXPECT_EQ(shown(491, 406), PANEL_COLOUR);
    EXPECT_EQ(shown(588, 406), PANEL_COLOUR);
    EXPECT_EQ(shown(492, 405), PANEL_COLOUR);
    EXPECT_EQ(shown(587, 472), PANEL_COLOUR);
    EXPECT_EQ(shown(0, 400), PANEL_COLOUR);
    EXPECT_EQ(shown(639, 479), PANEL_COLOUR);
    EXPECT_EQ(shown(320, 399), 0);
    // The minimap is written into the panel picture itself.
    EXPECT_EQ(getpixel(game->panelImage, 492, 6), MINIMAP_COLOUR);
}

// The panel is composed with its minimap once and copied after that; a new
// minimap shows once it is built. A panel with a transparent pixel still
// leaves what the rows below the view held there, as a masked copy did.
TEST_F(Frame, PanelIsComposedOnceUntilANewMinimap)
{
    // The middle of the panel's minimap slot lies inside any minimap.
    const int middleX = MINIMAP_X + MINIMAP_WIDTH / 2;
    const int middleY = PANEL_Y + MINIMAP_Y + MINIMAP_HEIGHT / 2;
    game->drawFrame();
    const int newColour = colourValue(10, 200, 30);
    clear_to_color(game->minimap, newColour);
    game->drawFrame();
    EXPECT_EQ(shown(middleX, middleY), MINIMAP_COLOUR);  // composed already
    game->panelComposed = false;                         // what building a minimap does
    game->drawFrame();
    EXPECT_EQ(shown(middleX, middleY), newColour);

    putpixel(game->panelImage, 10, 10, bitmap_mask_color(game->panelImage));
    putpixel(game->backBuffer, 10, 410, newColour);
    game->panelComposed = false;
    game->drawFrame();
    EXPECT_EQ(shown(10, 410), newColour);
    EXPECT_EQ(shown(11, 410), PANEL_COLOUR);
}

TEST_F(Frame, EachFrameStartsFromAnEmptyViewAndOverlay)
{
    game->map[10][6] = 4;
    Block* block = addBlock(100, 100, BLOCK_COLOUR);
    game->drawFrame();
    block->x = 200;
    game->map[10][6] = -1;
    game->drawFrame();
    EXPECT_EQ(shown(110, 110), 0);
    EXPECT_EQ(shown(210, 110), BLOCK_COLOUR);
    EXPECT_FALSE(fixture::showsMarker(screen, 320, 128, 9)) << "the felled tree's top is gone";
}

TEST_F(Frame, DrawingLeavesThePlayersAnimationAlone)
{
    // Drawing only draws: the animation step runs in the game loop's pass,
    // so however often a picture is drawn the elf's frame is the one its
    // animation chose. A sheet whose 32 x 64 frames each have their own
    // colour, and a frame the animation would change at once if it ran.
    auto frameColour = [](int frameX, int frameY) { return colourValue(0, 10 + frameX / 32 * 25, 10 + frameY / 64 * 20); };
    for (int x = 0; x < 256; x += 32) {
        for (int y = 0; y < 640; y += 64) {
            rectfill(game->player.sprite, x, y, x + 31, y + 63, frameColour(x, y));
        }
    }
    game->player.frameX = 224;
    game->player.frameY = 576;
    game->player.direction = NONE;
    msClock = 100000;
    placePlayer(332, 200);
    game->drawFrame();
    game->drawFrame();
    EXPECT_EQ(game->player.frameX, 224);
    EXPECT_EQ(game->player.frameY, 576);
    EXPECT_EQ(shown(310, 165), frameColour(224, 576));
}

TEST_F(Frame, MessageBoxIsDrawnOnlyWhileItExists)
{
    placePlayer(332, 380);
    game->drawFrame();
    EXPECT_EQ(shown(310, 350), PLAYER_COLOUR);
    game->messageBox.create(300, 320, 40, 40);
    game->drawFrame();
    EXPECT_EQ(shown(310, 350), CORNFLOWER_BLUE);
    game->messageBox.release();
    game->drawFrame();
    EXPECT_EQ(shown(310, 350), PLAYER_COLOUR);
}

TEST_F(Frame, TheElfBlinksOnTheMinimapInTwoColoursWhichItselfStaysUnchanged)
{
    // A 40 x 20 map fills the slot's 96 columns and 48 of its rows, 2.4
    // pixels a cell, centred at screen (492, 415). The elf in cell (30, 5)
    // shows around minimap pixel (73, 13), screen (565, 428).
    game->mapWidth = 40;
    game->mapHeight = 20;
    destroy_bitmap(game->minimap);
    game->minimap = solidBitmap(96, 48, MINIMAP_COLOUR);
    placePlayer(30 * 32 + 20, 5 * 32 + 10);
    struct Case {
        int clock;
        bool shown;
    };
    // It never vanishes: red and yellow by turns, in a dark rim.
    for (const Case& c : {Case{0, true}, Case{299, true}, Case{300, false}, Case{650, true}, Case{1000, false}}) {
        SCOPED_TRACE(c.clock);
        msClock = c.clock;
        game->drawFrame();
        EXPECT_EQ(shown(565, 428), c.shown ? RED : YELLOW);
        EXPECT_EQ(shown(567, 430), BLACK) << "its dark rim";
        EXPECT_EQ(shown(569, 428), MINIMAP_COLOUR);
        for (int y = 0; y < 48; y++) {
            for (int x = 0; x < 96; x++) {
                ASSERT_EQ(getpixel(game->minimap, x, y), MINIMAP_COLOUR) << x << "," << y;
            }
        }
    }
}

// The whole map shows inside the 80 panel rows of the 480-row screen, in the
// map's own proportions, and the elf's marker shows wherever the elf is: here
// in the map's last row and last column, whose cells are white.
TEST_F(Frame, TheMinimapShowsTheWholeMapInProportionAndTheElfInItsLastCell)
{
    struct Case {
        int columns;
        int rows;
    };
    const Case cases[] = {{64, 48}, {39, 30}, {100, 100}, {100, 10}, {10, 100}, {1, 1}};
    msClock = 0;  // the marker is lit
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + " x " + std::to_string(c.rows));
        for (int column = 0; column < MAP_COLUMNS; column++) {
            for (int row = 0; row < MAP_ROWS; row++) {
                bool inMap = column < c.columns && row < c.rows;
                bool edge = column == c.columns - 1 || row == c.rows - 1;
                game->map[column][row] = !inMap ? -1 : edge ? 3 : 1;
            }
        }
        game->mapWidth = c.columns;
        game->mapHeight = c.rows;
        game->buildMinimap();
        // A fresh panel, as each level load brings.
        clear_to_color(game->panelImage, PANEL_COLOUR);
        placePlayer((c.columns - 1) * 32 + 32, (c.rows - 1) * 32 + 16);
        game->cameraX = game->player.x;
        game->cameraY = game->player.y;
        game->drawFrame();

        // Where the minimap's own colours show on the screen.
        int left = 640, right = -1, top = 480, bottom = -1;
        int redLeft = 640, redTop = 480;
        for (int y = 400; y < 480; y++) {
            for (int x = 400; x < 640; x++) {
                int colour = shown(x, y);
                if (colour == DARK_GREEN || colour == WHITE) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
                if (colour == RED) {
                    redLeft = std::min(redLeft, x);
                    redTop = std::min(redTop, y);
                }
            }
        }
        int width = right - left + 1;
        int height = bottom - top + 1;
        ASSERT_GT(width, 0) << "no minimap on the screen";
        EXPECT_EQ(game->minimap->w, width);
        EXPECT_EQ(game->minimap->h, height);
        EXPECT_GT(top, 400) << "inside the panel's frame";
        EXPECT_LT(bottom, 476);
        EXPECT_TRUE(width == MINIMAP_WIDTH || height == MINIMAP_HEIGHT) << "as large as the slot allows";
        EXPECT_LE(std::abs(width * c.rows - height * c.columns), std::max(c.columns, c.rows))
            << "in the map's proportions, to the pixel";
        // The last row and column are there, white, at the bottom and right.
        EXPECT_EQ(shown(right, top), WHITE);
        EXPECT_EQ(shown(left, bottom), WHITE);
        // The marker: its red middle in the last cell's corner of the map.
        ASSERT_LT(redLeft, 640) << "no marker for the elf in the last row and column";
        EXPECT_GE(redLeft + 1, right - (width + c.columns - 1) / c.columns);
        EXPECT_GE(redTop + 1, bottom - (height + c.rows - 1) / c.rows);
    }
}

// The blocks, which move, show on the minimap in a colour of their own where
// they stand now; the minimap's own picture keeps the ground.
TEST_F(Frame, TheMinimapShowsTheBlocksWhereTheyStand)
{
    // 48 x 33 cells: 2 x 2 pixels a cell, the slot's corner at screen
    // (492, 406).
    game->mapWidth = 48;
    game->mapHeight = 33;
    destroy_bitmap(game->minimap);
    game->minimap = solidBitmap(96, 66, MINIMAP_COLOUR);
    placePlayer(40 * 32 + 32, 30 * 32 + 16);
    Block* block = addBlock(10 * 32, 5 * 32, BLOCK_COLOUR);
    game->drawFrame();
    EXPECT_EQ(shown(492 + 21, 406 + 11), CYAN) << "the block in cell (10, 5)";
    block->x = 20 * 32;
    game->drawFrame();
    EXPECT_EQ(shown(492 + 21, 406 + 11), MINIMAP_COLOUR) << "gone from where it was";
    EXPECT_EQ(shown(492 + 41, 406 + 11), CYAN) << "shown where it stands now";
}

TEST_F(Frame, ASnowballFliesFromTheArcherToTheElfOverEverything)
{
    // The sheet's snowball square in its own colour; a tall tree's top on
    // the overlay where the ball passes.
    const int BALL = colourValue(250, 250, 255);
    rectfill(game->player.sprite, 352, 0, 367, 15, BALL);
    msClock = 1000;
    game->snowball.flying = true;
    game->snowball.fromX = 100;
    game->snowball.fromY = 200;
    game->snowball.toX = 500;
    game->snowball.toY = 200;
    game->snowball.thrownAt = 1000;
    game->snowball.flightTime = 1000;
    placePlayer(516, 240);
    struct Case {
        int elapsed;
        int x;
        int y;  // the ball's middle: a low arc, 40 pixels high at half way
    };
    for (const Case& c : {Case{0, 100, 200}, Case{500, 300, 160}, Case{1000, 500, 200}}) {
        SCOPED_TRACE(c.elapsed);
        msClock = 1000 + c.elapsed;
        game->drawFrame();
        EXPECT_EQ(shown(c.x, c.y), BALL);
        EXPECT_EQ(shown(c.x - 7, c.y - 7), BALL);
        EXPECT_NE(shown(c.x - 9, c.y), BALL);
    }
    game->snowball.flying = false;
    game->drawFrame();
    EXPECT_NE(shown(500, 200), BALL);
}

TEST(FrameAtSixteenBits, NothingCoversTheElfButWhatIsThere)
{
    // After the title's 16-bit choice every bitmap of the frame is 16-bit;
    // no layer drawn over the characters may cover them with a fill of the
    // wrong depth's mask colour.
    set_color_depth(16);
    Game game;
    game.backBuffer = create_bitmap(640, 480);
    game.view = create_sub_bitmap(game.backBuffer, 0, 0, 640, 400);
    game.overlay = create_bitmap(640, 400);
    const int elf = makecol16(0, 180, 0);
    game.panelImage = solidBitmap(640, 85, makecol16(120, 80, 40));
    game.minimap = solidBitmap(80, 80, makecol16(0, 100, 0));
    game.player.sprite = solidBitmap(256, 640, elf);
    game.player.x = 332;
    game.player.y = 200;
    game.viewCentreX = game.cameraX = 320;
    game.viewCentreY = game.cameraY = 240;
    BITMAP* savedScreen = screen;
    screen = create_bitmap(640, 480);
    clear_bitmap(screen);

    game.drawFrame();
    EXPECT_EQ(getpixel(screen, 310, 165), elf);
    EXPECT_EQ(getpixel(screen, 10, 10), 0);

    destroy_bitmap(screen);
    screen = savedScreen;
    destroy_bitmap(game.view);
    for (BITMAP* bitmap : {game.backBuffer, game.overlay, game.panelImage, game.minimap, game.player.sprite}) {
        destroy_bitmap(bitmap);
    }
    game.view = game.backBuffer = game.overlay = game.panelImage = game.minimap = game.player.sprite = nullptr;
    set_color_depth(24);
}

} // namespace
