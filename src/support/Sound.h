// The game's sound effects: short WAV files in Data/Sounds (written by
// tools/make-sounds.cpp), played through Allegro's digital sound. Without a
// sound device the game stays silent and says so once on standard error.
#pragma once

#include <string>

struct SAMPLE;

enum class Effect {
    PUSH,             // the elf pushes a block
    BLOCK_STOP,       // a sliding block comes to rest
    SNOWBALL_THROWN,  // an archer throws
    SNOWBALL_LANDS,   // the snowball hits the elf
    CAUGHT,           // the elf is caught: the catcher's message shows
    MESSAGE,          // a friend's message opens
    REWARD,           // the quest keeper's reward
    MENU_PICK,        // a choice in the main menu
    COUNT
};

// The effect's file name in Data/Sounds ("push.wav").
const char* effectFileName(Effect effect);

// Loads every effect from the data in use. Each file is read as every data
// file is (a regular file, at most a megabyte) and must be a plain PCM WAV;
// one that is not is left out, and message gets a line naming it and why.
// False when any was left out; the others are loaded all the same.
bool loadEffects(std::string& message);

// The sound of a WAV file's bytes (PCM, 8 or 16 bits, mono or stereo, 8000
// to 96000 Hz), or none with why saying what is wrong.
SAMPLE* sampleFromWav(const std::string& bytes, std::string& why);
void releaseEffects();

// The loaded sample of an effect, or none.
SAMPLE* effectSample(Effect effect);

// Effects on or off, and their volume (0 to 255; full at the start). The
// settings set these; a headless replay is silent.
void setEffectsEnabled(bool enabled);
bool effectsEnabled();
void setEffectsVolume(int volume);
int effectsVolume();
void setEffectsSilent(bool silent);

// Plays an effect once, from the start. The first call loads the effects;
// with no sound device it says so once on standard error and plays nothing.
void playEffect(Effect effect);
