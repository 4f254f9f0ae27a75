// Feeds arbitrary bytes, as the player's settings file and as the save, to
// the game's own readers, which check the bytes and then parse them with
// the library's configuration functions, as the game does: with the
// override the installed game sets for its songs' patch list in place. The
// sanitizers watch the library's parser; a hang is caught by the run's
// timeout. Whatever is read must be in range, every message printable, and
// settings that were read must write and read back the same, with the
// library's override still as it was.
#include <allegro.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzWorld.h"
#include "game/campaign/SavedProgress.h"
#include "support/ConfigText.h"
#include "support/Settings.h"

namespace {

const char* const SETTINGS_NAME = "fuzz-settings";
const char* const SAVE_NAME = "fuzz-progress";
const char* const WRITTEN_NAME = "fuzz-settings-written";
const char* const PATCHES = "[sound]\npatches = /usr/share/holly-hollow/freepats-gus.cfg\n";

void fail(const char* what, const std::string& detail)
{
    fprintf(stderr, "kept file: %s: %s\n", what, detail.c_str());
    abort();
}

// A message goes to standard error as one line of text.
void checkPrintable(const std::string& message)
{
    for (char c : message) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            fail("a control byte in a message", printableExcerpt(message, 200));
        }
    }
}

bool same(const Settings& a, const Settings& b)
{
    return a.fullscreen == b.fullscreen && a.scale == b.scale && a.scaleChosen == b.scaleChosen
           && a.musicVolume == b.musicVolume && a.soundEffects == b.soundEffects;
}

void checkOverride()
{
    if (strcmp(get_config_string("sound", "patches", ""), "/usr/share/holly-hollow/freepats-gus.cfg") != 0) {
        fail("the library's override was lost", get_config_string("sound", "patches", ""));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setUpFuzzWorld();
    override_config_data(PATCHES, static_cast<int>(strlen(PATCHES)));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    writeFuzzFile(SETTINGS_NAME, data, size);
    writeFuzzFile(SAVE_NAME, data, size);

    Settings settings;
    std::string problem;
    readSettings(SETTINGS_NAME, settings, problem);
    checkPrintable(problem);
    if (settings.scale < 1 || settings.scale > MAX_SETTINGS_SCALE || settings.musicVolume < 0
        || settings.musicVolume > 100) {
        fail("settings out of range", problem);
    }
    std::string error;
    if (!writeSettings(WRITTEN_NAME, settings, error)) {
        fail("the settings read cannot be written", error);
    }
    Settings back;
    if (!readSettings(WRITTEN_NAME, back, problem) || !same(back, settings)) {
        fail("the settings written do not read back the same", problem);
    }
    checkOverride();

    std::string level;
    problem.clear();
    SaveState state = readSavedLevel(SAVE_NAME, level, problem);
    checkPrintable(problem);
    if ((state == SaveState::BROKEN || state == SaveState::UNRANKED) && problem.empty()) {
        fail("a save refused without its reason", "");
    }
    checkOverride();
    return 0;
}
