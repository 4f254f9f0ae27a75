// The pacing of the live game clock on a fake timer: it follows the timer,
// rests at a picture boundary while it is ahead, jumps when far behind, and
// after a pause takes up from where it stood.
#include <gtest/gtest.h>

#include <allegro.h>
#include <string>

#include "ScratchPath.h"
#include "support/InputSeam.h"
#include "support/Pacing.h"
#include "support/Timing.h"

namespace {

// The fake timer: it moves only when the test moves it or the game rests.
int fakeTimer = 0;
int restedMs = 0;

int fakeNow()
{
    return fakeTimer;
}

void fakeSetTo(int ms)
{
    fakeTimer = ms;
}

void fakeRest(int ms)
{
    restedMs += ms;
    fakeTimer += ms;
}

std::string readWhole(const std::string& path)
{
    std::string text;
    FILE* file = fopen(path.c_str(), "r");
    if (file == nullptr) {
        return text;
    }
    int c;
    while ((c = fgetc(file)) != EOF) {
        text += static_cast<char>(c);
    }
    fclose(file);
    return text;
}

class Pacing : public testing::Test {
protected:
    void SetUp() override
    {
        for (int k = 0; k < KEY_MAX; k++) {
            key[k] = 0;
        }
        fakeTimer = 0;
        restedMs = 0;
        msClock = 0;
        setPaceClock(PaceClock{fakeNow, fakeSetTo, fakeRest});
    }
    void TearDown() override
    {
        stopInput();
        stopFollowingTimer();
        setPaceClock(realPaceClock());
        msClock = 0;
    }

    static void passes(int count)
    {
        for (int i = 0; i < count; i++) {
            inputPass();
            finishPass();
        }
    }
};

} // namespace

TEST_F(Pacing, AfterAPauseTheClockTakesUpWhereItStoodNotWhereTheTimerRan)
{
    for (bool recording : {false, true}) {
        SCOPED_TRACE(recording ? "recording" : "live");
        std::string path = scratchPath("pacing-pause.rec");
        std::string error;
        if (recording) {
            ASSERT_TRUE(startRecording(path.c_str(), error)) << error;
        }
        msClock = 1000;
        followTimer();
        passes(5);
        fakeTimer = msClock;
        int pausedAt = msClock;
        notePause();
        // Five seconds paused: the timer runs on, the game clock stands.
        for (int i = 0; i < 500; i++) {
            pausePass();
        }
        EXPECT_EQ(msClock.load(), pausedAt);
        EXPECT_GT(fakeTimer - pausedAt, 4000);
        resumeAfterPause();
        finishPass();
        EXPECT_EQ(msClock.load(), pausedAt + 1) << "the clock jumped over the pause";
        stopInput();
        if (recording) {
            EXPECT_EQ(readWhole(path).find(" clock "), std::string::npos) << readWhole(path);
        }
        stopFollowingTimer();
    }
}

TEST_F(Pacing, AheadOfTheTimerTheGameRestsOnlyAtAPictureBoundaryUntilTheTimerGetsThere)
{
    followTimer();
    passes(PICTURE_INTERVAL_MS - 1);
    EXPECT_EQ(restedMs, 0) << "the passes of one picture interval run together";
    passes(1);
    EXPECT_EQ(msClock.load(), PICTURE_INTERVAL_MS);
    EXPECT_EQ(restedMs, PICTURE_INTERVAL_MS);
    EXPECT_EQ(fakeTimer, PICTURE_INTERVAL_MS);

    // Behind the timer it never waits.
    fakeTimer += 200;
    passes(PICTURE_INTERVAL_MS * 4);
    EXPECT_EQ(restedMs, PICTURE_INTERVAL_MS);
    EXPECT_EQ(msClock.load(), PICTURE_INTERVAL_MS * 5);
}

TEST_F(Pacing, FarBehindTheTimerTheClockJumpsAndARecordingNotesTheJump)
{
    std::string path = scratchPath("pacing-jump.rec");
    std::string error;
    ASSERT_TRUE(startRecording(path.c_str(), error)) << error;
    followTimer();
    // 250 ms behind is still caught up pass by pass.
    fakeTimer = 250;
    finishPass();
    EXPECT_EQ(msClock.load(), 1);
    // Further behind, the clock jumps to the timer.
    fakeTimer = 1300;
    finishPass();
    EXPECT_EQ(msClock.load(), 1300);
    stopInput();
    EXPECT_NE(readWhole(path).find("\n1 clock 1300\n"), std::string::npos) << readWhole(path);
}

TEST_F(Pacing, BeforeTheTimerIsFollowedTheClockSimplyCountsPasses)
{
    fakeTimer = 5000;
    passes(40);
    EXPECT_EQ(msClock.load(), 40);
    EXPECT_EQ(restedMs, 0);
}
