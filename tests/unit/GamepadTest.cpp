// The gamepad through the input seam: the tests set the library's joy[] as
// a pad would. The stick walks like the arrows, the first button is Space,
// Start is Enter and Back is Escape, in the menu too; a recording writes
// the pad's changes as pad lines, and a replay holds the same keys again.
#include <gtest/gtest.h>

#include <allegro.h>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "ScratchPath.h"
#include "support/Display.h"
#include "game/Game.h"
#include "game/screens/MainMenu.h"
#include "support/Gamepad.h"
#include "support/InputSeam.h"
#include "support/RecordingFile.h"
#include "support/Timing.h"

namespace {

// Each test poses the pad by overwriting Allegro's global joystick state, runs inputPass and then
// looks at the global key[] array, so the pad is judged by the keys it holds down. The joystick
// state, key[] and msClock are shared by the whole process, which is why the fixture resets them
// around each of its tests. Recording and replay pair each inputPass with a finishPass, and the
// menu test runs menuPass after inputPass so that it sees the new keys. The last test needs no
// pad: it checks the text form of single recorded events.
struct Pad {
    int x;
    int y;
    std::initializer_list<int> buttons;
};

// A pose replaces the one before it completely. The sign of x or y picks the d1 or d2 flag and 0
// clears both: {1, -1} sets d2 on axis 0 and d1 on axis 1. Button numbers must stay below 8, as
// only buttons 0 to 7 are cleared for the next pose.
void setPad(const Pad& pad)
{
    num_joysticks = 1;
    JOYSTICK_INFO& info = joy[0];
    info.num_sticks = 1;
    info.num_buttons = 8;
    info.stick[0].num_axis = 2;
    JOYSTICK_AXIS_INFO* axis = info.stick[0].axis;
    axis[0].d1 = pad.x < 0;
    axis[0].d2 = pad.x > 0;
    axis[1].d1 = pad.y < 0;
    axis[1].d2 = pad.y > 0;
    for (int b = 0; b < info.num_buttons; b++) {
        info.button[b].b = 0;
    }
    for (int b : pad.buttons) {
        info.button[b].b = 1;
    }
}

class GamepadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Allegro declares key[] volatile, which memset does not accept, hence the cast.
        memset(const_cast<char*>(key), 0, KEY_MAX);
        msClock = 0;
        setPad({0, 0, {}});
    }
    void TearDown() override
    {
        // Reached after a failed ASSERT too, so a recording or replay cut short does not run on
        // into the next test.
        stopInput();
        setPad({0, 0, {}});
        // Must follow setPad, which sets the count back to 1.
        num_joysticks = 0;
        memset(const_cast<char*>(key), 0, KEY_MAX);
    }

    static int heldKeys()
    {
        int held = 0;
        for (int k = 1; k < KEY_MAX; k++) {
            held += key[k] != 0;
        }
        return held;
    }
};

} // namespace

