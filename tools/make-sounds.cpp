// Writes the game's sound effects as WAV files (mono, 16-bit, 22050 Hz) into
// the folder given on the command line:
//   make-sounds Data/Sounds
// Each effect is synthesised here from tones, sweeps and a fixed noise
// sequence, so running it again gives byte-identical files.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "support/Sound.h"

namespace {

const int RATE = 22050;
const double PI = 3.14159265358979323846;

typedef std::vector<double> Wave;

Wave silence(double seconds)
{
    return Wave(static_cast<size_t>(seconds * RATE), 0.0);
}

// A tone gliding from one frequency to another, with a quick attack and an
// exponential fade; shape 0 sine, 1 square-ish, 2 triangle.
Wave tone(double seconds, double fromHz, double toHz, double fade, int shape)
{
    Wave wave = silence(seconds);
    double phase = 0.0;
    for (size_t i = 0; i < wave.size(); i++) {
        double t = static_cast<double>(i) / RATE;
        double hz = fromHz + (toHz - fromHz) * t / seconds;
        phase += 2.0 * PI * hz / RATE;
        double s = std::sin(phase);
        if (shape == 1) {
            s = s > 0 ? 0.6 : -0.6;
        } else if (shape == 2) {
            s = 2.0 / PI * std::asin(s);
        }
        double attack = t < 0.005 ? t / 0.005 : 1.0;
        wave[i] = s * attack * std::exp(-t * fade);
    }
    return wave;
}

// Noise from a fixed sequence, smoothed (a low cut-off gives a dull thump,
// a high one a hiss), fading away.
Wave noise(double seconds, double smooth, double fade, uint32_t seed)
{
    Wave wave = silence(seconds);
    double last = 0.0;
    for (size_t i = 0; i < wave.size(); i++) {
        seed = seed * 1664525u + 1013904223u;
        double white = static_cast<double>(seed >> 8) / 8388608.0 - 1.0;
        last += (white - last) * smooth;
        double t = static_cast<double>(i) / RATE;
        wave[i] = last * std::exp(-t * fade);
    }
    return wave;
}

void mixInto(Wave& into, const Wave& wave, double at, double gain)
{
    size_t start = static_cast<size_t>(at * RATE);
    if (into.size() < start + wave.size()) {
        into.resize(start + wave.size(), 0.0);
    }
    for (size_t i = 0; i < wave.size(); i++) {
        into[start + i] += wave[i] * gain;
    }
}

// A short bell note: a fundamental and two bright partials.
Wave bell(double hz, double seconds)
{
    Wave wave = tone(seconds, hz, hz, 5.0, 0);
    mixInto(wave, tone(seconds, hz * 2.76, hz * 2.76, 9.0, 0), 0, 0.35);
    mixInto(wave, tone(seconds, hz * 5.4, hz * 5.4, 14.0, 0), 0, 0.15);
    return wave;
}

Wave makeEffect(Effect effect)
{
    Wave wave;
    switch (effect) {
    case Effect::PUSH:  // a shove: a low thump and a scrape
        mixInto(wave, noise(0.18, 0.08, 18.0, 11u), 0, 2.2);
        mixInto(wave, tone(0.12, 140, 90, 25.0, 0), 0, 0.6);
        break;
    case Effect::BLOCK_STOP:  // a block knocks against what stopped it
        mixInto(wave, tone(0.2, 220, 150, 22.0, 2), 0, 0.8);
        mixInto(wave, noise(0.06, 0.5, 60.0, 23u), 0, 0.5);
        break;
    case Effect::SNOWBALL_THROWN:  // a whoosh rising
        mixInto(wave, noise(0.3, 0.3, 4.0, 37u), 0, 0.7);
        mixInto(wave, tone(0.3, 300, 700, 6.0, 0), 0, 0.15);
        break;
    case Effect::SNOWBALL_LANDS:  // a soft splat
        mixInto(wave, noise(0.22, 0.15, 20.0, 41u), 0, 1.6);
        break;
    case Effect::CAUGHT:  // three notes falling
        mixInto(wave, tone(0.16, 523.25, 523.25, 8.0, 1), 0.0, 0.35);
        mixInto(wave, tone(0.16, 415.30, 415.30, 8.0, 1), 0.15, 0.35);
        mixInto(wave, tone(0.4, 311.13, 293.66, 5.0, 1), 0.30, 0.35);
        break;
    case Effect::MESSAGE:  // a little chime
        mixInto(wave, bell(1046.5, 0.35), 0, 0.5);
        break;
    case Effect::REWARD:  // sleigh-bell jingle up an arpeggio
        mixInto(wave, bell(783.99, 0.5), 0.0, 0.4);
        mixInto(wave, bell(987.77, 0.5), 0.1, 0.4);
        mixInto(wave, bell(1174.66, 0.5), 0.2, 0.4);
        mixInto(wave, bell(1567.98, 0.7), 0.3, 0.45);
        mixInto(wave, noise(0.6, 0.9, 6.0, 53u), 0.0, 0.12);
        break;
    case Effect::MENU_PICK:  // a click and a blip
        mixInto(wave, tone(0.08, 880, 1320, 30.0, 2), 0, 0.6);
        break;
    case Effect::COUNT:
        break;
    }
    return wave;
}

void putLittle(std::vector<uint8_t>& bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; i++) {
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

bool saveWav(const std::string& path, const Wave& wave)
{
    std::vector<uint8_t> bytes;
    uint32_t dataSize = static_cast<uint32_t>(wave.size() * 2);
    bytes.insert(bytes.end(), {'R', 'I', 'F', 'F'});
    putLittle(bytes, 36 + dataSize, 4);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    putLittle(bytes, 16, 4);
    putLittle(bytes, 1, 2);         // PCM
    putLittle(bytes, 1, 2);         // mono
    putLittle(bytes, RATE, 4);
    putLittle(bytes, RATE * 2, 4);  // bytes a second
    putLittle(bytes, 2, 2);         // bytes a frame
    putLittle(bytes, 16, 2);
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
    putLittle(bytes, dataSize, 4);
    for (double s : wave) {
        double clipped = s > 1.0 ? 1.0 : (s < -1.0 ? -1.0 : s);
        long value = std::lround(clipped * 30000.0);
        putLittle(bytes, static_cast<uint32_t>(static_cast<int16_t>(value)) & 0xFFFFu, 2);
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-sounds OUTPUT_FOLDER\n");
        return 2;
    }
    for (int i = 0; i < static_cast<int>(Effect::COUNT); i++) {
        Effect effect = static_cast<Effect>(i);
        Wave wave = makeEffect(effect);
        std::string path = std::string(argv[1]) + "/" + effectFileName(effect);
        if (!saveWav(path, wave)) {
            std::fprintf(stderr, "make-sounds: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s: %.2f s\n", effectFileName(effect), static_cast<double>(wave.size()) / RATE);
    }
    return 0;
}
