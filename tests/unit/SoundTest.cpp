// The sound effects: every shipped effect loads and is heard (not silent,
// short), a WAV becomes Allegro's sound, a bad file is refused by name while
// the others load, and the volume keeps to its range.
#include <allegro.h>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "support/Sound.h"

namespace {

// Runs a check from another working folder and comes back.
class InFolder {
public:
    explicit InFolder(const std::string& folder)
    {
        char cCurrent[4096];
        previous = getcwd(cCurrent, sizeof cCurrent);
        entered = chdir(folder.c_str()) == 0;
    }
    ~InFolder() { (void)!chdir(previous.c_str()); }
    bool entered = false;

private:
    std::string previous;
};

double rmsOf(const SAMPLE* sample)
{
    if (sample->bits != 16 || sample->stereo || sample->len == 0) {
        return 0.0;
    }
    // Allegro keeps 16-bit samples unsigned, centred on 0x8000.
    const unsigned short* data = static_cast<const unsigned short*>(sample->data);
    double sum = 0.0;
    for (unsigned long i = 0; i < sample->len; i++) {
        double value = (static_cast<double>(data[i]) - 32768.0) / 32768.0;
        sum += value * value;
    }
    return std::sqrt(sum / static_cast<double>(sample->len));
}

} // namespace

TEST(SoundEffects, EveryShippedEffectLoadsAndIsHeard)
{
    InFolder source(HOLLY_SOURCE_DIR);
    ASSERT_TRUE(source.entered);
    std::string message;
    ASSERT_TRUE(loadEffects(message)) << message;
    for (int i = 0; i < static_cast<int>(Effect::COUNT); i++) {
        Effect effect = static_cast<Effect>(i);
        SCOPED_TRACE(effectFileName(effect));
        SAMPLE* sample = effectSample(effect);
        ASSERT_NE(sample, nullptr);
        EXPECT_EQ(sample->freq, 22050);
        double seconds = static_cast<double>(sample->len) / sample->freq;
        EXPECT_GT(seconds, 0.05);
        EXPECT_LT(seconds, 1.5) << "an effect is short";
        EXPECT_GT(rmsOf(sample), 0.03) << "an effect is heard";
    }
    releaseEffects();
    EXPECT_EQ(effectSample(Effect::PUSH), nullptr);
}

// A WAV file's bytes: the header, a format chunk (PCM unless told) and the
// data chunk, whose length may claim more than there is.
static std::string wavBytes(const std::string& samples, int channels = 1, int bits = 16, int format = 1,
                     size_t claimedData = std::string::npos, const std::string& extraChunk = "")
{
    auto le = [](unsigned int value, int count) {
        std::string out;
        for (int i = 0; i < count; i++) {
            out += static_cast<char>(value >> (8 * i) & 0xFF);
        }
        return out;
    };
    std::string fmt = "fmt " + le(16, 4) + le(format, 2) + le(channels, 2) + le(22050, 4) +
                      le(22050 * channels * bits / 8, 4) + le(channels * bits / 8, 2) + le(bits, 2);
    size_t dataLength = claimedData == std::string::npos ? samples.size() : claimedData;
    std::string body = "WAVE" + fmt + extraChunk + "data" + le(static_cast<unsigned int>(dataLength), 4) + samples;
    return "RIFF" + le(static_cast<unsigned int>(body.size()), 4) + body;
}

TEST(SoundEffects, AWavBecomesAllegrosUnsignedSound)
{
    // Signed 0, half up, half down and the lowest value; behind an odd-sized
    // chunk, which a WAV pads to an even length.
    std::string samples("\x00\x00\x00\x40\x00\xC0\x00\x80", 8);
    std::string padded = std::string("LIST") + std::string("\x03\x00\x00\x00", 4) + "abc" + std::string(1, '\0');
    std::string why;
    SAMPLE* sample = sampleFromWav(wavBytes(samples, 1, 16, 1, std::string::npos, padded), why);
    ASSERT_NE(sample, nullptr) << why;
    EXPECT_EQ(sample->bits, 16);
    EXPECT_EQ(sample->stereo, 0);
    EXPECT_EQ(sample->freq, 22050);
    ASSERT_EQ(sample->len, 4u);
    const unsigned short* data = static_cast<const unsigned short*>(sample->data);
    EXPECT_EQ(data[0], 0x8000);
    EXPECT_EQ(data[1], 0xC000);
    EXPECT_EQ(data[2], 0x4000);
    EXPECT_EQ(data[3], 0x0000);
    destroy_sample(sample);
}

