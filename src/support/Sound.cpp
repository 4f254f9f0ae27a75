#include "support/Sound.h"

#include <allegro.h>
#include <cstdio>

#include "support/DataPath.h"
#include "support/SoundDevice.h"

namespace {

const char* const FILE_NAMES[] = {"push.wav", "block-stop.wav", "snowball-thrown.wav", "snowball-lands.wav",
                                  "caught.wav", "message.wav", "reward.wav", "menu-pick.wav"};
static_assert(sizeof FILE_NAMES / sizeof FILE_NAMES[0] == static_cast<size_t>(Effect::COUNT),
              "one file a effect");

const char* const SOUND_FOLDER = "./Data/Sounds/";
const int FULL_VOLUME = 255;
const int CENTRE_PAN = 128;
const int NORMAL_PITCH = 1000;

SAMPLE* samples[static_cast<int>(Effect::COUNT)] = {};
bool loadTried = false;
bool playable = false;
bool enabled = true;
bool silent = false;
int volume = FULL_VOLUME;

bool soundDevice()
{
    return digi_driver != nullptr && digi_driver->id != DIGI_NONE;
}

} // namespace

const char* effectFileName(Effect effect)
{
    int index = static_cast<int>(effect);
    return index >= 0 && index < static_cast<int>(Effect::COUNT) ? FILE_NAMES[index] : "";
}

bool loadEffects(std::string& message)
{
    releaseEffects();
    for (int i = 0; i < static_cast<int>(Effect::COUNT); i++) {
        std::string path = dataPath((std::string(SOUND_FOLDER) + FILE_NAMES[i]).c_str());
        samples[i] = load_sample(path.c_str());
        if (samples[i] == nullptr) {
            message = "cannot load the sound " + path;
            releaseEffects();
            return false;
        }
    }
    return true;
}

void releaseEffects()
{
    for (SAMPLE*& sample : samples) {
        if (sample != nullptr) {
            destroy_sample(sample);
            sample = nullptr;
        }
    }
}

SAMPLE* effectSample(Effect effect)
{
    int index = static_cast<int>(effect);
    return index >= 0 && index < static_cast<int>(Effect::COUNT) ? samples[index] : nullptr;
}

void setEffectsEnabled(bool on)
{
    enabled = on;
}

bool effectsEnabled()
{
    return enabled;
}

void setEffectsVolume(int level)
{
    volume = level < 0 ? 0 : (level > FULL_VOLUME ? FULL_VOLUME : level);
}

int effectsVolume()
{
    return volume;
}

void setEffectsSilent(bool on)
{
    silent = on;
}

void playEffect(Effect effect)
{
    if (silent || !enabled) {
        return;
    }
    if (!loadTried) {
        loadTried = true;
        std::string message;
        if (!soundDevice()) {
            if (!soundAbsenceSaid()) {
                fprintf(stderr, "holly-hollow: no sound device: the game's sounds are off\n");
            }
        } else if (!loadEffects(message)) {
            fprintf(stderr, "holly-hollow: %s: the game's sounds are off\n", message.c_str());
        } else {
            playable = true;
        }
    }
    SAMPLE* sample = effectSample(effect);
    if (playable && sample != nullptr && volume > 0) {
        play_sample(sample, volume, CENTRE_PAN, NORMAL_PITCH, 0);
    }
}
