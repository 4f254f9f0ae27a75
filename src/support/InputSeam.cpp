#include "support/InputSeam.h"

#include <allegro.h>
#include <algorithm>
#include <atomic>
#include <iterator>
#include <cerrno>
#include <climits>
#include <chrono>
#include <cstring>

#include "support/CloseButton.h"
#include "support/Display.h"
#include "support/Gamepad.h"
#include "support/InputFile.h"
#include "support/KeyQueue.h"
#include "support/Keyboard.h"
#include "support/QuitSignal.h"
#include "support/ScreenSwitch.h"
#include "support/Pacing.h"
#include "support/RecordingFile.h"
#include "support/Timing.h"

namespace {

// A recording is flushed this often while the game runs, so a game killed
// outright loses at most its last half second.
const std::chrono::milliseconds FLUSH_INTERVAL(500);

struct SeamState {
    InputMode mode = InputMode::LIVE;
    FILE* file = nullptr;                 // recording
    std::string path;                     // recording: its file, for messages
    bool unflushed = false;               // recording: lines written since the last flush
    std::chrono::steady_clock::time_point lastFlush;
    std::vector<InputEvent> events;       // replaying
    size_t next = 0;
    int passesPerMillisecond = 1;
    int stopAt = INT_MAX;                 // replaying: the clock where the replay ends
    int passInMillisecond = 0;
    bool inputTaken = false;              // the last call of the pass was inputPass
    bool changed[KEY_MAX] = {};           // the keys changed in this pass
    bool ended = false;
    char lastKeys[KEY_MAX] = {};
    int lastX = -1;
    int lastY = -1;
    int lastButtons = -1;
    int pointerX = 0;
    int pointerY = 0;
    int pointerButtons = 0;
    PadState pad;        // the pad as last read or replayed
    int loadedLevel = -1;
};

SeamState seam;
// The first failed write of the recording, kept after the recording ends.
std::string writeFailure;
// The window lost the focus (set from the library's thread) / and the pass
// that is to see it.
std::atomic<bool> focusLostLive(false);
bool focusLostSeen = false;
// A mode change takes the focus from the window and gives it back: while
// one runs, and after it until the window has the focus again (at most
// MODE_CHANGE_FOCUS_MS), a loss of the focus is none of the player's.
std::atomic<bool> modeChanging(false);
std::atomic<long long> modeChangeSettlesAt(0);
const int MODE_CHANGE_FOCUS_MS = 1000;

int clockNow()
{
    return msClock.load(std::memory_order_relaxed);
}


// Said at once on standard error, and the program's exit status says it
// again: a full disk must not cost a play silently.
void noteWriteFailure(int iError)
{
    if (writeFailure.empty()) {
        writeFailure = "cannot write the recording " + seam.path + ": " + strerror(iError);
        fprintf(stderr, "holly-hollow: %s\n", writeFailure.c_str());
    }
}

void writeEvent(const InputEvent& event)
{
    if (seam.file != nullptr) {
        if (fputs(formatEvent(event).c_str(), seam.file) == EOF) {
            noteWriteFailure(errno);
        }
        seam.unflushed = true;
    }
}

void flushRecording()
{
    if (fflush(seam.file) != 0) {
        noteWriteFailure(errno);
    }
    seam.unflushed = false;
    seam.lastFlush = std::chrono::steady_clock::now();
}

void flushRecordingWhenDue()
{
    if (seam.unflushed && std::chrono::steady_clock::now() - seam.lastFlush >= FLUSH_INTERVAL) {
        flushRecording();
    }
}

void recordChanges()
{
    int now = clockNow();
    for (int k = 1; k < KEY_MAX; k++) {
        // A key the pad holds is the pad's: written as the pad's state.
        char down = key[k] && !padHolds(k) ? 1 : 0;
        if (down != seam.lastKeys[k]) {
            seam.lastKeys[k] = down;
            InputEvent event;
            event.stamp = now;
            event.kind = down ? InputEvent::PRESS : InputEvent::RELEASE;
            event.key = k;
            writeEvent(event);
        }
    }
    // The pointer as the game reads it: in picture coordinates.
    int x = pointerX();
    int y = pointerY();
    int buttons = pointerButtons();
    if (x != seam.lastX || y != seam.lastY || buttons != seam.lastButtons) {
        seam.lastX = x;
        seam.lastY = y;
        seam.lastButtons = buttons;
        InputEvent event;
        event.stamp = now;
        event.kind = InputEvent::POINTER;
        event.x = x;
        event.y = y;
        event.buttons = buttons;
        writeEvent(event);
    }
}

void applyEvent(const InputEvent& event)
{
    switch (event.kind) {
    case InputEvent::PRESS:
        key[event.key] = 1;
        seam.changed[event.key] = true;
        break;
    case InputEvent::RELEASE:
        key[event.key] = 0;
        seam.changed[event.key] = true;
        break;
    case InputEvent::POINTER:
        seam.pointerX = event.x;
        seam.pointerY = event.y;
        seam.pointerButtons = event.buttons;
        break;
    case InputEvent::END:
        seam.ended = true;
        break;
    case InputEvent::FOCUS_LOST:
        focusLostSeen = true;
        break;
    case InputEvent::PAD:
        seam.pad.x = event.x;
        seam.pad.y = event.y;
        seam.pad.buttons = event.buttons;
        break;
    case InputEvent::LOAD:
        seam.loadedLevel = event.x;
        break;
    case InputEvent::CLOCK:
    case InputEvent::PAUSE:
        break;
    }
}

// The pad live (written down when recording), or as replayed; then the keys
// it stands for.
void padPass()
{
    if (seam.mode != InputMode::REPLAYING) {
        PadState now = readPad();
        if (seam.mode == InputMode::RECORDING && now != seam.pad) {
            InputEvent event;
            event.stamp = clockNow();
            event.kind = InputEvent::PAD;
            event.x = now.x;
            event.y = now.y;
            event.buttons = now.buttons;
            writeEvent(event);
        }
        seam.pad = now;
    }
    applyPad(seam.pad);
}

// A pause marker of this pass waits for the game to pause (pausePass takes
// it); one the game passed by is dropped.
bool pausesHere(const InputEvent& event, int now)
{
    return event.kind == InputEvent::PAUSE && event.stamp == now;
}

// A second change of a key in one pass waits for the next pass, as it did
// when the game was played.
bool secondChangeOfKey(const InputEvent& event)
{
    return (event.kind == InputEvent::PRESS || event.kind == InputEvent::RELEASE) && seam.changed[event.key];
}

// Puts every recorded change due by now in place, up to a clock jump (which
// belongs to the end of its pass) or a key that already changed in this pass.
void replayChanges()
{
    int now = clockNow();
    while (seam.next < seam.events.size()) {
        const InputEvent& event = seam.events[seam.next];
        if (event.stamp > now || event.kind == InputEvent::CLOCK || pausesHere(event, now)
            || secondChangeOfKey(event)) {
            break;
        }
        applyEvent(event);
        seam.next++;
    }
    if (seam.next >= seam.events.size() || now >= seam.stopAt) {
        seam.ended = true;
    }
    if (seam.ended) {
        key[KEY_ESC] = 1;
    }
}

long long steadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch()).count();
}

