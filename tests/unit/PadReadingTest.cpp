// A pad as the library's Linux driver fills joy[] for it: which axes walk,
// the rest a pad is opened in, and where each family has its buttons.
#include <gtest/gtest.h>

#include <allegro.h>
#include <initializer_list>

#include "support/PadLayout.h"
#include "support/PadReading.h"

namespace {

// The common pads' eight axes (left stick X Y, left trigger, right stick X
// Y, right trigger, cross X Y) as the driver pairs them into sticks: (0 1)
// (2 3) (4 5) (6 7). Each axis is -1, 0 or 1, as its d1 / d2 flags say.
struct Axes {
    int leftX = 0, leftY = 0;
    int leftTrigger = -1;
    int rightX = 0, rightY = 0;
    int rightTrigger = -1;
    int crossX = 0, crossY = 0;
};

void setAxis(JOYSTICK_AXIS_INFO& axis, int where)
{
    axis.d1 = where < 0;
    axis.d2 = where > 0;
    axis.pos = where * 127;
}

JOYSTICK_INFO padWith(const Axes& axes, std::initializer_list<int> pressed = {}, int buttons = 13)
{
    JOYSTICK_INFO pad = {};
    pad.num_sticks = 4;
    pad.num_buttons = buttons;
    const int values[8] = {axes.leftX,  axes.leftY,        axes.leftTrigger, axes.rightX,
                           axes.rightY, axes.rightTrigger, axes.crossX,      axes.crossY};
    for (int a = 0; a < 8; a++) {
        pad.stick[a / 2].num_axis = 2;
        setAxis(pad.stick[a / 2].axis[a % 2], values[a]);
    }
    for (int b : pressed) {
        pad.button[b].b = 1;
    }
    return pad;
}

Axes resting() { return Axes(); }

} // namespace

TEST(PadLayoutTest, TheDriversNameTellsTheFamily)
{
    struct Case {
        const char* name;
        PadFamily family;
    };
    const Case cases[] = {
        {"Microsoft X-Box 360 pad", PadFamily::XBOX},
        {"Microsoft X-Box One pad", PadFamily::XBOX},
        {"Xbox Wireless Controller", PadFamily::XBOX},
        {"Logitech Gamepad F310", PadFamily::XBOX},
        {"8BitDo Pro 2 Wireless Controller", PadFamily::XBOX},
        {"", PadFamily::XBOX},
        {"Sony PLAYSTATION(R)3 Controller", PadFamily::PLAYSTATION},
        {"Sony Computer Entertainment Wireless Controller", PadFamily::PLAYSTATION},
        {"Sony Interactive Entertainment Wireless Controller", PadFamily::PLAYSTATION},
        {"Wireless Controller", PadFamily::PLAYSTATION},
        {"Sony Interactive Entertainment DualSense Wireless Controller", PadFamily::PLAYSTATION},
        {"DualSense Wireless Controller", PadFamily::PLAYSTATION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PadLayout layout = padLayoutNamed(c.name);
        EXPECT_EQ(layout.family, c.family);
        const PadLayout& wanted = c.family == PadFamily::XBOX ? XBOX_PAD : PLAYSTATION_PAD;
        EXPECT_EQ(layout.action, wanted.action);
        EXPECT_EQ(layout.start, wanted.start);
        EXPECT_EQ(layout.back, wanted.back);
    }
}

// Opened untouched, both triggers rest fully out (d1): neither is a
// direction, so the pad says nothing at all (it used to say up and left).
TEST(PadReadingTest, AnUntouchedPadSaysNothing)
{
    JOYSTICK_INFO pad = padWith(resting());
    PadSetup setup = padSetupAtRest(pad, XBOX_PAD);
    PadState state = padStateOf(pad, setup);
    EXPECT_EQ(state.x, 0);
    EXPECT_EQ(state.y, 0);
    EXPECT_EQ(state.buttons, 0);
}

TEST(PadReadingTest, OnlyTheLeftStickAndTheCrossWalk)
{
    struct Case {
        const char* what;
        Axes axes;
        int x;
        int y;
    };
    auto with = [](void (*change)(Axes&)) {
        Axes axes;
        change(axes);
        return axes;
    };
    const Case cases[] = {
        {"left stick left", with([](Axes& a) { a.leftX = -1; }), -1, 0},
        {"left stick right and down", with([](Axes& a) { a.leftX = 1; a.leftY = 1; }), 1, 1},
        {"left stick up", with([](Axes& a) { a.leftY = -1; }), 0, -1},
        {"cross right", with([](Axes& a) { a.crossX = 1; }), 1, 0},
        {"cross up", with([](Axes& a) { a.crossY = -1; }), 0, -1},
        {"the cross wins over the stick", with([](Axes& a) { a.leftX = -1; a.crossX = 1; }), 1, 0},
        {"right stick", with([](Axes& a) { a.rightX = -1; a.rightY = 1; }), 0, 0},
        {"triggers pulled all the way", with([](Axes& a) { a.leftTrigger = 1; a.rightTrigger = 1; }), 0, 0},
        {"triggers half way", with([](Axes& a) { a.leftTrigger = 0; a.rightTrigger = 0; }), 0, 0},
    };
    PadSetup setup = padSetupAtRest(padWith(resting()), XBOX_PAD);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PadState state = padStateOf(padWith(c.axes), setup);
        EXPECT_EQ(state.x, c.x);
        EXPECT_EQ(state.y, c.y);
    }
}