// Each case puts one bad file where an effect belongs: the effect is refused
// with a line naming its file, the game does not block or crash, and every
// other effect still loads.
TEST(SoundEffects, ABadEffectFileIsNamedAndTheOthersStillLoad)
{
    struct Case {
        const char* name;
        const char* file;
        std::string setUp;      // a shell command run in Data/Sounds, or
        std::string contents;   // the file's bytes when setUp is empty
        const char* expected;   // in the effect's line
    };
    std::string tone(2000, '\x40');
    std::string cut = wavBytes(tone);
    cut.resize(cut.size() - 1000);
    const Case cases[] = {
        {"missing", "reward.wav", "rm reward.wav", "", "No such file"},
        {"a FIFO", "push.wav", "rm push.wav && mkfifo push.wav", "", "not a regular file"},
        {"a folder", "caught.wav", "rm caught.wav && mkdir caught.wav", "", "not a regular file"},
        {"a device", "message.wav", "rm message.wav && ln -s /dev/zero message.wav", "", "not a regular file"},
        {"too large", "menu-pick.wav", "", wavBytes(std::string(3 << 20, '\x10')), "larger than"},
        {"cut short", "block-stop.wav", "", cut, "cut short"},
        {"no RIFF header", "snowball-thrown.wav", "", "MThd" + wavBytes(tone).substr(4), "not a WAV file"},
        {"only a header", "snowball-lands.wav", "", "RIFF", "not a WAV file"},
        {"float, not PCM", "push.wav", "", wavBytes(std::string(64, '\0'), 1, 32, 3), "not plain PCM"},
        {"24 bits", "push.wav", "", wavBytes(std::string(60, '\0'), 1, 24), "unplayable PCM format"},
        {"six channels", "push.wav", "", wavBytes(std::string(60, '\0'), 6, 16), "unplayable PCM format"},
        {"no samples", "push.wav", "", wavBytes(""), "no sound in it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char cFolder[] = "/tmp/holly-sounds-XXXXXX";
        ASSERT_NE(mkdtemp(cFolder), nullptr);
        std::string folder = cFolder;
        std::string sounds = folder + "/Data/Sounds";
        std::string copy = "mkdir -p '" + sounds + "' && cp '" + HOLLY_SOURCE_DIR + "/Data/Sounds/'*.wav '" + sounds + "/'";
        ASSERT_EQ(system(copy.c_str()), 0);
        if (!c.setUp.empty()) {
            ASSERT_EQ(system(("cd '" + sounds + "' && " + c.setUp).c_str()), 0);
        } else {
            FILE* out = fopen((sounds + "/" + c.file).c_str(), "wb");
            ASSERT_NE(out, nullptr);
            fwrite(c.contents.data(), 1, c.contents.size(), out);
            fclose(out);
        }
        std::string message;
        bool loaded = true;
        {
            InFolder scratch(folder);
            ASSERT_TRUE(scratch.entered);
            loaded = loadEffects(message);
        }
        ASSERT_EQ(system(("rm -rf '" + folder + "'").c_str()), 0);
        EXPECT_FALSE(loaded);
        // One line, naming the file and what is wrong with it.
        ASSERT_FALSE(message.empty());
        EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
        EXPECT_NE(message.find(std::string("Data/Sounds/") + c.file + ":"), std::string::npos) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        for (int i = 0; i < static_cast<int>(Effect::COUNT); i++) {
            Effect effect = static_cast<Effect>(i);
            bool refused = std::string(effectFileName(effect)) == c.file;
            EXPECT_EQ(effectSample(effect) == nullptr, refused) << effectFileName(effect);
        }
        releaseEffects();
    }
}

TEST(SoundEffects, VolumeKeepsToItsRangeAndEffectsCanBeTurnedOff)
{
    const int cases[][2] = {{-5, 0}, {0, 0}, {100, 100}, {255, 255}, {300, 255}};
    for (const auto& c : cases) {
        setEffectsVolume(c[0]);
        EXPECT_EQ(effectsVolume(), c[1]) << c[0];
    }
    setEffectsVolume(255);
    setEffectsEnabled(false);
    EXPECT_FALSE(effectsEnabled());
    playEffect(Effect::PUSH);  // off: nothing is loaded or played
    EXPECT_EQ(effectSample(Effect::PUSH), nullptr);
    setEffectsEnabled(true);
    EXPECT_TRUE(effectsEnabled());
}
