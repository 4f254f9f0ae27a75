// The sound effects: every shipped effect loads and is heard (not silent,
// short), a missing one is named, and the volume keeps to its range.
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

TEST(SoundEffects, AMissingEffectIsNamedAndNoneIsKept)
{
    char cFolder[] = "/tmp/holly-sounds-XXXXXX";
    ASSERT_NE(mkdtemp(cFolder), nullptr);
    std::string folder = cFolder;
    std::string setUp = "mkdir -p '" + folder + "/Data/Sounds' && cp '" + HOLLY_SOURCE_DIR +
                        "/Data/Sounds/'*.wav '" + folder + "/Data/Sounds/' && rm '" + folder +
                        "/Data/Sounds/reward.wav' && printf 'RIFF' > '" + folder + "/Data/Sounds/caught.wav'";
    ASSERT_EQ(system(setUp.c_str()), 0);
    std::string message;
    bool loaded = false;
    {
        InFolder scratch(folder);
        ASSERT_TRUE(scratch.entered);
        loaded = loadEffects(message);
    }
    ASSERT_EQ(system(("rm -rf '" + folder + "'").c_str()), 0);
    EXPECT_FALSE(loaded);
    // The first file that fails is named: the cut one, before the missing one.
    EXPECT_NE(message.find("caught.wav"), std::string::npos) << message;
    for (int i = 0; i < static_cast<int>(Effect::COUNT); i++) {
        EXPECT_EQ(effectSample(static_cast<Effect>(i)), nullptr);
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
