// The game's own files (settings, save) as the library reads and writes
// them: independent of the library's configuration override (the installed
// game puts the songs' patch list in one), refused before the library's
// parser when their bytes are not plain text, written whole through links
// and clear of a kill's leftovers, and named safely in messages.
#include <gtest/gtest.h>

#include <allegro.h>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <ftw.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include "game/campaign/SavedProgress.h"
#include "support/ConfigFile.h"
#include "support/ConfigText.h"
#include "support/PlayerNotice.h"
#include "support/RecordingGuard.h"
#include "support/Settings.h"
#include "support/WholeFile.h"

namespace {

// Called by nftw for each entry that TearDown's walk reaches. The walk stops at the first nonzero
// return, so an entry that cannot be removed leaves the rest of the folder in place.
int removeEntry(const char* path, const struct stat*, int, struct FTW*)
{
    // The result is ignored on purpose of the next call: chmod follows links and fails on one
    // whose target has already gone, while remove still takes away the link itself.
    chmod(path, 0700);
    return remove(path);
}

// Opening truncates an existing file and follows a link, so writing to a link replaces the text of
// its target. The stream closes on return, so the text can be read back straight away.
void writeText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, the
// same as an empty file, so compare with the full expected text.
std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sorted, because readdir gives no fixed order and the tests compare whole lists. Names starting
// with a dot are left out, "." and ".." among them, and a folder that cannot be opened gives an
// empty list.
std::vector<std::string> entriesIn(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    for (dirent* entry = dir ? readdir(dir) : nullptr; entry != nullptr; entry = readdir(dir)) {
        if (entry->d_name[0] != '.') {
            names.push_back(entry->d_name);
        }
    }
    // closedir must not be given the null that a failed opendir returns.
    if (dir) {
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Gives each test a fresh folder of its own, and afterwards removes it and clears the library's
// override, which is global and would otherwise reach the next test.
class KeptFilesTest : public ::testing::Test {
protected:
    // Has no slash at its end, so paths are built as folder + "/name".
    std::string folder;

    void SetUp() override
    {
        // mkdtemp writes the name it chose over the six X's, so this has to be a writable array
        // and not a pointer to a literal.
        char cName[] = "/tmp/holly-kept.XXXXXX";
        folder = mkdtemp(cName);
    }

    void TearDown() override
    {
        override_config_file(nullptr);
        // FTW_DEPTH visits a folder's contents before the folder, which remove needs to find
        // empty. FTW_PHYS reports links themselves and does not walk through them. At most 16
        // folders are held open at once.
        nftw(folder.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
};

} // namespace

// Each round writes both files under one override, compares them byte for byte, reads them back
// through the game's own readers, and then checks that the library still answers from the
// override.
TEST_F(KeptFilesTest, SettingsAndSaveAreKeptWhateverTheLibrarysOverrideHolds)
{
    // The installed game's override, and ones that name the very entries
    // the game's files hold.
    const char* overrides[] = {
        nullptr,
        "[sound]\npatches = /usr/share/holly-hollow/freepats-gus.cfg\n",
        "[sound]\nmusic_volume = 7\neffects = off\n[display]\nscale = 5\n[progress]\nlevel = level9.txt\n",
        "stray = 1\n[system]\nlanguage = en\n",
    };
    std::string settingsFile = folder + "/settings";
    std::string saveFile = folder + "/progress";
    for (const char* override : overrides) {
        SCOPED_TRACE(override == nullptr ? "no override" : override);
        override_config_file(nullptr);
        if (override != nullptr) {
            override_config_data(override, static_cast<int>(strlen(override)));
        }
        Settings chosen;
        // The values differ from those in the third override (scale 3 against 5, music 40 against
        // 7, level2.txt against level9.txt), so anything leaking from the override into the files
        // or the readers shows up.
        chosen.scale = 3;
        chosen.scaleChosen = true;
        chosen.musicVolume = 40;
        std::string error;
        ASSERT_TRUE(writeSettings(settingsFile, chosen, error)) << error;
        ASSERT_TRUE(writeSavedLevel(saveFile, "level2.txt", error)) << error;
        // The whole text is compared, so an entry of the override that slipped into the file, such
        // as patches, would fail here too.
        EXPECT_EQ(readText(settingsFile), "[display]\nfullscreen = no\nscale = 3\n\n[sound]\neffects = on\n"
                                          "music_volume = 40\n");
        EXPECT_EQ(readText(saveFile), "[progress]\nlevel = level2.txt\n");
        Settings back;
        std::string problem;
        EXPECT_TRUE(readSettings(settingsFile, back, problem)) << problem;
        EXPECT_EQ(back.scale, 3);
        EXPECT_EQ(back.musicVolume, 40);
        std::string level;
        EXPECT_EQ(readSavedLevel(saveFile, level, problem), SaveState::GOOD) << problem;
        EXPECT_EQ(level, "level2.txt");
        // The library still answers from its override afterwards.
        if (override != nullptr && strstr(override, "patches") != nullptr) {
            // The fallback is empty, so an override lost while the game's files were handled gives
            // a mismatch.
            EXPECT_STREQ(get_config_string("sound", "patches", ""), "/usr/share/holly-hollow/freepats-gus.cfg");
        }
        if (override != nullptr && strstr(override, "stray") != nullptr) {
            EXPECT_STREQ(get_config_string(nullptr, "stray", ""), "1");
            EXPECT_STREQ(get_config_string("system", "language", ""), "en");
        }
    }
}

// Text passes exactly when no problem is reported, and a refusal must match its message to the
// letter, with lines counted from 1.
TEST(ConfigText, OnlyPlainTextReachesTheLibrarysParser)
{
    struct Case {
        const char* what;
        std::string bytes;
        const char* problem;  // "" when the bytes pass
    };
    const Case cases[] = {
        {"empty", "", ""},
        {"a settings file", "[display]\nscale = 2\r\n\tfullscreen = no\n", ""},
        {"letters of other scripts", "# Fröhliche Weihnachten, ёлка, 🎄\n", ""},
        {"the six bytes that hang the parser", "\xfd\xbf\xbf\xbf\xbf\xbf", "not UTF-8 text on line 1"},
        {"a lone continuation byte", "a\n\x80\n", "not UTF-8 text on line 2"},
        {"a sequence cut short", "ok\n\xe2\x82", "not UTF-8 text on line 2"},
        {"an overlong NUL", "\xc0\x80", "not UTF-8 text on line 1"},
        {"a surrogate", "\xed\xb0\x80", "not UTF-8 text on line 1"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", "not UTF-8 text on line 1"},
        {"escape", "a\x1b[2J\n", "a control character on line 1"},
        {"an entry with no name", "[progress]\nlevel = 2\r\n==\\\n", "an entry with no name on line 3 ('==\\')"},
        {"a nameless entry after spaces", "a\r\r \t= 5\n", "an entry with no name on line 3 ('= 5')"},
        {"an equals sign inside a value", "[display]\nname = a==b\n", ""},
        {"DEL", "\x7f", "a control character on line 1"},
        {"a C1 control", "\xc2\x85", "a control character on line 1"},
        {"carriage returns count lines", "a\rb\r\nc\n\x01", "a control character on line 4"},
        {"the longest line", std::string(CONFIG_LINE_LIMIT, 'x') + "\n", ""},
        {"a line one byte longer", "\n" + std::string(CONFIG_LINE_LIMIT + 1, 'x'), "a line far too long on line 2"},
        {"the most lines", std::string(CONFIG_LINE_COUNT_LIMIT, '\n'), ""},
        {"the most lines and a word", std::string(CONFIG_LINE_COUNT_LIMIT - 1, '\n') + "a", ""},
        {"one line more", std::string(CONFIG_LINE_COUNT_LIMIT, '\n') + "a", "far too many lines (more than 256)"},
        {"thousands of sections", [] {
             // Built by a lambda called on the spot. Each of the 8000 sections is short and well
             // formed, so only the number of lines can refuse it.
             std::string many;
             for (int i = 0; i < 8000; i++) {
                 many += "[s" + std::to_string(i) + "]\n";
             }
             return many;
         }(), "far too many lines (more than 256)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string problem;
        EXPECT_EQ(configTextPlain(c.bytes, problem), c.problem[0] == '\0');
        EXPECT_EQ(problem, c.problem);
    }
}

TEST(ConfigText, ExcerptsAreSafeToPrint)
{
    struct Case {
        std::string text;
        // Counted in characters, not bytes: four letters of "ёлкаёлка" take eight bytes and are
        // still shown whole before the dots.
        size_t limit;
        const char* shown;
    };
    // Readable letters of any script here stay as they are. A tab becomes \t, and other control
    // characters and bytes that are not UTF-8 become \x with two capital hex digits. The dots
    // appear only when text was cut off.
    const Case cases[] = {
        {"scale", 40, "scale"},
        {"a\tb\x1b[2J\n", 40, "a\\tb\\x1B[2J\\x0A"},
        {"\xfd\xbf", 40, "\\xFD\\xBF"},
        {"ёлка", 40, "ёлка"},
        {"root:x:0:0:root:/root:/bin/bash", 10, "root:x:0:0..."},
        {"ёлкаёлка", 4, "ёлка..."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(printableExcerpt(c.text, c.limit), c.shown);
    }
}

TEST_F(KeptFilesTest, AMessageAboutAStrangeSettingsFileStaysShort)
{
    // A link to a file that is no settings file at all (a password list)
    // and names with control characters.
    std::string passwd;
    // 200 lines that are no settings. The message must end its list with "and 197 more", which
    // leaves three of them to be named.
    for (int i = 0; i < 200; i++) {
        passwd += "user" + std::to_string(i) + ":x:" + std::to_string(1000 + i) + ":100::/home/user:/bin/sh\n";
    }
    std::string other = folder + "/passwd";
    writeText(other, passwd);
    std::string link = folder + "/settings";
    ASSERT_EQ(symlink(other.c_str(), link.c_str()), 0);
    testing::internal::CaptureStderr();
    loadRunSettings(link, SettingsOverrides());
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_LT(said.size(), 400u) << said;
    EXPECT_NE(said.find("and 197 more"), std::string::npos) << said;
    // The first newline is also the last character, so the whole message is a single line.
    EXPECT_EQ(said.find('\n'), said.size() - 1);

    // This goes through the link and replaces the text of the passwd file; the link stays.
    writeText(link, "[display]\nscale = 2\t" + std::string(300, 'z') + "\n");
    testing::internal::CaptureStderr();
    loadRunSettings(link, SettingsOverrides());
    said = testing::internal::GetCapturedStderr();
    // The excerpt holds 40 characters of the value: the 2, the tab and 38 of the 300 z's. The tab
    // counts as one although it is printed as two.
    EXPECT_NE(said.find("scale cannot be '2\\t" + std::string(38, 'z') + "...'"), std::string::npos) << said;
    loadRunSettings("", SettingsOverrides());
}

TEST_F(KeptFilesTest, ALinkedFileIsWrittenThroughItsTargetBesideIt)
{
    // The save a player keeps elsewhere, linked from the game's folder (a
    // relative link, and a link to a link).
    mkdir((folder + "/game").c_str(), 0700);
    mkdir((folder + "/elsewhere").c_str(), 0700);
    writeText(folder + "/elsewhere/progress", "[progress]\nlevel = level2.txt\n");
    // A relative link is resolved from the folder that holds it, here game, not from the working
    // directory. The save is then reached in two hops: progress, middle, elsewhere/progress.
    ASSERT_EQ(symlink("../elsewhere/progress", (folder + "/game/middle").c_str()), 0);
    ASSERT_EQ(symlink("middle", (folder + "/game/progress").c_str()), 0);
    std::string error;
    ASSERT_TRUE(writeSavedLevel(folder + "/game/progress", "level3.txt", error)) << error;
    struct stat info;
    // lstat looks at the link itself; stat would follow it and report the plain file behind it.
    ASSERT_EQ(lstat((folder + "/game/progress").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the link stays a link";
    EXPECT_EQ(readText(folder + "/elsewhere/progress"), "[progress]\nlevel = level3.txt\n");
    // The exact lists also show that the write left no temporary file in either folder.
    EXPECT_EQ(entriesIn(folder + "/elsewhere"), std::vector<std::string>{"progress"});
    EXPECT_EQ(entriesIn(folder + "/game"), (std::vector<std::string>{"middle", "progress"}));
    // A link that leads nowhere yet: the file is made where it points.
    ASSERT_EQ(symlink("../elsewhere/settings", (folder + "/game/settings").c_str()), 0);
    ASSERT_TRUE(writeSettings(folder + "/game/settings", Settings(), error)) << error;
    EXPECT_NE(readText(folder + "/elsewhere/settings").find("[display]"), std::string::npos);
}

TEST_F(KeptFilesTest, TheNextWriteClearsAKillsLeftovers)
{
    std::string save = folder + "/progress";
    struct Leftover {
        const char* name;
        bool old;      // untouched for a minute
        bool cleared;
    };
    // Only a name made of the save's own name, a dot and six letters or digits is cleared, and
    // only once it has aged: "toolong1" has eight characters, and "ab-cd_" has six but not all
    // letters or digits.
    const Leftover leftovers[] = {
        {"progress.Y4n8M8", true, true},
        {"progress.a1B2c3", false, false},   // maybe another game's write in progress
        {"progress.toolong1", true, false},  // no name a write gives
        {"progress.ab-cd_", true, false},
        {"settings.Y4n8M8", true, false},    // another file's
        {"notes.txt", true, false},
    };
    for (const Leftover& leftover : leftovers) {
        std::string path = folder + "/" + leftover.name;
        // Cut off in the middle of a word, as a write that was killed would leave it.
        writeText(path, "[progress]\nlev");
        if (leftover.old) {
            struct timeval times[2] = {{time(nullptr) - 60, 0}, {time(nullptr) - 60, 0}};
            utimes(path.c_str(), times);
        }
    }
    std::string error;
    ASSERT_TRUE(writeSavedLevel(save, "level2.txt", error)) << error;
    for (const Leftover& leftover : leftovers) {
        struct stat info;
        // stat fails when the file is gone, so a nonzero result means it was cleared.
        EXPECT_EQ(stat((folder + "/" + leftover.name).c_str(), &info) != 0, leftover.cleared) << leftover.name;
    }
}

TEST_F(KeptFilesTest, ARecordingMayNotReplaceWhatTheGameKeeps)
{
    std::string config = folder + "/config";
    std::string data = folder + "/data";
    mkdir(config.c_str(), 0700);
    mkdir(data.c_str(), 0700);
    mkdir((folder + "/real").c_str(), 0700);
    std::string settings = config + "/settings";
    std::string save = data + "/progress";
    // The settings are a plain file, while the save is a link into the folder real and save-link
    // is a link to that link, so the cases cover both kinds.
    writeText(settings, "[display]\n");
    writeText(folder + "/real/progress", "[progress]\nlevel = level4.txt\n");
    ASSERT_EQ(symlink((folder + "/real/progress").c_str(), save.c_str()), 0);
    ASSERT_EQ(symlink(save.c_str(), (folder + "/save-link").c_str()), 0);
    struct Case {
        std::string record;
        bool refused;
    };
    // Refused are a kept file under any spelling or link, and the names its temporary files could
    // take, beside the link as well as beside its target. The same name in another folder is
    // allowed, and so is settings.rec, whose ending has three characters and not six.
    const Case cases[] = {
        {settings, true},
        {config + "/../config/settings", true},
        {save, true},
        {folder + "/real/progress", true},
        {folder + "/save-link", true},
        {config + "/settings.X63FPh", true},
        {folder + "/real/progress.Y4n8M8", true},
        {data + "/progress.Y4n8M8", true},
        {data + "/not-yet-there", false},
        {config + "/play.rec", false},
        {folder + "/progress", false},
        {config + "/settings.rec", false},
    };
    for (const Case& c : cases) {
        std::string which;
        EXPECT_EQ(recordingWouldReplaceKept(c.record, {save, settings}, which), c.refused) << c.record;
        if (c.refused) {
            // The answer names the kept file by the path passed in, not the recording's path or
            // the target of a link.
            EXPECT_TRUE(which == save || which == settings) << which;
        }
    }
}

TEST_F(KeptFilesTest, SettingsThatCannotBeKeptAreToldOnTheMenuOnce)
{
    // A folder where the settings file should be: nothing can replace it.
    std::string file = folder + "/settings";
    mkdir(file.c_str(), 0700);
    // Something inside keeps the folder from being removed as an empty one could be.
    mkdir((file + "/inside").c_str(), 0700);
    testing::internal::CaptureStderr();
    loadRunSettings(file, SettingsOverrides());
    testing::internal::GetCapturedStderr();
    // Drops a notice that may be waiting from the load or an earlier test, so the one read below
    // comes from the changes.
    takePlayerNotice();
    Settings chosen = runSettings();
    chosen.musicVolume = 10;
    testing::internal::CaptureStderr();
    // Changed twice, so that two failures are seen to leave one notice: the first take returns it
    // and the second finds nothing.
    EXPECT_FALSE(changeSettings(chosen));
    EXPECT_FALSE(changeSettings(chosen));
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(file + ": not saved: is a directory"), std::string::npos) << said;
    EXPECT_EQ(runSettings().musicVolume, 10) << "in effect for this run all the same";
    EXPECT_EQ(takePlayerNotice(), "Settings not saved: is a directory.");
    EXPECT_EQ(takePlayerNotice(), "");
    // The settings in effect belong to the whole process and outlast the fixture's folder, so they
    // are loaded anew before other tests run.
    loadRunSettings("", SettingsOverrides());
}
