/*
 * Reads, keeps and writes the player's settings for one run. Loading fills one copy from the file
 * and derives a second, the one in effect, by laying the command line's overrides on top. A change
 * updates the copy in effect and carries over to the file's copy what the command line did not
 * impose, then writes that copy. The state is shared by the whole program through file-level
 * variables, so loading comes before the settings in effect are asked for.
 */
#include "support/Settings.h"

#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <strings.h>

#include "support/ConfigFile.h"
#include "support/ConfigText.h"
#include "support/PlayerNotice.h"
#include "support/XdgFolders.h"

namespace {

const char* const DISPLAY = "display";
const char* const SOUND = "sound";
const int FULL_MIDI_VOLUME = 255;
// A message names at most this many wrong entries, each name and value cut
// to WORD_SHOWN characters: a file that is no settings file at all (a link
// to another file) gets a short line, not the other file echoed.
const int ENTRIES_SHOWN = 3;
const size_t WORD_SHOWN = 40;

// fromFile is what gets written back and inEffect is what the game uses; they differ where an
// override applies.
struct Run {
    std::string path;
    Settings fromFile;
    SettingsOverrides overrides;
    Settings inEffect;
};

Run run;
EffectsSwitch effectsSwitch = nullptr;
// Limits the failed-save notice to one per loaded run; standard error still gets a line each time.
bool playerTold = false;
// Counts wrong entries past the number shown too, so that the reader can say how many more there
// were. It starts again at 0 with each file read.
int wrongEntries = 0;

// Takes a decimal number from low to high, both included, and leaves value alone when it returns
// false, which is how a wrong entry keeps its default.
bool readWhole(const std::string& text, int low, int high, int& value)
{
    // strtol would turn an empty text into 0 with nothing left over, and 0 is a valid volume.
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it, so an old error would reject a good
    // number.
    errno = 0;
    long read = strtol(text.c_str(), &end, 10);
    // Something left after the digits, as in "80%", makes the whole value wrong.
    if (errno != 0 || *end != '\0' || read < low || read > high) {
        return false;
    }
    value = static_cast<int>(read);
    return true;
}

// Upper and lower case are alike. Any other word returns false and leaves value untouched.
bool readSwitch(const std::string& text, bool& value)
{
    for (const char* yes : {"yes", "on", "true", "1"}) {
        if (strcasecmp(text.c_str(), yes) == 0) {
            value = true;
            return true;
        }
    }
    for (const char* no : {"no", "off", "false", "0"}) {
        if (strcasecmp(text.c_str(), no) == 0) {
            value = false;
            return true;
        }
    }
    return false;
}

void note(std::string& problem, const std::string& what)
{
    // Counted before the limit is tested: with five wrong entries, three are named and the reader
    // adds "; and 2 more".
    wrongEntries++;
    if (wrongEntries <= ENTRIES_SHOWN) {
        problem += (problem.empty() ? "" : "; ") + what;
    }
}

std::string shown(const std::string& word)
{
    return printableExcerpt(word, WORD_SHOWN);
}

// One entry read into its setting; a wrong value keeps the default.
void readEntry(const std::string& section, const std::string& name, const std::string& value, Settings& settings,
               std::string& problem)
{
    bool ok = false;
    if (section == DISPLAY && name == "fullscreen") {
        ok = readSwitch(value, settings.fullscreen);
    } else if (section == DISPLAY && name == "scale") {
        ok = readWhole(value, 1, MAX_SETTINGS_SCALE, settings.scale);
        // A wrong scale counts as not chosen, so the display is left to pick its own.
        settings.scaleChosen = ok;
    } else if (section == SOUND && name == "music_volume") {
        ok = readWhole(value, 0, 100, settings.musicVolume);
    } else if (section == SOUND && name == "effects") {
        ok = readSwitch(value, settings.soundEffects);
    } else {
        note(problem, "unknown entry '" + shown(name) + "'" + (section.empty() ? "" : " in [" + shown(section) + "]"));
        return;
    }
    if (!ok) {
        note(problem, "[" + section + "] " + name + " cannot be '" + shown(value) + "'");
    }
}

// Switches pass through here as -1, 0 or 1: a file value of true becomes 1 and the caller turns
// the result back with != 0.
int fromOverride(int override, int fileValue)
{
    return override < 0 ? fileValue : override;
}

} // namespace