void onSwitchOut()
{
    if (modeChanging || steadyMilliseconds() < modeChangeSettlesAt) {
        return;
    }
    focusLostLive = true;
}

void onSwitchIn()
{
    if (!modeChanging) {
        modeChangeSettlesAt = 0;
    }
}

// Whether the library reported a focus loss that this pass is to see (live
// and recording; a replay has the recorded ones).
bool liveFocusLost()
{
    return focusLostLive.exchange(false) && seam.mode != InputMode::REPLAYING;
}

// The keyboard's changes for this pass. Live, the waiting ones; when the
// window lost the focus, every key is let go (the library tells of no
// release it cannot see) and the waiting changes are dropped. A replay
// takes none, but an Escape pressed while it runs in a window ends it.
void takeKeyboard(bool focusLost)
{
    if (seam.mode == InputMode::REPLAYING) {
        if (dropKeyChanges()) {
            key[KEY_ESC] = 1;
        }
        return;
    }
    takeKeyChanges(seam.changed);
    if (focusLost) {
        dropKeyChanges();
        for (int k = 1; k < KEY_MAX; k++) {
            key[k] = 0;
        }
    }
}

// A focus loss counts in the pass that sees it, and a recording notes it.
void noteFocusLoss()
{
    focusLostSeen = true;
    InputEvent event;
    event.stamp = clockNow();
    event.kind = InputEvent::FOCUS_LOST;
    writeEvent(event);
}

