#include "app/StartUp.h"

#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <cstdlib>
#include <string>

#include "app/WindowIcon.h"
#include "support/CloseButton.h"
#include "support/DataPath.h"
#include "support/Display.h"
#include "support/Timing.h"
#include "support/Fatal.h"
#include "support/Gamepad.h"
#include "support/InputSeam.h"
#include "support/Pacing.h"
#include "support/DisplayLoss.h"
#include "support/KeyQueue.h"
#include "support/Music.h"
#include "support/Sound.h"
#include "support/NamedColour.h"
#include "support/SoundDevice.h"
#include "support/Settings.h"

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
        // An override is never written back to a configuration file. It
        // takes every configuration read and write before the library's
        // own file does, so the game's settings and save are read and
        // written with it set aside (ConfigAside.h); the songs' player
        // reads the patch list whenever it loads instruments, so it stays.
        std::string setting = "[sound]\npatches = " + patches + "\n";
        override_config_data(setting.c_str(), static_cast<int>(setting.size()));
    }
}

// The sound libraries the library probes (ALSA among them) write their own
// complaints to standard error on a machine without a sound device, several
// lines each; while the drivers are probed they go nowhere, and the game
// says in one line what it means for the player.
int probeSound(int digital, int midi)
{
    fflush(stderr);
    int saved = dup(STDERR_FILENO);
    int quiet = open("/dev/null", O_WRONLY);
    if (saved >= 0 && quiet >= 0) {
        dup2(quiet, STDERR_FILENO);
    }
    int result = install_sound(digital, midi, NULL);
    if (saved >= 0 && quiet >= 0) {
        fflush(stderr);
        dup2(saved, STDERR_FILENO);
    }
    if (quiet >= 0) {
        close(quiet);
    }
    if (saved >= 0) {
        close(saved);
    }
    return result;
}

// The songs and sounds want 32 digital voices. Without a sound device those
// cannot be had, and the game goes on silently: one line on standard error
// of the game's own (the library's reason, such as "Insufficient digital
// voices available", would only puzzle a player), never a message box,
// which nobody could reach over a full-screen game.
void installSound()
{
    useInstalledPatches();
    reserve_voices(32, -1);
    if (probeSound(DIGI_AUTODETECT, MIDI_AUTODETECT) == 0) {
        return;
    }
    fprintf(stderr, "holly-hollow: no sound device: the game plays on without its songs and sounds\n");
    // The silent drivers offer no voices: drop the reservation for them.
    reserve_voices(0, -1);
    if (probeSound(DIGI_NONE, MIDI_NONE) != 0) {
        failWithReport("ERROR:  Failed to install sound.  Terminating program.\n");
    }
    setSoundAbsenceSaid(true);
}

// Without a MIDI device the songs are not played at all: the library's
// player would step through every note for a driver that makes no sound,
// and keep its timer thread waking for them. With no sound device at all
// nothing else needs that timer once the game clock rests on the
// monotonic clock.
void leaveSilentMusicUnplayed()
{
    bool noMidi = midi_driver == nullptr || midi_driver->id == MIDI_NONE;
    bool noDigital = digi_driver == nullptr || digi_driver->id == DIGI_NONE;
    if (noMidi) {
        setMusicSilent(true);
    }
    setTimerOnlyForTheClock(noMidi && noDigital);
}

// The library says nothing when it cannot reach an X display; the report
// line then says what is missing.
void explainMissingDisplay()
{
    if (allegro_error[0] != '\0') {
        return;
    }
    const char* cDisplay = getenv("DISPLAY");
    if (cDisplay == nullptr || cDisplay[0] == '\0') {
        snprintf(allegro_error, ALLEGRO_ERROR_SIZE, "No X display: DISPLAY is not set");
    } else {
        snprintf(allegro_error, ALLEGRO_ERROR_SIZE, "Cannot open the X display %s", cDisplay);
    }
}

std::string startSettingsPath;
SettingsOverrides startOverrides;

} // namespace

void setStartSettings(const std::string& path, const SettingsOverrides& overrides)
{
    startSettingsPath = path;
    startOverrides = overrides;
}

void startUp()
{
    nameWindowBeforeStart();
    if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0) {
        explainMissingDisplay();
        failWithReport("ERROR:  Failed to initialize allegro library.  Terminating program.\n");
    }
    titleWindow();
    // The settings are read through the library's configuration functions,
    // so only once it has started.
    loadRunSettings(startSettingsPath, startOverrides);
    setDisplayOptions(runSettings().fullscreen, displayScaleOf(runSettings()));
    setScaleSource(startOverrides.scale > 0 ? ScaleSource::COMMAND_LINE : ScaleSource::SETTINGS);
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
    watchDisplayLoss();
    installCloseButton();
    watchWindowFocus();
    if (install_timer() != 0) {
        failWithReport("ERROR:  Failed to install timer.  Terminating program.\n");
    }
    if (install_keyboard() != 0) {
        failWithReport("ERROR:  Failed to install keyboard.  Terminating program.\n");
    }
    watchKeyboard();
    if (install_mouse() < 0) {
        failWithReport("ERROR:  Failed to install mouse.  Terminating program.\n");
    }
    installGamepad();
    text_mode(MAGENTA);
    installSound();
    leaveSilentMusicUnplayed();
    setEffectsSwitch(setEffectsEnabled);
    applySoundSettings(runSettings());
    // Without the millisecond clock nothing in the game would ever move.
    if (!installTimerInterrupt()) {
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
    setEffectsSilent(true);
}
