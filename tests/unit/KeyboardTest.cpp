// Key tests over Allegro's key array, written directly as the keyboard
// handler would. A held key is released from another thread; an atomic flag
// set just before each release shows whether a call returned before or after
// it.
#include <allegro.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

#include "support/Keyboard.h"

namespace {

// Releases keys from another thread, one after the other, each after a pause
// long enough for the calling test to be waiting on it (the pause only orders
// the steps; nothing measures it). The pauses start when the test calls go()
// just before the call under test. released(i) is set just before key i goes
// up. Releases still due when the releaser goes out of scope are dropped.
class KeyReleaser {
public:
    explicit KeyReleaser(std::vector<int> keys, int pauseMs = 150)
        : keys_(keys), released_(keys.size())
    {
        for (auto& flag : released_) {
            flag = false;
        }
        thread_ = std::thread([this, pauseMs] {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return started_ || cancelled_; });
            for (size_t i = 0; i < keys_.size(); i++) {
                if (wake_.wait_for(lock, std::chrono::milliseconds(pauseMs),
                                   [this] { return cancelled_; })) {
                    return;
                }
                released_[i] = true;
                key[keys_[i]] = 0;
            }
        });
    }
    ~KeyReleaser()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            cancelled_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    void go()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            started_ = true;
        }
        wake_.notify_all();
    }
    bool released(size_t i) const { return released_[i]; }

private:
    std::vector<int> keys_;
    std::vector<std::atomic<bool>> released_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool started_ = false;
    bool cancelled_ = false;
    std::thread thread_;
};

class KeyboardFunctions : public ::testing::Test {
protected:
    void SetUp() override { clearKeys(); }
    void TearDown() override { clearKeys(); }
    static void clearKeys()
    {
        for (int k = 0; k < KEY_MAX; k++) {
            key[k] = 0;
        }
        clear_keybuf();
    }
};

} // namespace

TEST_F(KeyboardFunctions, KeyUpIsNoHitAndStillEmptiesTheTypedKeyBuffer)
{
    simulate_keypress((KEY_A << 8) | 'a');
    ASSERT_TRUE(keypressed());
    EXPECT_FALSE(keyHit(KEY_SPACE));
    EXPECT_FALSE(keypressed());
}

TEST_F(KeyboardFunctions, HeldSpaceIsOneHitReturnedOnlyAfterItsRelease)
{
    key[KEY_SPACE] = 1;
    simulate_keypress((KEY_SPACE << 8) | ' ');
    KeyReleaser releaser({KEY_SPACE});
    releaser.go();
    EXPECT_TRUE(keyHit(KEY_SPACE));
    EXPECT_TRUE(releaser.released(0));
    EXPECT_FALSE(keypressed());
    EXPECT_FALSE(keyHit(KEY_SPACE));
}

TEST_F(KeyboardFunctions, HeldEnterKeysHitAtOnceOnEveryCall)
{
    for (int enter : {KEY_ENTER, KEY_ENTER_PAD}) {
        key[enter] = 1;
        // Only a keyHit that wrongly waited would let this release happen first.
        KeyReleaser releaser({enter}, 2000);
        releaser.go();
        EXPECT_TRUE(keyHit(enter));
        EXPECT_TRUE(keyHit(enter));
        EXPECT_FALSE(releaser.released(0));
        key[enter] = 0;
    }
}

TEST_F(KeyboardFunctions, DigitKeyWithNoDigitIsZero)
{
    key[KEY_A] = 1;
    key[KEY_0] = 1;
    key[KEY_0_PAD] = 1;
    EXPECT_EQ(digitKey(), 0);
}

TEST_F(KeyboardFunctions, DigitKeyTakesAKeypadDigitAfterItsRelease)
{
    key[KEY_4_PAD] = 1;
    KeyReleaser releaser({KEY_4_PAD});
    releaser.go();
    EXPECT_EQ(digitKey(), 4);
    EXPECT_TRUE(releaser.released(0));
}

TEST_F(KeyboardFunctions, DigitKeyGivesTheHighestDigitStillHeldWhenItGetsThere)
{
    // 2 goes up first while 7 is still held: both count, 7 is the answer.
    key[KEY_2] = 1;
    key[KEY_7] = 1;
    KeyReleaser releaser({KEY_2, KEY_7});
    releaser.go();
    EXPECT_EQ(digitKey(), 7);
    EXPECT_TRUE(releaser.released(1));
}

TEST_F(KeyboardFunctions, DigitKeyMissesADigitReleasedBeforeItsTurn)
{
    // 7 goes up while the call still waits on 2, so only 2 counts.
    key[KEY_2] = 1;
    key[KEY_7] = 1;
    KeyReleaser releaser({KEY_7, KEY_2});
    releaser.go();
    EXPECT_EQ(digitKey(), 2);
    EXPECT_TRUE(releaser.released(1));
}

TEST_F(KeyboardFunctions, DigitKeyCountsADigitAndItsKeypadTwinOnce)
{
    // Once the main-row 5 is up the keypad 5 is not tested, so the call does
    // not wait for it.
    key[KEY_5] = 1;
    key[KEY_5_PAD] = 1;
    KeyReleaser releaser({KEY_5, KEY_5_PAD}, 300);
    releaser.go();
    EXPECT_EQ(digitKey(), 5);
    EXPECT_TRUE(releaser.released(0));
    EXPECT_FALSE(releaser.released(1));
}

TEST_F(KeyboardFunctions, EnterKeyTakesEitherEnterAndNeverWaits)
{
    EXPECT_FALSE(enterKey());
    key[KEY_ENTER_PAD] = 1;
    KeyReleaser releaser({KEY_ENTER_PAD}, 2000);
    releaser.go();
    EXPECT_TRUE(enterKey());
    EXPECT_TRUE(enterKey());
    EXPECT_FALSE(releaser.released(0));
    key[KEY_ENTER] = 1;
    EXPECT_TRUE(enterKey());
}