// A replayed pass ends: after the last of its millisecond's passes the
// clock makes the recorded jump due now, or moves on by one millisecond.
void finishReplayPass()
{
    if (++seam.passInMillisecond < seam.passesPerMillisecond) {
        return;
    }
    seam.passInMillisecond = 0;
    if (seam.next < seam.events.size() && seam.events[seam.next].kind == InputEvent::CLOCK
        && seam.events[seam.next].stamp <= clockNow()) {
        msClock = seam.events[seam.next].x;
        seam.next++;
        return;
    }
    tickGameClock();
}

// A recording notes a jump of the live clock, so a replay makes the same one.
void noteClockJump(int from, int to)
{
    InputEvent jump;
    jump.stamp = from;
    jump.kind = InputEvent::CLOCK;
    jump.x = to;
    writeEvent(jump);
}

} // namespace

bool startRecording(const char* path, std::string& error)
{
    stopInput();
    writeFailure.clear();
    seam.file = fopen(path, "w");
    if (seam.file == nullptr) {
        error = std::string("cannot write the recording ") + path + ": " + strerror(errno);
        return false;
    }
    seam.path = path;
    // The first line goes out at once: a file that cannot be written (a
    // full disk, /dev/full) is said before the game starts.
    if (fputs(RECORDING_HEADER, seam.file) == EOF || fflush(seam.file) != 0) {
        error = std::string("cannot write the recording ") + path + ": " + strerror(errno);
        fclose(seam.file);
        seam = SeamState();
        return false;
    }
    seam.lastFlush = std::chrono::steady_clock::now();
    seam.mode = InputMode::RECORDING;
    return true;
}

bool startReplay(const char* path, std::string& error)
{
    stopInput();
    std::string why;
    FILE* file = openInputFile(path, "r", why);
    if (file == nullptr) {
        error = "cannot read the recording " + why;
        return false;
    }
    std::string warning;
    bool read = readRecording(file, path, seam.events, error, &warning);
    fclose(file);
    if (read && !warning.empty()) {
        fprintf(stderr, "holly-hollow: warning: %s\n", warning.c_str());
    }
    if (!read) {
        seam.events.clear();
        return false;
    }
    seam.mode = InputMode::REPLAYING;
    return true;
}

std::string limitReplay(int until)
{
    if (seam.mode != InputMode::REPLAYING || seam.events.empty()) {
        return "";
    }
    bool hasEnd = seam.events.back().kind == InputEvent::END;
    int end = hasEnd ? seam.events.back().stamp : INT_MAX;
    int lastInput = 0;
    for (const InputEvent& event : seam.events) {
        if (event.kind != InputEvent::END) {
            lastInput = event.kind == InputEvent::CLOCK ? event.x : event.stamp;
        }
    }
    if (until >= 0) {
        seam.stopAt = until;
        return until < end ? "the replay ends at --until " + std::to_string(until) + ", before the recording's end"
                           : "";
    }
    if (hasEnd && end - lastInput > REPLAY_IDLE_TAIL_MS) {
        seam.stopAt = lastInput + REPLAY_IDLE_TAIL_MS;
        return "warning: the recording's end (" + std::to_string(end) + ") lies "
               + std::to_string((end - lastInput) / 1000) + " s after its last input ("
               + std::to_string(lastInput) + "); the replay ends " + std::to_string(REPLAY_IDLE_TAIL_MS / 1000)
               + " s after that input, at " + std::to_string(seam.stopAt) + " (--until STAMP to go further)";
    }
    return "";
}

void setPassesPerMillisecond(int passes)
{
    seam.passesPerMillisecond = passes < 1 ? 1 : passes;
}

void stopInput()
{
    if (seam.file != nullptr) {
        InputEvent end;
        end.stamp = clockNow();
        writeEvent(end);
        if (fclose(seam.file) != 0) {
            noteWriteFailure(errno);
        }
    }
    seam = SeamState();
    focusLostSeen = false;
    forgetPad();
}

void endRecordingNow()
{
    FILE* file = seam.file;
    if (file != nullptr) {
        InputEvent end;
        end.stamp = clockNow();
        fputs(formatEvent(end).c_str(), file);
        fflush(file);
    }
}

InputMode inputMode()
{
    return seam.mode;
}

void startLoop()
{
    // A loop that ended within a millisecond's passes leaves the rest of
    // them unused, as if it had run one pass in that millisecond.
    if (seam.passInMillisecond > 0) {
        seam.passInMillisecond = 0;
        tickGameClock();
    }
}

