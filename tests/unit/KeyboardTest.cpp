// Key tests over Allegro's key array, written directly as the keyboard
// handler would. Presses are seen across calls: no call waits for a key to
// be let go, so the game goes on while a key is held.
#include <allegro.h>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "support/Keyboard.h"

namespace {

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
        forgetKeyHits();
    }
};

// Runs call with key k held and tells whether it came back while the key was
// still down. A call that waited for the release is let out by releasing the
// key after a second, so a fault shows as a failure, not a hang.
template <typename Call>
bool returnsWhileHeld(int k, Call call)
{
    key[k] = 1;
    auto result = std::async(std::launch::async, call);
    bool returned = result.wait_for(std::chrono::seconds(1)) == std::future_status::ready;
    key[k] = 0;
    result.get();
    return returned;
}

} // namespace

TEST_F(KeyboardFunctions, KeyUpIsNoHitAndStillEmptiesTheTypedKeyBuffer)
{
    simulate_keypress((KEY_A << 8) | 'a');
    ASSERT_TRUE(keypressed());
    EXPECT_FALSE(keyHit(KEY_SPACE));
    EXPECT_FALSE(keypressed());
}

// One press is one hit, given at the first call that finds the key up again.
TEST_F(KeyboardFunctions, APressHitsOnceWhenItIsLetGo)
{
    struct Case {
        const char* states;  // the key at each call: d down, u up
        const char* hits;    // what each call returns: 1 hit, 0 none
    };
    const Case cases[] = {
        {"u", "0"},
        {"uuu", "000"},
        {"du", "01"},
        {"dddduu", "000010"},
        {"dudu", "0101"},
        {"ddudduu", "0010010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.states);
        clearKeys();
        std::string hits;
        for (const char* state = c.states; *state != '\0'; state++) {
            key[KEY_SPACE] = *state == 'd' ? 1 : 0;
            hits += keyHit(KEY_SPACE) ? '1' : '0';
        }
        EXPECT_EQ(hits, c.hits);
    }
}

TEST_F(KeyboardFunctions, NoCallWaitsForAHeldKey)
{
    ASSERT_TRUE(returnsWhileHeld(KEY_SPACE, [] { return keyHit(KEY_SPACE); }));
    forgetKeyHits();
    ASSERT_TRUE(returnsWhileHeld(KEY_4_PAD, [] { return digitKey() != 0; }));
    ASSERT_TRUE(returnsWhileHeld(KEY_ENTER, [] { return enterKey(); }));
}

// Each key keeps its own press: one let go does not end another's.
TEST_F(KeyboardFunctions, KeysArePressedApart)
{
    key[KEY_SPACE] = 1;
    key[KEY_A] = 1;
    EXPECT_FALSE(keyHit(KEY_SPACE));
    EXPECT_FALSE(keyHit(KEY_A));
    key[KEY_A] = 0;
    EXPECT_FALSE(keyHit(KEY_SPACE));
    EXPECT_TRUE(keyHit(KEY_A));
    key[KEY_SPACE] = 0;
    EXPECT_TRUE(keyHit(KEY_SPACE));
}

TEST_F(KeyboardFunctions, AForgottenPressGivesNoHit)
{
    key[KEY_SPACE] = 1;
    EXPECT_FALSE(keyHit(KEY_SPACE));
    forgetKeyHits();
    key[KEY_SPACE] = 0;
    EXPECT_FALSE(keyHit(KEY_SPACE));
    // The next press counts again.
    key[KEY_SPACE] = 1;
    EXPECT_FALSE(keyHit(KEY_SPACE));
    key[KEY_SPACE] = 0;
    EXPECT_TRUE(keyHit(KEY_SPACE));
}

TEST_F(KeyboardFunctions, HeldEnterKeysHitAtOnceOnEveryCall)
{
    for (int enter : {KEY_ENTER, KEY_ENTER_PAD}) {
        key[enter] = 1;
        EXPECT_TRUE(keyHit(enter));
        EXPECT_TRUE(keyHit(enter));
        key[enter] = 0;
        EXPECT_FALSE(keyHit(enter)) << "letting Enter go is no further hit";
    }
}

TEST_F(KeyboardFunctions, DigitKeyWithNoDigitIsZero)
{
    key[KEY_A] = 1;
    key[KEY_0] = 1;
    key[KEY_0_PAD] = 1;
    EXPECT_EQ(digitKey(), 0);
    clearKeys();
    EXPECT_EQ(digitKey(), 0);
}

TEST_F(KeyboardFunctions, DigitKeyGivesADigitWhenItIsLetGo)
{
    struct Case {
        std::vector<int> keys;  // held at the first call, all let go before the second
        int whileHeld;
        int afterRelease;
    };
    const Case cases[] = {
        {{KEY_4_PAD}, 0, 4},
        {{KEY_9}, 0, 9},
        {{KEY_2, KEY_7}, 0, 7},       // let go together: the highest
        {{KEY_5, KEY_5_PAD}, 0, 5},
    };
    for (const Case& c : cases) {
        clearKeys();
        for (int k : c.keys) {
            key[k] = 1;
        }
        EXPECT_EQ(digitKey(), c.whileHeld);
        for (int k : c.keys) {
            key[k] = 0;
        }
        EXPECT_EQ(digitKey(), c.afterRelease);
        EXPECT_EQ(digitKey(), 0) << "one press gives one digit";
    }
}

TEST_F(KeyboardFunctions, DigitKeyGivesEachDigitAsItIsLetGo)
{
    key[KEY_2] = 1;
    key[KEY_7] = 1;
    EXPECT_EQ(digitKey(), 0);
    key[KEY_7] = 0;
    EXPECT_EQ(digitKey(), 7);
    key[KEY_2] = 0;
    EXPECT_EQ(digitKey(), 2);
}

TEST_F(KeyboardFunctions, EnterKeyTakesEitherEnter)
{
    EXPECT_FALSE(enterKey());
    key[KEY_ENTER_PAD] = 1;
    EXPECT_TRUE(enterKey());
    EXPECT_TRUE(enterKey());
    key[KEY_ENTER_PAD] = 0;
    key[KEY_ENTER] = 1;
    EXPECT_TRUE(enterKey());
}
