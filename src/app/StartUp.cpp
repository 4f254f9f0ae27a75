#include "app/StartUp.h"

#include <allegro.h>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "app/Globals.h"
#include "support/DataPath.h"
#include "support/Display.h"
#include "support/Timing.h"
#include "support/Fatal.h"
#include "support/InputSeam.h"
#include "support/Music.h"
#include "support/NamedColour.h"

namespace {

// The songs are played by the library's software synthesiser with the patch
// set named in allegro.cfg, which the library reads beside the executable
// (the build writes one there). An installed game has none in its bin
// folder: its patch list lies with its data, wherever it was installed.
void useInstalledPatches()
{
    const char* cNamed = get_config_string("sound", "patches", "");
    if (cNamed != nullptr && cNamed[0] != '\0') {
        return;
    }
    std::string patches = installedPatchList(executablePath(nullptr));
    if (!patches.empty()) {
        // An override is never written back to a configuration file.
        std::string setting = "[sound]\npatches = " + patches + "\n";
        override_config_data(setting.c_str(), static_cast<int>(setting.size()));
    }
}

void installSound()
{
    useInstalledPatches();
    reserve_voices(32, -1);
    if (install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, NULL) == 0) {
        return;
    }
    allegro_message("ERROR:  Failure to install sound.  Attempting to run without sound.\n");
    allegro_message("REPORT:  %s\n", allegro_error);
    // Without a sound device the 32 reserved voices cannot be had from the
    // silent drivers either; drop the reservation so the silent retry works.
    reserve_voices(0, -1);
    if (install_sound(0, 0, NULL) != 0) {
        failWithReport("ERROR:  Failed to install sound.  Terminating program.\n");
    }
}

} // namespace

void startUp()
{
    if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0) {
        failWithReport("ERROR:  Failed to initialize allegro library.  Terminating program.\n");
    }
    screenWidth = 640;
    screenHeight = 480;
    set_color_depth(gamePictureDepth());
    int mode = setDisplayMode(screenWidth, screenHeight);
    if (mode < 0 && get_color_depth() != 24) {
        set_color_depth(24);
        mode = setDisplayMode(screenWidth, screenHeight);
    }
    if (mode < 0) {
        failVideoMode();
    }
    if (install_timer() != 0) {
        failWithReport("ERROR:  Failed to install timer.  Terminating program.\n");
    }
    if (install_keyboard() != 0) {
        failWithReport("ERROR:  Failed to install keyboard.  Terminating program.\n");
    }
    if (install_mouse() < 0) {
        failWithReport("ERROR:  Failed to install mouse.  Terminating program.\n");
    }
    text_mode(MAGENTA);
    installSound();
    // Without the millisecond clock nothing in the game would ever move.
    if (install_int_ex(msTimerCallback, MSEC_TO_TIMER(1)) != 0) {
        failWithReport("ERROR:  Failed to install timer interrupt.  Terminating program.\n");
    }
    followTimer();
}

void startUpHeadless()
{
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        failWithReport("ERROR:  Failed to initialize allegro library.  Terminating program.\n");
    }
    screenWidth = 640;
    screenHeight = 480;
    set_color_depth(24);
    // Pack 24-bit pixels as the X11 mode does (red in bits 16-23), so the
    // pictures are the same as in a window.
    _rgb_r_shift_24 = 16;
    _rgb_g_shift_24 = 8;
    _rgb_b_shift_24 = 0;
    screen = create_bitmap(screenWidth, screenHeight);
    clear_bitmap(screen);
    text_mode(MAGENTA);
    setMusicSilent(true);
}