void endLoop()
{
    if (seam.passInMillisecond == 0) {
        return;
    }
    seam.passInMillisecond = 0;
    tickGameClock();
    if (seam.inputTaken) {
        inputPass();
    }
}

void inputPass()
{
    seam.inputTaken = true;
    std::fill(std::begin(seam.changed), std::end(seam.changed), false);
    bool focusLost = liveFocusLost();
    takeKeyboard(focusLost);
    holdEscapeOnClose();
    // A quit signal holds Escape, before the recording looks at the keys so
    // that a replay of it ends the same way.
    bool quit = quitSignalled();
    if (quit) {
        key[KEY_ESC] = 1;
    }
    if (seam.mode == InputMode::RECORDING) {
        recordChanges();
        flushRecordingWhenDue();
    } else if (seam.mode == InputMode::REPLAYING) {
        replayChanges();
        if (quit) {
            key[KEY_ESC] = 1;
        }
    }
    padPass();
    watchScreenSwitchKeys();
    if (focusLost) {
        noteFocusLoss();
    }
    noteKeyChanges();
    settleKeys();
}

void noteLoadedLevel(int rank)
{
    InputEvent event;
    event.stamp = clockNow();
    event.kind = InputEvent::LOAD;
    event.x = rank;
    writeEvent(event);
}

int replayedLoadedLevel()
{
    return seam.loadedLevel;
}

void notePause()
{
    InputEvent event;
    event.stamp = clockNow();
    event.kind = InputEvent::PAUSE;
    writeEvent(event);
}

void pausePass()
{
    if (seam.mode != InputMode::REPLAYING) {
        inputPass();
        restWhilePaused();
        return;
    }
    std::fill(std::begin(seam.changed), std::end(seam.changed), false);
    takeKeyboard(false);
    holdEscapeOnClose();
    // The clock stands still: the recorded changes come one a pass, whatever
    // their stamps say. A clock jump cannot happen in a pause.
    while (seam.next < seam.events.size() && (seam.events[seam.next].kind == InputEvent::PAUSE ||
                                               seam.events[seam.next].kind == InputEvent::CLOCK)) {
        seam.next++;
    }
    if (seam.next < seam.events.size()) {
        applyEvent(seam.events[seam.next]);
        seam.next++;
    } else {
        seam.ended = true;
    }
    padPass();
    watchScreenSwitchKeys();
    if (seam.ended) {
        key[KEY_ESC] = 1;
    }
    noteKeyChanges();
    settleKeys();
}

void resumeAfterPause()
{
    // The rest of the changes the pass that went on saw.
    if (seam.mode == InputMode::REPLAYING) {
        replayChanges();
        padPass();
        noteKeyChanges();
        settleKeys();
    } else {
        resumeClockAfterPause();
    }
}

bool takeFocusLost()
{
    bool lost = focusLostSeen;
    focusLostSeen = false;
    return lost;
}

void watchWindowFocus()
{
    set_display_switch_mode(SWITCH_BACKGROUND);
    set_display_switch_callback(SWITCH_OUT, onSwitchOut);
    set_display_switch_callback(SWITCH_IN, onSwitchIn);
}

void modeChangeBegins()
{
    modeChanging = true;
}

void modeChangeEnds()
{
    modeChangeSettlesAt = steadyMilliseconds() + MODE_CHANGE_FOCUS_MS;
    modeChanging = false;
}

void forgetFocusLoss()
{
    focusLostLive = false;
    focusLostSeen = false;
}

bool inputEnded()
{
    return quitSignalled() || (seam.mode == InputMode::REPLAYING && seam.ended);
}

const std::string& recordingWriteFailure()
{
    return writeFailure;
}

bool pictureDue()
{
    return seam.passInMillisecond == 0 && atPictureBoundary();
}

void finishPass()
{
    seam.inputTaken = false;
    if (seam.mode == InputMode::REPLAYING) {
        finishReplayPass();
        return;
    }
    int jumpedFrom = 0;
    if (paceLivePass(jumpedFrom)) {
        noteClockJump(jumpedFrom, clockNow());
    }
}

int replayPointerX()
{
    return seam.pointerX;
}

int replayPointerY()
{
    return seam.pointerY;
}

int replayPointerButtons()
{
    return seam.pointerButtons;
}
