// Settings that last: read through the library's configuration functions,
// broken files named once with the defaults kept, the command line's
// overrides for one run only, and the Options screen changing them.
#include <gtest/gtest.h>

#include <allegro.h>
#include <cstring>
#include <fstream>
#include <ftw.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "game/screens/OptionsScreen.h"
#include "support/ConfigFile.h"
#include "support/Settings.h"

namespace {

// Called by nftw for each entry under a test's folder. remove() deletes files and empty folders
// alike, and its nonzero result on failure ends the walk there.
int removeEntry(const char* path, const struct stat*, int, struct FTW*)
{
    return remove(path);
}

// Replaces whatever the file held. Binary mode puts the test's bytes on disk unchanged, which the
// malformed cases need. An ofstream makes no folders, so tests that call this make holly-hollow
// first.
void writeText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Serves only the failure messages, showing what was really written. A file that cannot be opened
// gives an empty string.
std::string readText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Compares field by field, so a setting added later goes unchecked by the round-trip test until it
// is added here too.
bool same(const Settings& a, const Settings& b)
{
    return a.fullscreen == b.fullscreen && a.scale == b.scale && a.scaleChosen == b.scaleChosen &&
           a.musicVolume == b.musicVolume && a.soundEffects == b.soundEffects;
}

// Gives each test a new folder. The settings path lies one folder deeper, in holly-hollow, which
// SetUp does not make: a test that starts with writeSettings therefore also shows that it creates
// the folder.
class SettingsTest : public ::testing::Test {
protected:
    std::string folder;
    std::string file;

    void SetUp() override
    {
        // mkdtemp writes the unique name over the six X's in place, so this has to be a writable
        // array and not a string literal.
        char cName[] = "/tmp/holly-settings.XXXXXX";
        folder = mkdtemp(cName);
        file = folder + "/holly-hollow/settings";
    }

