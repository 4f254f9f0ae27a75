// The command line: what each option sets, and what is refused.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include "app/CommandLine.h"

namespace {

// Runs parseCommandLine on short word lists and checks the fields of Options, the return value and
// the error text. Each test goes through parse, which takes its list by value and so adds the
// program name to a copy. Options and error belong to the caller, so a test can parse into the
// same Options twice or start from a fresh one. The last test compares the usage text with the
// manual page on disk.
bool parse(std::vector<const char*> words, Options& options, std::string& error)
{
    // The program name takes the place of argv[0]. No null pointer follows the last word, so the
    // count passed along is what marks the end.
    words.insert(words.begin(), "holly-hollow");
    return parseCommandLine(static_cast<int>(words.size()), words.data(), options, error);
}

} // namespace

TEST(CommandLine, NoOptionsKeepsThePlainGame)
{
    Options options;
    std::string error;
    ASSERT_TRUE(parse({}, options, error));
    EXPECT_FALSE(options.help || options.version || options.fullscreen || options.headless);
    EXPECT_FALSE(options.windowed);
    // The player's settings hold.
    EXPECT_EQ(options.scale, 0);
    // Unset is -1 here because 0 is a volume the player can ask for; scale can use 0 for unset
    // since --scale 0 is refused.
    EXPECT_EQ(options.musicVolume, -1);
    EXPECT_EQ(options.soundEffects, -1);
    EXPECT_TRUE(options.levelPath.empty() && options.recordPath.empty() && options.replayPath.empty());
}

TEST(CommandLine, EveryOptionSetsItsField)
{
    Options options;
    std::string error;
    // --headless and --unpaced are each refused on their own, so they are given together with
    // --replay. The level path has a space to show that one word stays one value.
    ASSERT_TRUE(parse({"--fullscreen", "--scale", "3", "--level", "my level.txt", "--replay", "a.replay",
                       "--headless", "--trace-every", "60", "--unpaced", "--help", "--version"},
                      options, error))
        << error;
    EXPECT_TRUE(options.fullscreen && options.headless && options.unpaced && options.help && options.version);
    EXPECT_EQ(options.scale, 3);
    EXPECT_EQ(options.levelPath, "my level.txt");
    EXPECT_EQ(options.replayPath, "a.replay");
    EXPECT_EQ(options.traceEvery, 60);

    // Needs its own parse, because --record and --replay are refused together.
    Options recording;
    ASSERT_TRUE(parse({"--record", "out.replay"}, recording, error));
    EXPECT_EQ(recording.recordPath, "out.replay");

    Options settings;
    ASSERT_TRUE(parse({"--window", "--music-volume", "0", "--sound-effects", "off"}, settings, error)) << error;
    EXPECT_TRUE(settings.windowed);
    EXPECT_EQ(settings.musicVolume, 0);
    EXPECT_EQ(settings.soundEffects, 0);
    // Parses into the same Options again: the new values must replace the 0 and 0 set above. 0 and
    // 100 are both ends of the accepted volume range.
    ASSERT_TRUE(parse({"--music-volume", "100", "--sound-effects", "on"}, settings, error)) << error;
    EXPECT_EQ(settings.musicVolume, 100);
    EXPECT_EQ(settings.soundEffects, 1);
}

TEST(CommandLine, ShortFormsForHelpAndVersion)
{
    // Two separate Options, so that each flag can be shown not to set the other.
    Options help;
    Options version;
    std::string error;
    ASSERT_TRUE(parse({"-h"}, help, error)) << error;
    ASSERT_TRUE(parse({"-v"}, version, error)) << error;
    EXPECT_TRUE(help.help && !help.version);
    EXPECT_TRUE(version.version && !version.help);
    EXPECT_NE(std::string(usageText()).find("-h, --help"), std::string::npos);
    EXPECT_NE(std::string(usageText()).find("-v, --version"), std::string::npos);
}

TEST(CommandLine, MistakesAreRefusedWithAReason)
{
    const std::vector<std::vector<const char*>> cases = {
        {"--bogus"},
        {"-x"},
        {"-hv"},
        {"-V"},
        {"level.txt"},
        {"--scale"},
        {"--scale", "0"},
        {"--scale", "9"},
        {"--scale", "2x"},
        {"--scale", ""},
        {"--level"},
        {"--trace-every", "0"},
        {"--headless"},
        {"--unpaced"},
        {"--record", "a", "--replay", "b"},
        {"--fullscreen", "--window"},
        {"--music-volume", "101"},
        {"--music-volume", "-1"},
        {"--music-volume"},
        {"--sound-effects", "yes"},
        {"--sound-effects"},
    };
    for (const auto& words : cases) {
        // Fresh for each case, so that a message left by an earlier refusal cannot pass for this
        // one's.
        Options options;
        std::string error;
        EXPECT_FALSE(parse(words, options, error)) << words[0];
        EXPECT_FALSE(error.empty()) << words[0];
    }
}

TEST(CommandLine, ManualPageDescribesEveryOption)
{
    std::ifstream page(HOLLY_SOURCE_DIR "/packaging/holly-hollow.6");
    ASSERT_TRUE(page.good());
    std::stringstream text;
    text << page.rdbuf();
    std::string manual = text.str();
    std::string usage = usageText();
    // Matches long options, or a single-letter option at the start or after a space. The word
    // boundary keeps a dash followed by several letters from counting as a short option.
    std::regex option("--[a-z-]+|(^| )-[a-z]\\b");
    int found = 0;
    for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option); it != std::sregex_iterator(); ++it) {
        std::string name = it->str();
        // A short option may be matched with the space before it: " -h" becomes "-h", while
        // "--help" loses nothing.
        name.erase(0, name.find('-'));
        // In the page every minus is written \-.
        std::string written = std::regex_replace(name, std::regex("-"), "\\-");
        EXPECT_NE(manual.find(written), std::string::npos) << name << " is not in the manual page";
        found++;
    }
    // Without this the test would pass if the pattern matched nothing, since the loop would never
    // run.
    EXPECT_GT(found, 10);
    EXPECT_NE(manual.find(".SH EXAMPLES"), std::string::npos);
    EXPECT_NE(manual.find(".SH SEE ALSO"), std::string::npos);
}