bool readSettings(const std::string& path, Settings& settings, std::string& problem)
{
    // Starting from the defaults gives every entry that is missing or wrong its value.
    settings = Settings();
    problem.clear();
    ConfigValues values;
    ConfigRead state = readConfigFile(path, values, problem);
    if (state == ConfigRead::BROKEN || state == ConfigRead::UNREADABLE) {
        return false;
    }
    wrongEntries = 0;
    for (const auto& section : values) {
        // A section the game does not know is named once; its entries are
        // not read.
        if (!section.first.empty() && section.first != DISPLAY && section.first != SOUND) {
            // Entries ahead of any section have an empty section name; they pass this test and are
            // noted one by one as unknown.
            note(problem, "unknown section [" + shown(section.first) + "]");
            continue;
        }
        for (const auto& entry : section.second) {
            readEntry(section.first, entry.first, entry.second, settings, problem);
        }
    }
    if (wrongEntries > ENTRIES_SHOWN) {
        problem += "; and " + std::to_string(wrongEntries - ENTRIES_SHOWN) + " more";
    }
    // False also when a single entry was wrong; the good entries are in settings all the same, and
    // loading uses them.
    return problem.empty();
}

bool writeSettings(const std::string& path, const Settings& settings, std::string& error)
{
    ConfigValues values;
    values[DISPLAY]["fullscreen"] = settings.fullscreen ? "yes" : "no";
    // Without a chosen scale no entry is written, so the next read leaves the choice to the
    // display again.
    if (settings.scaleChosen) {
        values[DISPLAY]["scale"] = std::to_string(settings.scale);
    }
    values[SOUND]["music_volume"] = std::to_string(settings.musicVolume);
    values[SOUND]["effects"] = settings.soundEffects ? "on" : "off";
    return writeConfigFile(path, values, error);
}

std::string defaultSettingsFile()
{
    std::string folder = gameConfigFolder();
    // An empty folder stays an empty path, which loading and changing take as having no file.
    return folder.empty() ? folder : folder + "/settings";
}

void loadRunSettings(const std::string& path, const SettingsOverrides& overrides)
{
    run = Run();
    run.path = path;
    playerTold = false;
    run.overrides = overrides;
    std::string problem;
    if (!path.empty() && !readSettings(path, run.fromFile, problem)) {
        fprintf(stderr, "holly-hollow: settings %s: %s; the defaults are used instead\n",
                printableExcerpt(path, PATH_SHOWN).c_str(), problem.c_str());
    }
    Settings& in = run.inEffect;
    in = run.fromFile;
    in.fullscreen = fromOverride(overrides.fullscreen, in.fullscreen) != 0;
    // An override of the scale also marks it as chosen, or displayScaleOf would answer 0 and
    // ignore it.
    in.scale = overrides.scale > 0 ? overrides.scale : in.scale;
    in.scaleChosen = overrides.scale > 0 || in.scaleChosen;
    in.musicVolume = fromOverride(overrides.musicVolume, in.musicVolume);
    in.soundEffects = fromOverride(overrides.soundEffects, in.soundEffects) != 0;
}

const Settings& runSettings()
{
    return run.inEffect;
}

bool changeSettings(const Settings& chosen)
{
    // What the command line set for this run stays out of the file, unless
    // the player changed it here.
    Settings& file = run.fromFile;
    // A reference, not a copy: the comparisons below need the old values, so inEffect may be
    // replaced only after them.
    const Settings& was = run.inEffect;
    if (chosen.fullscreen != was.fullscreen || run.overrides.fullscreen < 0) {
        file.fullscreen = chosen.fullscreen;
    }
    if (chosen.scale != was.scale || run.overrides.scale <= 0) {
        file.scale = chosen.scale;
        file.scaleChosen = chosen.scaleChosen;
    }
    // With 80 in the file and 30 from the command line, changing something else passes 30 again
    // and the file keeps 80; picking 50 differs from 30 and is stored.
    if (chosen.musicVolume != was.musicVolume || run.overrides.musicVolume < 0) {
        file.musicVolume = chosen.musicVolume;
    }
    if (chosen.soundEffects != was.soundEffects || run.overrides.soundEffects < 0) {
        file.soundEffects = chosen.soundEffects;
    }
    // Takes effect before the write, so a failed save still leaves the choice in force for this
    // run.
    run.inEffect = chosen;
    if (run.path.empty()) {
        return true;
    }
    std::string error;
    if (!writeSettings(run.path, file, error)) {
        fprintf(stderr, "holly-hollow: settings %s: not saved: %s\n", printableExcerpt(run.path, PATH_SHOWN).c_str(),
                error.c_str());
        if (!playerTold) {
            tellPlayer("Settings not saved: " + error + ".");
            playerTold = true;
        }
        return false;
    }
    return true;
}

void applySoundSettings(const Settings& settings)
{
    // The -1 leaves Allegro's volume for digital samples as it is. Multiplying before dividing
    // keeps the whole-number result fine: 50 percent gives 12750 / 100 = 127.
    set_volume(-1, settings.musicVolume * FULL_MIDI_VOLUME / 100);
    if (effectsSwitch != nullptr) {
        effectsSwitch(settings.soundEffects);
    }
}

void setEffectsSwitch(EffectsSwitch newSwitch)
{
    effectsSwitch = newSwitch;
}
