// Every key change the keyboard reports acts in a pass of its own, however
// short the press: the library's reports wait in the key queue until a pass
// takes them, one change of each key a pass; a recording holds each change
// at the pass that took it, and a replay of it gives every pass the same keys.
#include <gtest/gtest.h>

#include <allegro.h>
#include <cstdio>
#include <string>
#include <vector>

#include "ScratchPath.h"
#include "support/InputSeam.h"
#include "support/KeyQueue.h"
#include "support/Keyboard.h"
#include "support/Timing.h"

namespace {

const int RELEASE = 0x80;

// The library's keyboard thread: it writes key[] and then reports the change.
void libraryPress(int k)
{
    key[k] = -1;
    keyboard_lowlevel_callback(k);
}

void libraryRelease(int k)
{
    key[k] = 0;
    keyboard_lowlevel_callback(k | RELEASE);
}

std::string readWhole(const std::string& path)
{
    std::string text;
    FILE* file = fopen(path.c_str(), "r");
    if (file == nullptr) {
        return text;
    }
    char cBuffer[4096];
    size_t iRead;
    while ((iRead = fread(cBuffer, 1, sizeof cBuffer, file)) > 0) {
        text.append(cBuffer, iRead);
    }
    fclose(file);
    return text;
}

class KeyChanges : public testing::Test {
protected:
    void SetUp() override
    {
        clear();
        watchKeyboard();
    }
    void TearDown() override
    {
        stopInput();
        keyboard_lowlevel_callback = nullptr;
        clear();
    }
    static void clear()
    {
        dropKeyChanges();
        for (int k = 0; k < KEY_MAX; k++) {
            key[k] = 0;
        }
        settleKeys();
        msClock = 0;
        forgetKeyHits();
    }
    // key[k] as each of count passes saw it, after the library's reports.
    static std::vector<int> passesSee(int k, int count)
    {
        std::vector<int> seen;
        for (int i = 0; i < count; i++) {
            inputPass();
            seen.push_back(key[k] != 0 ? 1 : 0);
            finishPass();
        }
        return seen;
    }
};

} // namespace

TEST_F(KeyChanges, EachReportedChangeActsInAPassOfItsOwn)
{
    struct Case {
        const char* what;
        std::vector<int> reports;  // key numbers, RELEASE added for a release
        int watched;
        std::vector<int> seen;     // the watched key in each pass
    };
    const Case cases[] = {
        {"a tap within one pass", {KEY_ESC, KEY_ESC | RELEASE}, KEY_ESC, {1, 0, 0}},
        {"two taps within one pass", {KEY_P, KEY_P | RELEASE, KEY_P, KEY_P | RELEASE}, KEY_P, {1, 0, 1, 0, 0}},
        {"a key held: repeats change nothing", {KEY_LEFT, KEY_LEFT, KEY_LEFT}, KEY_LEFT, {1, 1}},
        // Changes act in the order they came: the Space after the Escape's
        // second change waits with it.
        {"a later key waits behind", {KEY_ESC, KEY_ESC | RELEASE, KEY_SPACE}, KEY_SPACE, {0, 1, 1}},
        {"a release of a key never pressed", {KEY_UP | RELEASE}, KEY_UP, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        for (int report : c.reports) {
            if (report & RELEASE) {
                libraryRelease(report & ~RELEASE);
            } else {
                libraryPress(report);
            }
        }
        // Until a pass takes them, the game's keys are the last pass's.
        EXPECT_EQ(key[c.watched], 0);
        EXPECT_EQ(passesSee(c.watched, static_cast<int>(c.seen.size())), c.seen);
        EXPECT_FALSE(keyChangesWaiting());
    }
}

TEST_F(KeyChanges, ATapIsRecordedAsThePassesSawItAndReplayedTheSame)
{
    std::string path = scratchPath("tap.rec");
    std::string error;
    ASSERT_TRUE(startRecording(path.c_str(), error)) << error;
    inputPass();                   // clock 0
    finishPass();
    libraryPress(KEY_ESC);         // Escape tapped between two passes,
    libraryRelease(KEY_ESC);       // and Space pressed and let go with it
    libraryPress(KEY_SPACE);
    libraryRelease(KEY_SPACE);
    std::vector<int> live = passesSee(KEY_ESC, 4);  // clocks 1 to 4
    stopInput();
    EXPECT_EQ(live, (std::vector<int>{1, 0, 0, 0}));
    // Space came after Escape's second change: it goes down with it.
    EXPECT_EQ(readWhole(path), "# holly-hollow recording 1\n"
                               "0 pointer 0 0 0\n"
                               "1 down ESC\n"
                               "2 up ESC\n"
                               "2 down SPACE\n"
                               "3 up SPACE\n"
                               "5 end\n");

    // The replay puts the same keys in the same passes.
    msClock = 0;
    ASSERT_TRUE(startReplay(path.c_str(), error)) << error;
    inputPass();
    finishPass();
    EXPECT_EQ(passesSee(KEY_ESC, 4), live);
}

TEST_F(KeyChanges, APressAndReleaseAtOneStampOfARecordingTakeTwoPasses)
{
    // As a game before this rule wrote a short Escape: both at one stamp.
    std::string path = scratchPath("one-stamp.rec");
    FILE* file = fopen(path.c_str(), "w");
    fputs("3 down ESC\n3 up ESC\n3 down RIGHT\n6 end\n", file);
    fclose(file);
    std::string error;
    ASSERT_TRUE(startReplay(path.c_str(), error)) << error;
    std::vector<int> escape;
    std::vector<int> right;
    for (int i = 0; i < 6; i++) {
        inputPass();
        escape.push_back(key[KEY_ESC] != 0);
        right.push_back(key[KEY_RIGHT] != 0);
        finishPass();
    }
    EXPECT_EQ(escape, (std::vector<int>{0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(right, (std::vector<int>{0, 0, 0, 0, 1, 1}));
}

TEST_F(KeyChanges, TheLibrarysOwnWriteIsPutBackUntilAPassTakesIt)
{
    inputPass();
    libraryPress(KEY_ESC);
    EXPECT_EQ(key[KEY_ESC], 0) << "a loop's test between passes sees the pass's keys";
    inputPass();
    EXPECT_NE(key[KEY_ESC], 0);
    libraryRelease(KEY_ESC);
    EXPECT_NE(key[KEY_ESC], 0) << "held for the pass that saw it down";
    inputPass();
    EXPECT_EQ(key[KEY_ESC], 0);
}

TEST_F(KeyChanges, ATapBetweenTwoLooksIsOneHit)
{
    inputPass();
    forgetKeyHits();
    EXPECT_FALSE(keyHit(KEY_SPACE));
    // Down in one pass and up in the next, both between two looks.
    libraryPress(KEY_SPACE);
    libraryRelease(KEY_SPACE);
    inputPass();
    inputPass();
    EXPECT_TRUE(keyHit(KEY_SPACE));
    EXPECT_FALSE(keyHit(KEY_SPACE));
    // A key held before forgetKeyHits gives no hit when let go.
    libraryPress(KEY_SPACE);
    inputPass();
    forgetKeyHits();
    libraryRelease(KEY_SPACE);
    inputPass();
    EXPECT_FALSE(keyHit(KEY_SPACE));
    // Enter counts a press seen only between looks.
    libraryPress(KEY_ENTER);
    inputPass();
    libraryRelease(KEY_ENTER);
    inputPass();
    EXPECT_TRUE(keyHit(KEY_ENTER));
    EXPECT_FALSE(keyHit(KEY_ENTER));
}
