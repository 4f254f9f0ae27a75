// The main menu: hover highlighting, the redraw rule, clicks and Escape.
#include <allegro.h>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "ScratchPath.h"
#include "support/Display.h"
#include "game/Game.h"
#include "game/campaign/SavedProgress.h"
#include "game/screens/MainMenu.h"
#include "support/DepthColour.h"
#include "support/InputSeam.h"
#include "support/Pacing.h"
#include "support/NamedColour.h"
#include "support/ScreenSwitch.h"

namespace {

const int MARK = colourValue(0, 255, 0);

// Text top rows of the three labels.
const int NEW_GAME_Y = 400;
const int LOAD_GAME_Y = 420;
const int EXIT_Y = 440;
const int OPTIONS_Y = 460;

class MainMenu : public ::testing::Test {
protected:
    std::unique_ptr<Game> game;
    BITMAP* menu = nullptr;
    BITMAP* savedScreen = nullptr;
    BITMAP* fakeScreen = nullptr;
    int savedTextMode = -1;
    MenuState state;

    void SetUp() override
    {
        screenWidth = 640;
        screenHeight = 480;
        savedTextMode = text_mode(MAGENTA);
        game.reset(new Game());
        menu = create_bitmap(640, 480);
        clear_bitmap(menu);
        drawMenuLabels(menu, BLUE);
        savedScreen = screen;
        fakeScreen = create_bitmap(640, 480);
        clear_to_color(fakeScreen, MARK);
        screen = fakeScreen;
        clearInput();
    }

    void TearDown() override
    {
        clearInput();
        screen = savedScreen;
        destroy_bitmap(fakeScreen);
        destroy_bitmap(menu);
        text_mode(savedTextMode);
    }

    static void clearInput()
    {
        memset(const_cast<char*>(key), 0, KEY_MAX);
        mouse_x = 0;
        mouse_y = 0;
        mouse_b = 0;
    }

    static void pointAt(int x, int y, bool pressed = false)
    {
        mouse_x = x;
        mouse_y = y;
        mouse_b = pressed ? 1 : 0;
    }

    // How many pixels of a colour a label's text rows hold (x 315..390).
    static int count(BITMAP* bitmap, int labelY, int colour)
    {
        int n = 0;
        for (int y = labelY; y < labelY + 8; y++) {
            for (int x = 315; x < 391; x++) {
                n += getpixel(bitmap, x, y) == colour;
            }
        }
        return n;
    }

    // The colour a label's glyphs show in (BLUE, RED, DARK_RED or MARK).
    static int labelColour(BITMAP* bitmap, int labelY)
    {
        for (int colour : {BLUE, RED, DARK_RED, MARK}) {
            if (count(bitmap, labelY, colour) > 20) {
                return colour;
            }
        }
        return -1;
    }