    void TearDown() override
    {
        // The run's settings belong to the process, not to the fixture, so they are loaded anew
        // here; otherwise one test's values and overrides would still be in runSettings() for the
        // next.
        loadRunSettings("", SettingsOverrides());
        // FTW_DEPTH visits a folder's contents before the folder itself, without which remove()
        // would meet folders that are not yet empty. FTW_PHYS keeps the walk from following
        // symbolic links out of the folder. 16 limits the folders nftw holds open at once.
        nftw(folder.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
};

} // namespace

TEST_F(SettingsTest, WrittenSettingsReadBackTheSame)
{
    Settings settings;
    // Full screen, scale 3, volume 40 and effects off all differ from the defaults (window, 1,
    // 100, on), so an entry lost in writing or reading cannot pass unnoticed.
    settings.fullscreen = true;
    settings.scale = 3;
    settings.scaleChosen = true;
    settings.musicVolume = 40;
    settings.soundEffects = false;
    std::string error;
    ASSERT_TRUE(writeSettings(file, settings, error)) << error;
    Settings back;
    std::string problem;
    ASSERT_TRUE(readSettings(file, back, problem)) << problem;
    EXPECT_TRUE(same(back, settings)) << readText(file);
    // A scale nobody chose is not written: the whole screen then takes the
    // largest that fits.
    Settings unchosen;
    unchosen.fullscreen = true;
    ASSERT_TRUE(writeSettings(file, unchosen, error)) << error;
    // back still holds scale 3 and volume 40 from the first read, so this matches only if
    // readSettings resets what the file does not name. The missing file below relies on the same
    // reset to clear fullscreen.
    ASSERT_TRUE(readSettings(file, back, problem)) << problem;
    EXPECT_TRUE(same(back, unchosen)) << readText(file);
    EXPECT_EQ(displayScaleOf(back), 0);
    // No file at all: the defaults, and nothing wrong.
    ASSERT_TRUE(readSettings(folder + "/none", back, problem)) << problem;
    EXPECT_TRUE(same(back, Settings()));
}

TEST_F(SettingsTest, AFileWrittenByHandIsReadWithItsOwnSpellings)
{
    mkdir((folder + "/holly-hollow").c_str(), 0700);
    // Mixes a comment, upper case, a blank line and "off" for a yes-or-no value. Volume 0 is the
    // lowest value and must be kept as a real choice, not taken for a missing entry.
    writeText(file, "# mine\n[display]\nfullscreen = YES\n\n[sound]\nmusic_volume = 0\neffects = off\n");
    Settings settings;
    std::string problem;
    ASSERT_TRUE(readSettings(file, settings, problem)) << problem;
    EXPECT_TRUE(settings.fullscreen);
    EXPECT_EQ(settings.scale, 1) << "not named: the default";
    EXPECT_EQ(settings.musicVolume, 0);
    EXPECT_FALSE(settings.soundEffects);
}

// Every scale the game can draw at is read back from the file, the smallest
// and the largest too; the first number past either end is refused.
TEST_F(SettingsTest, EveryScaleFromOneToEightIsRead)
{
    mkdir((folder + "/holly-hollow").c_str(), 0700);
    struct Scale {
        const char* written;
        bool read;
    };
    const Scale scales[] = {{"0", false}, {"1", true}, {"2", true}, {"7", true}, {"8", true}, {"9", false}};
    for (const Scale& scale : scales) {
        SCOPED_TRACE(scale.written);
        writeText(file, std::string("[display]\nscale = ") + scale.written + "\n");
        Settings settings;
        std::string problem;
        EXPECT_EQ(readSettings(file, settings, problem), scale.read) << problem;
        if (scale.read) {
            EXPECT_EQ(settings.scale, atoi(scale.written));
            // A written 1 equals the default scale, so only scaleChosen tells that the file named
            // it.
            EXPECT_TRUE(settings.scaleChosen);
        }
    }
}

TEST_F(SettingsTest, BrokenFilesAreReportedOnceAndTheDefaultsUsed)
{
    struct Broken {
        const char* what;
        const char* text;     // nullptr: a folder in the file's place
        const char* problem;  // in the one line on standard error
        int scale;            // what the run uses
        int musicVolume;
    };
    // 1103 characters with the newline. It is a named string because the table keeps only the
    // pointer from c_str(), which must stay valid through the loop.
    const std::string longLine = "# " + std::string(1100, 'x') + "\n";
    // The "\x7f" "ELF" literal is split because a hex escape takes in every hex digit after it,
    // and E is one.
    const Broken cases[] = {
        {"garbage", "Merry Christmas\n", "unknown entry 'Merry'", 1, 100},
        {"binary", "\x7f" "ELF\x01\x02", "a control character on line 1", 1, 100},
        {"six bytes that hang the library's parser", "\xfd\xbf\xbf\xbf\xbf\xbf", "not UTF-8 text on line 1", 1, 100},
        {"those bytes in a comment", "[display]\nscale = 2\n# \xfd\xbf\xbf\xbf\xbf\xbf\n", "not UTF-8 text on line 3", 1,
         100},
        {"an overlong slash", "[display]\nscale = 2\xc0\xaf\n", "not UTF-8 text on line 2", 1, 100},
        {"a surrogate", "[display]\nscale = \xed\xa0\x80\n", "not UTF-8 text on line 2", 1, 100},
        {"a line far too long", longLine.c_str(), "a line far too long on line 1", 1, 100},
        {"scale out of range", "[display]\nscale = 9\n[sound]\nmusic_volume = 30\n", "scale cannot be '9'", 1, 30},
        {"scale not a number", "[display]\nscale = big\n", "scale cannot be 'big'", 1, 100},
        {"volume too loud", "[sound]\nmusic_volume = 250\n", "music_volume cannot be '250'", 1, 100},
        {"volume with a unit", "[display]\nscale = 2\n[sound]\nmusic_volume = 50%\n", "cannot be '50%'", 2, 100},
        {"yes-or-no word", "[display]\nfullscreen = perhaps\n", "fullscreen cannot be 'perhaps'", 1, 100},
        {"entry in the wrong section", "[sound]\nscale = 2\n", "unknown entry 'scale' in [sound]", 1, 100},
        {"an unknown section, its entries not read", "[[display]]\nscale = 3\n[sound]\nmusic_volume = 30\n",
         "unknown section [[display]]", 1, 30},
        {"an unknown section beside a good one", "[display]\nscale = 2\n[colours]\nsky = blue\n",
         "unknown section [colours]", 2, 100},
        {"an escaped unknown section", "[\x1b]\n", "a control character on line 1", 1, 100},
        {"an unknown section of other letters", "[n\xc3\xa4he]\n", "unknown section [n\xc3\xa4he]", 1, 100},
        {"an entry with no name", "[display]\nscale = 2\n==\\\n", "an entry with no name on line 3 ('==\\')", 1, 100},
        {"a folder", nullptr, "folder", 1, 100},
    };
    mkdir((folder + "/holly-hollow").c_str(), 0700);
    for (const Broken& broken : cases) {
        SCOPED_TRACE(broken.what);
        if (broken.text == nullptr) {
            mkdir(file.c_str(), 0700);
        } else {
            writeText(file, broken.text);
        }
        testing::internal::CaptureStderr();
        loadRunSettings(file, SettingsOverrides());
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(file), std::string::npos) << said;
        EXPECT_NE(said.find(broken.problem), std::string::npos) << said;
        // The first newline is also the last character, so exactly one line was printed. With no
        // output both sides would be npos and agree; the two searches above rule that out.
        EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
        EXPECT_EQ(runSettings().scale, broken.scale);
        EXPECT_EQ(runSettings().musicVolume, broken.musicVolume);
        EXPECT_FALSE(runSettings().fullscreen);
        // Clears the path for the next case, whether a file or an empty folder stands there.
        remove(file.c_str());
    }
}

TEST_F(SettingsTest, TheCommandLineOverridesForThisRunOnly)
{
    Settings saved;
    saved.scale = 2;
    saved.scaleChosen = true;
    saved.musicVolume = 60;
    std::string error;
    ASSERT_TRUE(writeSettings(file, saved, error)) << error;
    SettingsOverrides overrides;
    // The overrides hold numbers, 1 for on and 0 for off, so that a field left alone can mean "not
    // given". musicVolume is left alone here and keeps the file's 60.
    overrides.fullscreen = 1;
    overrides.scale = 3;
    overrides.soundEffects = 0;
    loadRunSettings(file, overrides);
    EXPECT_TRUE(runSettings().fullscreen);
    EXPECT_EQ(runSettings().scale, 3);
    EXPECT_EQ(runSettings().musicVolume, 60) << "not overridden: the file's";
    EXPECT_FALSE(runSettings().soundEffects);

    // The player turns the music down in Options and the screen into a
    // window: those are kept; the overridden scale and effects are not.
    Settings chosen = runSettings();
    // chosen starts as a copy of the run's settings, overrides included, so it carries scale 3 and
    // effects off. Saving must tell those from the player's own changes, or one run's overrides
    // would end up in the file.
    chosen.musicVolume = 20;
    chosen.fullscreen = false;
    // No path is passed: the change goes to the file that loadRunSettings was last given.
    ASSERT_TRUE(changeSettings(chosen));
    Settings back;
    std::string problem;
    ASSERT_TRUE(readSettings(file, back, problem)) << problem;
    EXPECT_EQ(back.musicVolume, 20);
    EXPECT_FALSE(back.fullscreen);
    EXPECT_EQ(back.scale, 2);
    EXPECT_TRUE(back.soundEffects);
    // Keeping 2 in the file does not disturb the run, which goes on at the overridden 3.
    EXPECT_EQ(runSettings().scale, 3);
}

TEST(OptionsScreen, EachLineStepsRoundItsValues)
{
    struct Case {
        int line;
        int step;
        Settings from;
        const char* before;
        const char* after;
        // Rows that leave this out get the menu's usual limit, under which one step down from 1x
        // goes round to 4x.
        int scaleLimit = MENU_SCALE_LIMIT;
    };
    Settings loud;
    // Values a file may hold but the menu does not step through. Volume 35 moves to the next ten
    // either way, 40 or 30; scale 6 lies past the menu's last, so up gives 1 and down gives 4.
    Settings odd;
    odd.musicVolume = 35;
    odd.scale = 6;
    Settings quiet;
    quiet.musicVolume = 0;
    Settings twice;
    twice.scale = 2;
    const Case cases[] = {
        {OPTION_SCREEN, 1, loud, "Screen:  window", "Screen:  full screen"},
        {OPTION_SCALE, 1, loud, "Scale:  1x", "Scale:  2x"},
        {OPTION_SCALE, -1, loud, "Scale:  1x", "Scale:  4x"},
        {OPTION_SCALE, 1, odd, "Scale:  6x", "Scale:  1x"},
        {OPTION_SCALE, -1, odd, "Scale:  6x", "Scale:  4x"},
        // Only the scales that fit are offered: on a screen with room for 2,
        // 2 goes round to 1, and a larger one counts as just past the last.
        {OPTION_SCALE, 1, twice, "Scale:  2x", "Scale:  1x", 2},
        {OPTION_SCALE, -1, loud, "Scale:  1x", "Scale:  2x", 2},
        {OPTION_SCALE, 1, odd, "Scale:  6x", "Scale:  1x", 2},
        {OPTION_SCALE, 1, loud, "Scale:  1x", "Scale:  1x", 1},
        // The music stops at its ends instead of going round.
        {OPTION_MUSIC, 1, loud, "Music volume:  100%", "Music volume:  100%"},
        {OPTION_MUSIC, -1, loud, "Music volume:  100%", "Music volume:  90%"},
        {OPTION_MUSIC, -1, quiet, "Music volume:  off", "Music volume:  off"},
        {OPTION_MUSIC, 1, quiet, "Music volume:  off", "Music volume:  10%"},
        {OPTION_MUSIC, 1, odd, "Music volume:  35%", "Music volume:  40%"},
        {OPTION_MUSIC, -1, odd, "Music volume:  35%", "Music volume:  30%"},
        {OPTION_EFFECTS, -1, loud, "Sound effects:  on", "Sound effects:  off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        EXPECT_EQ(optionText(c.from, c.line), c.before);
        EXPECT_EQ(optionText(stepOption(c.from, c.line, c.step, c.scaleLimit), c.line), c.after);
    }
}

namespace {

int modeSets = 0;
bool modeWorks = true;

// Passed to optionsPass as its mode setter: it counts the calls and answers as the test has set
// modeWorks, without touching the display.
bool fakeMode(Settings&)
{
    modeSets++;
    return modeWorks;
}

// One pass with the key down and one with it up. The release lets a second tap of the same key
// count as a new press instead of a held key.
void tapKey(BITMAP* menu, OptionsState& state, int k)
{
    key[k] = 1;
    optionsPass(menu, state, fakeMode, false);
    key[k] = 0;
    optionsPass(menu, state, fakeMode, false);
}

} // namespace

TEST(OptionsScreen, KeysPickALineAndChangeIt)
{
    // key is Allegro's volatile array, hence the cast. Clearing it keeps keys left down by an
    // earlier test out of the first pass.
    memset(const_cast<char*>(key), 0, KEY_MAX);
    BITMAP* menu = create_bitmap(640, 480);
    // Allegro's global screen points to a memory bitmap during the test; the real pointer is kept
    // to be put back at the end.
    BITMAP* realScreen = screen;
    screen = create_bitmap(640, 480);
    OptionsState state;
    optionsPass(menu, state, fakeMode, false);
    // Counting starts after the first pass, so only what the taps cause is counted.
    modeSets = 0;

    // A fresh state does not have the Screen line picked; the first Down picks it.
    tapKey(menu, state, KEY_DOWN);   // Screen
    tapKey(menu, state, KEY_DOWN);   // Scale
    tapKey(menu, state, KEY_RIGHT);
    EXPECT_EQ(state.chosen.scale, 2);
    EXPECT_EQ(modeSets, 1) << "a new scale sets the mode at once";
    modeWorks = false;
    // Tries scale 3. The setter refuses, so chosen falls back to 2, but the attempt still adds to
    // modeSets.
    tapKey(menu, state, KEY_RIGHT);
    EXPECT_EQ(state.chosen.scale, 2) << "a mode that cannot be had is taken back";
    modeWorks = true;
    tapKey(menu, state, KEY_DOWN);   // Music
    tapKey(menu, state, KEY_LEFT);
    tapKey(menu, state, KEY_LEFT);
    EXPECT_EQ(state.chosen.musicVolume, 80);
    tapKey(menu, state, KEY_DOWN);   // Sound effects
    tapKey(menu, state, KEY_ENTER);
    EXPECT_FALSE(state.chosen.soundEffects);
    tapKey(menu, state, KEY_DOWN);   // Back
    tapKey(menu, state, KEY_LEFT);
    EXPECT_FALSE(state.back) << "Left does not go back";
    tapKey(menu, state, KEY_SPACE);
    EXPECT_TRUE(state.back);
    // One call for the accepted scale and one for the refused one: taking the scale back sets no
    // mode again, nor do the music, effects and Back lines.
    EXPECT_EQ(modeSets, 2);

    // The test's bitmap is freed while screen still points to it; restoring the pointer first
    // would lose it and destroy the real screen instead.
    destroy_bitmap(screen);
    screen = realScreen;
    destroy_bitmap(menu);
}
