/*
 * Keeps a slot for the Allegro sample of each effect and plays it on request. Unless effects are
 * off or silent, the first playEffect looks for a sound device and, if there is one, has
 * loadEffects read the files, whose bytes sampleFromWav turns into samples. A file that fails
 * leaves its slot null, and a null slot plays nothing. The slots, switches and volume are shared
 * by all the functions here.
 */
#include "support/Sound.h"

#include <allegro.h>
#include <cstdint>
#include <cstdio>

#include "support/DataPath.h"
#include "support/InputFile.h"
#include "support/SoundDevice.h"

namespace {

// In the order of Effect, whose value is the index here and in samples. The assertion below
// catches a missing or an extra name, but not two that have changed places.
const char* const FILE_NAMES[] = {"push.wav", "block-stop.wav", "snowball-thrown.wav", "snowball-lands.wav",
                                  "caught.wav", "message.wav", "reward.wav", "menu-pick.wav"};
static_assert(sizeof FILE_NAMES / sizeof FILE_NAMES[0] == static_cast<size_t>(Effect::COUNT),
              "one file a effect");

const char* const SOUND_FOLDER = "./Data/Sounds/";
const int FULL_VOLUME = 255;
// On Allegro's scales: pan runs from 0 to 255, and a pitch of 1000 is the speed of the recording.
const int CENTRE_PAN = 128;
const int NORMAL_PITCH = 1000;

// An effect lasts a second or two; a file much larger is not one of ours.
const size_t WAV_SIZE_LIMIT = 1 << 20;
const unsigned int RATE_MIN = 8000;
const unsigned int RATE_MAX = 96000;

SAMPLE* samples[static_cast<int>(Effect::COUNT)] = {};
// Never cleared, so playEffect looks for the device and loads the files once in a run, whatever
// came of it.
bool loadTried = false;
bool playable = false;
bool enabled = true;
// Kept apart from enabled, so that a silent run does not change what effectsEnabled reports.
bool silent = false;
int volume = FULL_VOLUME;

bool soundDevice()
{
    // Allegro can have a driver in place that plays nothing, so a pointer that is not null does
    // not yet mean a device.
    return digi_driver != nullptr && digi_driver->id != DIGI_NONE;
}

unsigned int littleEndian(const std::string& bytes, size_t at, int count)
{
    unsigned int value = 0;
    for (int i = count - 1; i >= 0; i--) {
        // Without the cast a byte from 0x80 up would be negative where char is signed, and would
        // fill the higher bits of value.
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

} // namespace

SAMPLE* sampleFromWav(const std::string& bytes, std::string& why)
{
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        why = "not a WAV file";
        return nullptr;
    }
    unsigned int channels = 0;
    unsigned int rate = 0;
    unsigned int bits = 0;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::string id = bytes.substr(at, 4);  // compared, never shown
        size_t length = littleEndian(bytes, at + 4, 4);
        size_t body = at + 8;
        // Compared with what is left, not as body + length, which could wrap where size_t has 32
        // bits.
        if (length > bytes.size() - body) {
            why = "cut short: a chunk runs past the file's end";
            return nullptr;
        }
        if (id == "fmt ") {
            if (length < 16 || littleEndian(bytes, body, 2) != 1) {
                why = "not plain PCM";
                return nullptr;
            }
            channels = littleEndian(bytes, body + 2, 2);
            rate = littleEndian(bytes, body + 4, 4);
            bits = littleEndian(bytes, body + 14, 2);
            unsigned int blockAlign = littleEndian(bytes, body + 12, 2);
            // The block size must agree with the other fields: 16-bit stereo has to say 2 * 16 / 8
            // = 4.
            if ((channels != 1 && channels != 2) || (bits != 8 && bits != 16) || rate < RATE_MIN ||
                rate > RATE_MAX || blockAlign != channels * bits / 8) {
                why = "an unplayable PCM format";
                return nullptr;
            }
        } else if (id == "data") {
            // channels is still 0 when no "fmt " chunk came first. This also keeps frameBytes
            // below from being 0 in the division.
            if (channels == 0) {
                why = "no format before the sound";
                return nullptr;
            }
            size_t frameBytes = channels * bits / 8;
            // Rounded down: 10 bytes of 16-bit stereo make 2 frames, and the last 2 bytes are left
            // out.
            size_t frames = length / frameBytes;
            if (frames == 0) {
                why = "no sound in it";
                return nullptr;
            }
            // The caller owns the sample; loadEffects puts it in its slot, and releaseEffects
            // destroys it.
            SAMPLE* sample = create_sample(static_cast<int>(bits), channels == 2 ? 1 : 0, static_cast<int>(rate),
                                           static_cast<int>(frames));
            if (sample == nullptr) {
                why = "out of memory";
                return nullptr;
            }
            size_t values = frames * channels;
            if (bits == 8) {
                // Allegro keeps 8-bit sound unsigned, as a WAV does.
                bytes.copy(static_cast<char*>(sample->data), values, body);
            } else {
                // ...and 16-bit sound unsigned too, where a WAV's is signed.
                uint16_t* out = static_cast<uint16_t*>(sample->data);
                for (size_t i = 0; i < values; i++) {
                    // Flipping the top bit moves the middle: -32768 becomes 0, silence goes from 0
                    // to 32768, and 32767 becomes 65535.
                    out[i] = static_cast<uint16_t>(littleEndian(bytes, body + 2 * i, 2) ^ 0x8000u);
                }
            }
            return sample;
        }
        // A chunk of odd length is followed by a padding byte: with body at 20 and a length of 5
        // the next one starts at 26.
        at = body + length + (length & 1);
    }
    why = "no sound in it";
    return nullptr;
}

const char* effectFileName(Effect effect)
{
    int index = static_cast<int>(effect);
    return index >= 0 && index < static_cast<int>(Effect::COUNT) ? FILE_NAMES[index] : "";
}

bool loadEffects(std::string& message)
{
    // Empties the slots first; otherwise a second load would overwrite the pointers and lose the
    // old samples.
    releaseEffects();
    message.clear();
    for (int i = 0; i < static_cast<int>(Effect::COUNT); i++) {
        std::string path = dataPath((std::string(SOUND_FOLDER) + FILE_NAMES[i]).c_str());
        std::string bytes;
        std::string why;
        if (!readInputFile(path.c_str(), WAV_SIZE_LIMIT, bytes, why)) {
            message += why + "\n";
            continue;
        }
        samples[i] = sampleFromWav(bytes, why);
        if (samples[i] == nullptr) {
            message += path + ": " + why + "\n";
        }
    }
    return message.empty();
}

void releaseEffects()
{
    // A reference to the slot itself, so that it becomes null and effectSample cannot return a
    // destroyed sample.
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
    // Tested before the loading, so a silent run reads no sound file. With effects off, loading
    // waits for the first effect after they are turned on.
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
        } else {
            // A file refused is named on a line of its own; the others play.
            if (!loadEffects(message)) {
                size_t start = 0;
                size_t end = 0;
                // loadEffects ends every reason with a line break, so this loop prints the last
                // one too.
                while ((end = message.find('\n', start)) != std::string::npos) {
                    fprintf(stderr, "holly-hollow: %s: that sound is off\n", message.substr(start, end - start).c_str());
                    start = end + 1;
                }
            }
            playable = true;
        }
    }
    SAMPLE* sample = effectSample(effect);
    if (playable && sample != nullptr && volume > 0) {
        play_sample(sample, volume, CENTRE_PAN, NORMAL_PITCH, 0);
    }
}