    void expectLabels(BITMAP* bitmap, int newGame, int loadGame, int exit)
    {
        EXPECT_EQ(labelColour(bitmap, NEW_GAME_Y), newGame);
        EXPECT_EQ(labelColour(bitmap, LOAD_GAME_Y), loadGame);
        EXPECT_EQ(labelColour(bitmap, EXIT_Y), exit);
    }
};

TEST(MainMenuPicture, ThePictureFillsTheTopAndLeavesTheLabelsOnTheDark)
{
    const int SKY = colourValue(20, 30, 90);
    BITMAP* menu = create_bitmap(640, 480);
    clear_to_color(menu, BLACK);
    BITMAP* picture = create_bitmap(640, 480);
    clear_to_color(picture, SKY);
    paintMenuPicture(menu, picture);
    paintMenuPicture(menu, nullptr);  // no picture: nothing changes
    EXPECT_EQ(getpixel(menu, 0, 0), SKY);
    EXPECT_EQ(getpixel(menu, 639, 299), SKY);
    EXPECT_EQ(getpixel(menu, 320, 300), DARK_SLATE_BLUE);
    for (int y = 301; y < 480; y++) {
        for (int x = 0; x < 640; x++) {
            ASSERT_EQ(getpixel(menu, x, y), BLACK) << x << "," << y;
        }
    }
    destroy_bitmap(picture);
    destroy_bitmap(menu);
}

// The labels stand on black boxes, as dark as the rest of the menu, at both
// colour depths the game runs at; and once the menu is left the library's
// text background is the game's own again, MAGENTA of the current depth,
// which the message box relies on to stay see-through around its letters.
TEST(MainMenuPicture, LabelsAreBlueOnBlackAndTheGameTextBackgroundComesBack)
{
    for (int depth : {24, 16}) {
        SCOPED_TRACE(depth);
        set_color_depth(depth);
        screenWidth = 640;
        screenHeight = 480;
        int savedTextMode = text_mode(depthColour(MAGENTA));
        BITMAP* savedScreen = screen;
        screen = create_bitmap(640, 480);
        const int mark = depthColour(colourValue(0, 255, 0));
        clear_to_color(screen, mark);
        memset(const_cast<char*>(key), 0, KEY_MAX);
        key[KEY_ESC] = 1;  // one pass, then the menu is left
        mouse_x = 0;
        mouse_y = 0;
        mouse_b = 0;

        Game game;
        EXPECT_TRUE(game.mainMenu());

        // The first label is lit (the highlight the menu opens with).
        const int black = depthColour(BLACK);
        for (int labelY : {400, 420, 440}) {
            const int ink = depthColour(labelY == 400 ? RED : BLUE);
            int inked = 0;
            int others = 0;
            for (int y = labelY; y < labelY + 8; y++) {
                for (int x = 315; x < 391; x++) {
                    int pixel = getpixel(screen, x, y);
                    inked += pixel == ink;
                    others += pixel != ink && pixel != black;
                }
            }
            EXPECT_GT(inked, 40) << "label at " << labelY;
            EXPECT_EQ(others, 0) << "label at " << labelY << " shows what lay under its box";
        }
        EXPECT_EQ(getpixel(screen, 10, 470), black) << "the labels' part of the menu";

        int restored = text_mode(savedTextMode);
        EXPECT_EQ(restored, depthColour(MAGENTA)) << "the game's text background";

        key[KEY_ESC] = 0;
        destroy_bitmap(screen);
        screen = savedScreen;
        set_color_depth(24);
    }
}

TEST_F(MainMenu, TheLabelWhoseBandHoldsThePointerTurnsRed)
{
    struct Case {
        int y;
        int newGame, loadGame, exit;
        bool hovering;
    };
    const Case cases[] = {
        {391, RED, BLUE, BLUE, true},  {400, RED, BLUE, BLUE, true},  {409, RED, BLUE, BLUE, true},
        // Between the bands the highlight the menu opened with stays.
        {410, RED, BLUE, BLUE, false}, {411, BLUE, RED, BLUE, true}, {429, BLUE, RED, BLUE, true},
        {430, RED, BLUE, BLUE, false}, {431, BLUE, BLUE, RED, true}, {449, BLUE, BLUE, RED, true},
        {450, RED, BLUE, BLUE, false}, {390, RED, BLUE, BLUE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        state = MenuState();
        pointAt(350, c.y);
        menuPass(*game, menu, state);
        expectLabels(menu, c.newGame, c.loadGame, c.exit);
        expectLabels(screen, c.newGame, c.loadGame, c.exit);
        EXPECT_EQ(state.hovering, c.hovering);
        EXPECT_FALSE(state.chosen || state.leave);
    }
}

TEST_F(MainMenu, HoverIsOnlyInTheLabelColumn)
{
    for (int x : {310, 400, 200}) {
        SCOPED_TRACE(x);
        state = MenuState();
        pointAt(x, 420);
        menuPass(*game, menu, state);
        expectLabels(menu, RED, BLUE, BLUE);
    }
    pointAt(311, 420);
    menuPass(*game, menu, state);
    expectLabels(menu, BLUE, RED, BLUE);
}

TEST_F(MainMenu, ARestingPointerCausesNoRedraw)
{
    pointAt(350, 400);
    menuPass(*game, menu, state);
    ASSERT_TRUE(state.hovering);
    // Paint over the labels: a redraw would bring them back.
    rectfill(menu, 300, 395, 400, 450, MARK);
    menuPass(*game, menu, state);
    expectLabels(menu, MARK, MARK, MARK);

    // Leaving the column sideways redraws nothing either: the label stays.
    pointAt(450, 400);
    menuPass(*game, menu, state);
    expectLabels(menu, MARK, MARK, MARK);

    // Moving inside the column redraws.
    pointAt(350, 401);
    menuPass(*game, menu, state);
    expectLabels(menu, RED, BLUE, BLUE);

    // Resting inside the column but outside every band redraws every pass.
    pointAt(350, 410);
    menuPass(*game, menu, state);
    rectfill(menu, 300, 395, 400, 450, MARK);
    menuPass(*game, menu, state);
    expectLabels(menu, BLUE, BLUE, BLUE);
}

TEST_F(MainMenu, AClickChoosesTheLabelWhoseBandHoldsThePointer)
{
    struct Case {
        int x, y;
        bool chosen, leave;
        int newGame, loadGame, exit;
    };
    const Case cases[] = {
        {350, 400, true, false, DARK_RED, BLUE, BLUE},
        {50, 400, true, false, DARK_RED, BLUE, BLUE},  // anywhere across the row
        {600, 425, true, false, BLUE, DARK_RED, BLUE},
        {350, 445, false, true, BLUE, BLUE, DARK_RED},
        {350, 410, false, false, RED, BLUE, BLUE},
        {350, 430, false, false, RED, BLUE, BLUE},
        {50, 300, false, false, RED, BLUE, BLUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        state = MenuState();
        rectfill(menu, 300, 395, 400, 450, MARK);
        pointAt(c.x, c.y, true);
        menuPass(*game, menu, state);
        EXPECT_EQ(state.chosen, c.chosen);
        EXPECT_EQ(state.leave, c.leave);
        expectLabels(screen, c.newGame, c.loadGame, c.exit);
    }
}

TEST_F(MainMenu, NewGameAndLoadGameLeadToAGameExitAndEscapeLeave)
{
    struct Case {
        int y;
        bool pressed;
        bool escape;
        bool result;
        int newGame;
    };
    const Case cases[] = {
        {400, true, false, false, DARK_RED},
        {420, true, false, false, BLUE},
        {440, true, false, true, BLUE},
        {400, true, true, true, DARK_RED},  // the click's action runs, Escape still leaves
        {0, false, true, true, RED},        // Escape at entry: one pass, then leave
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << (c.escape ? " with Escape" : ""));
        clear_to_color(screen, MARK);
        pointAt(350, c.y, c.pressed);
        key[KEY_ESC] = c.escape ? 1 : 0;
        EXPECT_EQ(game->mainMenu(), c.result);
        EXPECT_EQ(labelColour(screen, NEW_GAME_Y), c.newGame);
        EXPECT_EQ(getpixel(screen, 10, 470), 0) << "the labels' part of the menu is black";
        EXPECT_NE(getpixel(screen, 10, 10), MARK) << "the menu's picture covers the top";
    }
}

} // namespace

namespace {

// A key pressed for one pass and let go in the next.
void tap(Game& game, BITMAP* menu, MenuState& state, int k)
{
    key[k] = 1;
    menuPass(game, menu, state);
    key[k] = 0;
    menuPass(game, menu, state);
}

} // namespace

TEST_F(MainMenu, UpAndDownMoveTheHighlightAndEnterPicksIt)
{
    struct Case {
        const char* what;
        std::vector<int> keys;   // tapped in turn, the last one picks
        int highlight;           // after the taps
        bool chosen, leave, options;
    };
    const Case cases[] = {
        {"Enter alone picks the first label", {KEY_ENTER}, 0, true, false, false},
        {"Down: Load Game", {KEY_DOWN, KEY_ENTER}, 1, true, false, false},
        {"Up from the top goes round to Options", {KEY_UP, KEY_ENTER}, 3, false, false, true},
        {"Down three times: Options, not Exit", {KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_ENTER}, 3, false, false, true},
        {"Down, Down: Exit", {KEY_DOWN, KEY_DOWN, KEY_SPACE}, 2, false, true, false},
        {"round past the bottom", {KEY_UP, KEY_DOWN, KEY_ENTER_PAD}, 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state = MenuState();
        clearInput();
        menuPass(*game, menu, state);  // nothing held at the start
        for (int k : c.keys) {
            tap(*game, menu, state, k);
        }
        EXPECT_EQ(state.highlight, c.highlight);
        EXPECT_EQ(state.chosen, c.chosen);
        EXPECT_EQ(state.leave, c.leave);
        EXPECT_EQ(state.openOptions, c.options);
    }
}

// The menu opens with its first label lit, or "Load Game" when there is a
// save to load, and shows it on the screen at once; a key that moves the
// highlight shows with the next picture, the pointer resting.
TEST_F(MainMenu, TheHighlightShowsOnTheScreenFromTheStartAndAfterEveryKey)
{
    const std::string save = scratchPath("menu-progress");
    std::string error;
    ASSERT_TRUE(writeSavedLevel(save, "level2.txt", error)) << error;
    struct Case {
        const char* what;
        std::string progress;
        int newGame, loadGame;
    };
    const Case cases[] = {
        {"no save", "", RED, BLUE},
        {"a save to load", save, BLUE, RED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setProgressFile(c.progress);
        clear_to_color(screen, MARK);
        state = MenuState();
        clearInput();
        pointAt(600, 200);
        // Passes for one picture interval, the pointer resting (the loop
        // would present only for a move of the pointer).
        auto aPictureOfPasses = [&] {
            for (int pass = 0; pass < PICTURE_INTERVAL_MS; pass++) {
                menuPass(*game, menu, state, false);
                finishPass();
            }
        };
        aPictureOfPasses();
        expectLabels(screen, c.newGame, c.loadGame, BLUE);
        // Down: the screen shows it by the next due picture.
        key[KEY_DOWN] = 1;
        aPictureOfPasses();
        EXPECT_EQ(labelColour(screen, c.progress.empty() ? LOAD_GAME_Y : EXIT_Y), RED);
        key[KEY_DOWN] = 0;
    }
    setProgressFile("");
    remove(save.c_str());
}

// A recording notes the save the menu opened on, so its replay opens the
// menu on "Load Game" too, on a machine with no save at all.
TEST_F(MainMenu, AReplayOpensTheMenuAsItsRecordingDid)
{
    const std::string save = scratchPath("replay-progress");
    const std::string recording = scratchPath("menu.rec");
    std::string error;
    ASSERT_TRUE(writeSavedLevel(save, "level2.txt", error)) << error;
    setProgressFile(save);
    ASSERT_TRUE(startRecording(recording.c_str(), error)) << error;
    EXPECT_TRUE(game->saveToLoad());
    stopInput();
    setProgressFile("");
    EXPECT_FALSE(game->saveToLoad()) << "no save here";

    ASSERT_TRUE(startReplay(recording.c_str(), error)) << error;
    inputPass();
    menuPass(*game, menu, state);
    EXPECT_EQ(state.highlight, 1) << "Load Game, as when it was recorded";
    stopInput();
    clearInput();
    remove(save.c_str());
    remove(recording.c_str());
}

// Back from Options the click on "Back", in the row where the menu has
// "Options", is still down: it must not open Options again.
TEST_F(MainMenu, TheClickThatLeftOptionsDoesNotOpenThemAgain)
{
    menuPass(*game, menu, state);
    pointAt(350, OPTIONS_Y, true);
    menuPass(*game, menu, state);
    ASSERT_TRUE(state.openOptions);
    backFromOptions(menu, state);
    for (int i = 0; i < 5; i++) {
        menuPass(*game, menu, state);
    }
    EXPECT_FALSE(state.openOptions);
    pointAt(350, OPTIONS_Y, false);
    menuPass(*game, menu, state);
    pointAt(350, OPTIONS_Y, true);
    menuPass(*game, menu, state);
    EXPECT_TRUE(state.openOptions) << "a fresh click opens them";
}

// Alt+Enter switches the screen; its Enter picks nothing, however the keys
// are let go, and a plain Enter afterwards picks as always.
TEST_F(MainMenu, TheEnterOfAltEnterPicksNothing)
{
    forgetScreenSwitchKeys();
    auto pass = [&] {
        watchScreenSwitchKeys();  // as the input seam does
        menuPass(*game, menu, state);
    };
    pass();
    key[KEY_ALT] = 1;
    pass();
    key[KEY_ENTER] = 1;
    pass();
    key[KEY_ALT] = 0;  // Alt let go first: the Enter still held is Alt+Enter's
    pass();
    EXPECT_FALSE(state.chosen);
    EXPECT_FALSE(switchScreenIfAsked()) << "no display: the request is only taken";
    key[KEY_ENTER] = 0;
    pass();
    key[KEY_ENTER] = 1;
    pass();
    EXPECT_TRUE(state.chosen);
    forgetScreenSwitchKeys();
}

TEST_F(MainMenu, AKeyHeldWhenTheMenuOpensCountsOnlyOnceLetGo)
{
    // The title's Enter is still down, and so is Down.
    key[KEY_ENTER] = 1;
    key[KEY_DOWN] = 1;
    for (int i = 0; i < 5; i++) {
        menuPass(*game, menu, state);
    }
    EXPECT_EQ(state.highlight, 0);
    EXPECT_FALSE(state.chosen);
    clearInput();
    menuPass(*game, menu, state);
    tap(*game, menu, state, KEY_DOWN);
    tap(*game, menu, state, KEY_ENTER);
    EXPECT_TRUE(state.chosen);
}

TEST_F(MainMenu, TheHighlightShowsRedAndFollowsThePointer)
{
    menuPass(*game, menu, state);
    tap(*game, menu, state, KEY_DOWN);
    expectLabels(screen, BLUE, RED, BLUE);
    // The pointer comes onto "Exit": the highlight goes with it; the keys
    // then move it on from there, the pointer resting.
    pointAt(350, 440);
    menuPass(*game, menu, state);
    expectLabels(screen, BLUE, BLUE, RED);
    tap(*game, menu, state, KEY_DOWN);
    expectLabels(screen, BLUE, BLUE, BLUE);
    EXPECT_EQ(labelColour(screen, OPTIONS_Y), RED);
    // Moved off every label within the column: no highlight.
    pointAt(350, 470);
    menuPass(*game, menu, state);
    expectLabels(screen, BLUE, BLUE, BLUE);
    EXPECT_EQ(labelColour(screen, OPTIONS_Y), BLUE);
    EXPECT_EQ(state.highlight, -1);
}
