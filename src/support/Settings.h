// The player's settings, kept from one run to the next in
// <config folder>/settings (see XdgFolders.h), a file in the library's
// configuration format:
//
//   [display]
//   fullscreen = no        yes: the whole screen, no: a window
//   scale = 1              the 640 x 480 picture drawn 1 to 8 times larger;
//                          without it, 1 in a window and the largest whole
//                          scale that fits on the whole screen
//   [sound]
//   music_volume = 100     the songs' loudness in percent, 0 (off) to 100
//   effects = on           the sound effects, on or off
//
// A missing file or entry means its default (the values above). A file that
// cannot be read, or holds an entry it should not, is reported once on
// standard error (in one short line, its words made safe to print), and
// each entry that is wrong keeps its default. Settings that cannot be
// written are said on standard error, and once a run on the menu.
#pragma once

#include <string>

struct Settings {
    bool fullscreen = false;
    int scale = 1;
    bool scaleChosen = false;  // the scale was set (file, command line, Options)
    int musicVolume = 100;
    bool soundEffects = true;
};

const int MAX_SETTINGS_SCALE = 8;

// The command line's word for this run only: a negative number (or a scale
// of 0) leaves the setting as it is.
struct SettingsOverrides {
    int fullscreen = -1;
    int scale = 0;
    int musicVolume = -1;
    int soundEffects = -1;
};

// The scale to ask the display for: the chosen one, or 0 (the display's
// own choice: 1 in a window, the largest that fits on the whole screen).
inline int displayScaleOf(const Settings& settings)
{
    return settings.scaleChosen ? settings.scale : 0;
}

// Reads the settings at path into settings (defaults where the file says
// nothing good). False, with problem saying what is wrong, for a broken file.
bool readSettings(const std::string& path, Settings& settings, std::string& problem);

// Writes the settings at path whole. False with a message on failure.
bool writeSettings(const std::string& path, const Settings& settings, std::string& error);

// <config folder>/settings, or "" without a home folder.
std::string defaultSettingsFile();

// The settings of this run: the file's (read once, a broken file named on
// standard error) with the command line's overrides on top. An empty path
// reads no file (a headless replay). Needs the library started.
void loadRunSettings(const std::string& path, const SettingsOverrides& overrides);
const Settings& runSettings();

// The player changed settings (the Options screen): they take effect for
// this run, and the file keeps them, except where this run's command line
// overrides them (the file keeps its own value there). False, with the line
// on standard error, when the file could not be written.
bool changeSettings(const Settings& chosen);

// Puts the sound settings into effect: the songs' volume now, and the sound
// effects through the function the effects module gives (none yet: the
// setting is kept and passed on once there is one).
void applySoundSettings(const Settings& settings);
typedef void (*EffectsSwitch)(bool on);
void setEffectsSwitch(EffectsSwitch effectsSwitch);