TEST_F(GamepadTest, TheStickAndButtonsHoldTheirKeysAndLetGo)
{
    struct Case {
        const char* what;
        Pad pad;
        std::initializer_list<int> keys;
    };
    const Case cases[] = {
        {"left", {-1, 0, {}}, {KEY_LEFT}},
        {"right", {1, 0, {}}, {KEY_RIGHT}},
        {"up and right", {1, -1, {}}, {KEY_UP, KEY_RIGHT}},
        {"down", {0, 1, {}}, {KEY_DOWN}},
        {"first button", {0, 0, {PAD_ACTION_BUTTON}}, {KEY_SPACE}},
        {"Start", {0, 0, {PAD_START_BUTTON}}, {KEY_ENTER}},
        {"Back", {0, 0, {PAD_BACK_BUTTON}}, {KEY_ESC}},
        {"other buttons", {0, 0, {1, 2, 3}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setPad(c.pad);
        inputPass();
        for (int k : c.keys) {
            EXPECT_TRUE(key[k]) << k;
        }
        // The count catches keys held beyond those listed: up and right must give exactly 2.
        EXPECT_EQ(heldKeys(), static_cast<int>(c.keys.size()));
        setPad({0, 0, {}});
        inputPass();
        EXPECT_EQ(heldKeys(), 0);
    }
}

TEST_F(GamepadTest, AKeyTheKeyboardHoldsStaysHeldWhenThePadLetsGo)
{
    // Set directly, as if by the keyboard, so two sources hold the same key before the pad lets
    // go.
    key[KEY_RIGHT] = 1;
    setPad({1, 0, {}});
    inputPass();
    setPad({0, 0, {}});
    inputPass();
    EXPECT_TRUE(key[KEY_RIGHT]);
}

TEST_F(GamepadTest, APadRecordingReplaysTheSameKeys)
{
    std::string path = scratchPath("pad.rec");
    std::string error;
    ASSERT_TRUE(startRecording(path.c_str(), error)) << error;
    // Clock 0..9 nothing; 10 the stick right; 20 the first button too; 30
    // all let go.
    for (int clock = 0; clock < 40; clock++) {
        if (clock == 10) {
            setPad({1, 0, {}});
        } else if (clock == 20) {
            setPad({1, 0, {PAD_ACTION_BUTTON}});
        } else if (clock == 30) {
            setPad({0, 0, {}});
        }
        inputPass();
        finishPass();
    }
    stopInput();
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // Forty passes leave just three adjacent pad lines, one for each change; the last number holds
    // the buttons as bits, 1 for the first.
    EXPECT_NE(text.str().find("10 pad 1 0 0\n20 pad 1 0 1\n30 pad 0 0 0\n"), std::string::npos) << text.str();
    EXPECT_EQ(text.str().find(" down "), std::string::npos) << "the pad's keys are not written as keys";

    // With no pad attached and the clock back at 0, the keys can come only from the file, at their
    // recorded times.
    num_joysticks = 0;
    msClock = 0;
    ASSERT_TRUE(startReplay(path.c_str(), error)) << error;
    std::string seen;
    for (int clock = 0; clock < 35; clock++) {
        inputPass();
        // One letter a pass: R for right alone, B for right with Space. A change shows in the pass
        // of its own time, so index 10 is already R.
        seen += key[KEY_RIGHT] ? (key[KEY_SPACE] ? 'B' : 'R') : '.';
        finishPass();
    }
    EXPECT_EQ(seen, std::string(10, '.') + std::string(10, 'R') + std::string(10, 'B') + std::string(5, '.'));
}

TEST_F(GamepadTest, ThePadWorksTheMenu)
{
    screenWidth = 640;
    screenHeight = 480;
    std::unique_ptr<Game> game(new Game());
    BITMAP* menu = create_bitmap(640, 480);
    // The menu pass gets a memory bitmap as its screen, so no graphics mode is needed; the real
    // pointer is put back at the end.
    BITMAP* realScreen = screen;
    screen = create_bitmap(640, 480);
    MenuState state;
    // The menu opens on New Game: one step down is Load Game.
    const Pad steps[] = {{0, 0, {}}, {0, 1, {}}, {0, 0, {}}, {0, 0, {PAD_START_BUTTON}}};
    // The centred pose between the push down and Start releases KEY_DOWN, so the highlight moves
    // one step, from 0 to 1.
    for (const Pad& pad : steps) {
        setPad(pad);
        inputPass();
        menuPass(*game, menu, state);
    }
    EXPECT_TRUE(state.chosen);
    EXPECT_EQ(state.highlight, 1) << "Load Game";
    // Back leaves, as Escape does.
    MenuState again;
    setPad({0, 0, {PAD_BACK_BUTTON}});
    inputPass();
    menuPass(*game, menu, again);
    EXPECT_TRUE(again.leave);
    destroy_bitmap(screen);
    screen = realScreen;
    destroy_bitmap(menu);
}

// Axes take -1 to 1, the button bits reach 7 but not 8, a load number may not be negative, and
// missing or extra words are refused.
TEST(RecordingFileNewLines, PadPauseAndFocusLinesReadAndWriteBack)
{
    struct Case {
        const char* line;
        bool good;
    };
    const Case cases[] = {
        {"5 pad -1 1 7", true},   {"6 pause", true},         {"7 focus-lost", true},
        {"5 pad 2 0 0", false},   {"5 pad 0 -2 0", false},   {"5 pad 0 0 8", false},
        {"5 pad 0 0", false},     {"5 pad 0 0 1 x", false},  {"6 pause now", false},
        {"7 focus-lost x", false}, {"8 load 1", true},       {"8 load -1", false},
        {"8 load", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string path = scratchPath("line.rec");
        // The temporary stream closes at the end of this statement, so the line is on disk before
        // fopen.
        std::ofstream(path) << c.line << "\n";
        FILE* file = fopen(path.c_str(), "r");
        std::vector<InputEvent> events;
        std::string error;
        bool read = readRecording(file, "line.rec", events, error);
        fclose(file);
        EXPECT_EQ(read, c.good) << error;
        if (read) {
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(formatEvent(events[0]), std::string(c.line) + "\n");
        }
    }
}