// A stick held over when the pad is opened cannot be told from a lever that
// rests there: that axis never walks, the stick's other axis and the cross
// still do.
TEST(PadReadingTest, AnAxisLeaningWhenOpenedNeverWalks)
{
    Axes held;
    held.leftX = 1;
    PadSetup setup = padSetupAtRest(padWith(held), XBOX_PAD);
    Axes now;
    now.leftX = -1;
    now.leftY = 1;
    PadState state = padStateOf(padWith(now), setup);
    EXPECT_EQ(state.x, 0);
    EXPECT_EQ(state.y, 1);
    now.crossX = -1;
    EXPECT_EQ(padStateOf(padWith(now), setup).x, -1);
}

// Pads with fewer axes: a cross alone is the first stick; six axes (left
// stick, right stick, cross) make the cross the third stick.
TEST(PadReadingTest, SmallerPadsWalkByTheirFirstAndLastSticks)
{
    JOYSTICK_INFO crossOnly = {};
    crossOnly.num_sticks = 1;
    crossOnly.num_buttons = 8;
    crossOnly.stick[0].num_axis = 2;
    PadSetup setup = padSetupAtRest(crossOnly, XBOX_PAD);
    setAxis(crossOnly.stick[0].axis[1], 1);
    EXPECT_EQ(padStateOf(crossOnly, setup).y, 1);

    JOYSTICK_INFO sixAxes = {};
    sixAxes.num_sticks = 3;
    for (int s = 0; s < 3; s++) {
        sixAxes.stick[s].num_axis = 2;
    }
    setup = padSetupAtRest(sixAxes, XBOX_PAD);
    setAxis(sixAxes.stick[1].axis[0], 1);
    EXPECT_EQ(padStateOf(sixAxes, setup).x, 0) << "the right stick";
    setAxis(sixAxes.stick[2].axis[0], -1);
    EXPECT_EQ(padStateOf(sixAxes, setup).x, -1) << "the cross";
}

TEST(PadReadingTest, EachFamilysButtonsWhereThePadPrintsThem)
{
    struct Case {
        const char* what;
        const PadLayout& layout;
        int buttons;  // the pad's count
        int pressed;
        int wanted;
    };
    const Case cases[] = {
        {"Xbox A", XBOX_PAD, 11, 0, PAD_ACTION},
        {"Xbox B", XBOX_PAD, 11, 1, 0},
        {"Xbox Back", XBOX_PAD, 11, 6, PAD_BACK},
        {"Xbox Start", XBOX_PAD, 11, 7, PAD_START},
        {"Xbox Guide", XBOX_PAD, 11, 8, 0},
        {"PlayStation Cross", PLAYSTATION_PAD, 13, 0, PAD_ACTION},
        {"PlayStation Square", PLAYSTATION_PAD, 13, 3, 0},
        {"PlayStation L2", PLAYSTATION_PAD, 13, 6, 0},
        {"PlayStation R2", PLAYSTATION_PAD, 13, 7, 0},
        {"PlayStation Share", PLAYSTATION_PAD, 13, 8, PAD_BACK},
        {"PlayStation Options", PLAYSTATION_PAD, 13, 9, PAD_START},
        {"PlayStation PS", PLAYSTATION_PAD, 13, 10, 0},
        {"a pad of eight buttons has no Options", PLAYSTATION_PAD, 8, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PadSetup setup = padSetupAtRest(padWith(resting(), {}, c.buttons), c.layout);
        JOYSTICK_INFO pad = padWith(resting(), {c.pressed}, c.buttons);
        EXPECT_EQ(padStateOf(pad, setup).buttons, c.wanted);
    }
}
