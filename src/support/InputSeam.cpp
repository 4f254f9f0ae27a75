// Recording file format (plain text, one change per line, in the order the
// game saw them; '#' starts a comment, blank lines are skipped):
//
//   # holly-hollow recording 1
//   STAMP down KEY          a key went down in the pass at game clock STAMP
//   STAMP up KEY            a key came up
//   STAMP pointer X Y B     the pointer moved to (X, Y) of the 640 x 480
//                           picture with buttons B (bit 0: left)
//   STAMP clock NEW         the game clock jumped from STAMP to NEW at the
//                           end of that pass (the game had stalled)
//   STAMP end               the recording stops; a replay holds Escape here
//   STAMP pause             the game paused in this pass; the changes until
//                           it goes on carry the same STAMP (its clock
//                           stands still meanwhile)
//   STAMP focus-lost        the window lost the input focus (the game pauses)
//   STAMP load N            "Load Game" started the campaign's level N
//                           (0 the first), from the recording machine's save;
//                           also written when the menu opens with a save to
//                           load (it then opens on "Load Game")
//   STAMP pad X Y B         the gamepad changed: X -1 left, 1 right, Y -1 up,
//                           1 down, B its buttons (1: the first, 2: Start,
//                           4: Back); the keys it stands for are not also
//                           written as keys
//
// Every change of a key acts in a pass of its own: a pass takes the changes
// in their order until a key that already changed in it, and that change
// and the rest wait for the next pass. So a tap shorter than a pass is
// written "S down K" and "S+1 up K", and a hand-written (or older) "S down
// K" and "S up K" replays the same way: down in the pass at S, up in the
// next.
//
// A UTF-8 byte-order mark before the first line is skipped and a line may
// end in CR LF; a file whose lines end in CR alone, or that holds no change
// at all (not even its end line), is refused with a line saying why.
//
// KEY is a name (ESC, ENTER, SPACE, LEFT, RIGHT, UP, DOWN, A to Z, 0 to 9,
// ENTER_PAD) or Allegro's key number. The game clock starts at 0 when the
// program starts, and STAMPs (0 to 2147483647) never go down. Every line
// ends with a line feed: a last line without one is where the game writing
// it was killed, and a replay leaves it out with a warning. A hand-written
// replay is just such a file: for example "0 down ENTER" and "40 up ENTER"
// leave the title.
#include "support/InputSeam.h"

#include <allegro.h>
#include <algorithm>
#include <atomic>
#include <iterator>
#include <cerrno>
#include <climits>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "support/CloseButton.h"
#include "support/Display.h"
#include "support/Gamepad.h"
#include "support/InputFile.h"
#include "support/KeyQueue.h"
#include "support/Keyboard.h"
#include "support/QuitSignal.h"
#include "support/ScreenSwitch.h"
#include "support/Timing.h"

namespace {

// Behind the timer by more than this, the game clock jumps instead of
// running every missed pass at once.
const int MAX_LAG_MS = 250;
// A recording is flushed this often while the game runs, so a game killed
// outright loses at most its last half second.
const std::chrono::milliseconds FLUSH_INTERVAL(500);
// A line of a change is short; a comment may run longer, up to this.
const size_t RECORDING_LINE_LIMIT = 65536;

struct KeyName {
    const char* name;
    int key;
};

const KeyName KEY_NAMES[] = {
    {"ESC", KEY_ESC},     {"ENTER", KEY_ENTER}, {"SPACE", KEY_SPACE},        {"LEFT", KEY_LEFT},
    {"RIGHT", KEY_RIGHT}, {"UP", KEY_UP},       {"DOWN", KEY_DOWN},          {"ENTER_PAD", KEY_ENTER_PAD}, {"BACKSPACE", KEY_BACKSPACE},
};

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
// Set once the timer runs: only then can the live game rest on it.
bool followingTimer = false;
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
// A pause looks at the keys and the pointer this often: a tap lasts far
// longer, and the paused game wakes only a hundred times a second.
const int PAUSE_REST_MS = 10;

int clockNow()
{
    return msClock.load(std::memory_order_relaxed);
}

// How far the timer is ahead of the game clock (negative: the game is ahead),
// safe across the counters' wrap.
int lagBehindTimer()
{
    return static_cast<int>(static_cast<unsigned int>(timerNow())
                            - static_cast<unsigned int>(clockNow()));
}

std::string keyName(int k)
{
    for (const KeyName& entry : KEY_NAMES) {
        if (entry.key == k) {
            return entry.name;
        }
    }
    if (k >= KEY_A && k <= KEY_Z) {
        return std::string(1, static_cast<char>('A' + (k - KEY_A)));
    }
    if (k >= KEY_0 && k <= KEY_9) {
        return std::string(1, static_cast<char>('0' + (k - KEY_0)));
    }
    return std::to_string(k);
}

bool readKey(const char* cText, int& iKey)
{
    for (const KeyName& entry : KEY_NAMES) {
        if (strcmp(cText, entry.name) == 0) {
            iKey = entry.key;
            return true;
        }
    }
    if (cText[0] != '\0' && cText[1] == '\0') {
        if (cText[0] >= 'A' && cText[0] <= 'Z') {
            iKey = KEY_A + (cText[0] - 'A');
            return true;
        }
        if (cText[0] >= '0' && cText[0] <= '9') {
            iKey = KEY_0 + (cText[0] - '0');
            return true;
        }
    }
    char* cEnd = nullptr;
    errno = 0;
    long iRead = strtol(cText, &cEnd, 10);
    if (errno != 0 || cEnd == cText || *cEnd != '\0' || iRead <= 0 || iRead >= KEY_MAX) {
        return false;
    }
    iKey = static_cast<int>(iRead);
    return true;
}

// A whole number of the recording: optional minus sign and decimal digits,
// nothing else, within the range of int.
bool readNumber(const std::string& text, int& value)
{
    size_t iDigits = (!text.empty() && text[0] == '-') ? 1 : 0;
    if (iDigits == text.size() || text.size() > 11) {
        return false;
    }
    for (size_t i = iDigits; i < text.size(); i++) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    long long iRead = strtoll(text.c_str(), nullptr, 10);
    if (iRead < INT_MIN || iRead > INT_MAX) {
        return false;
    }
    value = static_cast<int>(iRead);
    return true;
}

std::vector<std::string> wordsOf(const std::string& line)
{
    std::vector<std::string> words;
    size_t at = 0;
    while (at < line.size()) {
        size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string::npos) {
            break;
        }
        size_t stop = line.find_first_of(" \t\r", start);
        if (stop == std::string::npos) {
            stop = line.size();
        }
        words.push_back(line.substr(start, stop - start));
        at = stop;
    }
    return words;
}

// The pause marker and the focus loss: a word and nothing after it.
bool readPauseWords(const std::vector<std::string>& words, InputEvent& event)
{
    if (words[1] == "pause") {
        event.kind = InputEvent::PAUSE;
    } else if (words[1] == "focus-lost") {
        event.kind = InputEvent::FOCUS_LOST;
    } else {
        return false;
    }
    return words.size() == 2;
}

// The level "Load Game" started.
bool readLoadWords(const std::vector<std::string>& words, InputEvent& event)
{
    if (words[1] != "load") {
        return false;
    }
    event.kind = InputEvent::LOAD;
    return words.size() == 3 && readNumber(words[2], event.x) && event.x >= 0;
}

// The gamepad's state: two directions and the buttons.
bool readPadWords(const std::vector<std::string>& words, InputEvent& event)
{
    if (words[1] != "pad") {
        return false;
    }
    event.kind = InputEvent::PAD;
    return words.size() == 5 && readNumber(words[2], event.x) && readNumber(words[3], event.y) &&
           readNumber(words[4], event.buttons) && event.x >= -1 && event.x <= 1 && event.y >= -1 &&
           event.y <= 1 && event.buttons >= 0 && event.buttons <= (PAD_ACTION | PAD_START | PAD_BACK);
}

// One non-comment line as words; false with the reason when it is not a
// well-formed change.
bool readEventWords(const std::vector<std::string>& words, InputEvent& event, std::string& why)
{
    event = InputEvent();
    if (words.size() < 2) {
        why = "cannot read";
        return false;
    }
    if (!readNumber(words[0], event.stamp)) {
        why = "not a stamp from 0 to 2147483647";
        return false;
    }
    const std::string& what = words[1];
    why = "cannot read";
    if (what == "down" || what == "up") {
        event.kind = what == "down" ? InputEvent::PRESS : InputEvent::RELEASE;
        return words.size() == 3 && readKey(words[2].c_str(), event.key);
    }
    if (what == "pointer") {
        event.kind = InputEvent::POINTER;
        return words.size() == 5 && readNumber(words[2], event.x) && readNumber(words[3], event.y)
               && readNumber(words[4], event.buttons);
    }
    if (what == "clock") {
        event.kind = InputEvent::CLOCK;
        return words.size() == 3 && readNumber(words[2], event.x);
    }
    if (what == "end") {
        event.kind = InputEvent::END;
        return words.size() == 2;
    }
    return readPauseWords(words, event) || readPadWords(words, event) || readLoadWords(words, event);
}

// The next line of the file without its line feed. False at the end of the
// file. ended says whether the line had its line feed; a line longer than
// limit is cut there (the rest is read and dropped).
bool readRecordingLine(FILE* file, std::string& line, bool& ended, size_t limit, bool& tooLong)
{
    line.clear();
    ended = false;
    tooLong = false;
    int c = 0;
    bool any = false;
    while ((c = fgetc(file)) != EOF) {
        any = true;
        if (c == '\n') {
            ended = true;
            break;
        }
        if (line.size() < limit) {
            line += static_cast<char>(c);
        } else {
            tooLong = true;
        }
    }
    return any;
}

// A line as it may be shown on a terminal: bytes that are no printable
// text written as \xNN, and at most 60 of them.
std::string shownLine(const std::string& line)
{
    const size_t SHOWN = 60;
    std::string shown;
    for (size_t i = 0; i < line.size() && i < SHOWN; i++) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        if (c >= 0x20 && c < 0x7f) {
            shown += static_cast<char>(c);
        } else {
            char cHex[8];
            snprintf(cHex, sizeof cHex, "\\x%02X", c);
            shown += cHex;
        }
    }
    if (line.size() > SHOWN) {
        shown += "...";
    }
    return shown;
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

bool atPictureBoundary()
{
    return static_cast<unsigned int>(clockNow()) % PICTURE_INTERVAL_MS == 0;
}

void restUntilTimerCatchesUp()
{
    for (int lead = -lagBehindTimer(); lead > 0; lead = -lagBehindTimer()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(lead));
    }
}

} // namespace

bool readRecording(FILE* file, const char* name, std::vector<InputEvent>& events, std::string& error,
                   std::string* warning)
{
    events.clear();
    std::string line;
    int iLine = 0;
    int iLastStamp = 0;
    bool ended = false;
    bool tooLong = false;
    auto at = [name](int iAt) { return std::string(name) + ":" + std::to_string(iAt) + ": "; };
    while (readRecordingLine(file, line, ended, RECORDING_LINE_LIMIT, tooLong)) {
        iLine++;
        if (!ended && line.find('\r') != std::string::npos
            && line.find_first_not_of('\r', line.find('\r')) != std::string::npos) {
            error = at(iLine) + "lines ending in a carriage return alone: a recording's lines end with a line feed";
            return false;
        }
        if (!ended) {
            // The game ends every line it writes: a last line without its
            // line end is where a killed game's recording was cut.
            if (warning != nullptr) {
                *warning = at(iLine) + "the recording is cut here; replaying up to line "
                           + std::to_string(iLine - 1);
            }
            break;
        }
        if (line.find('\0') != std::string::npos) {
            error = at(iLine) + "a NUL byte: this is no recording";
            return false;
        }
        if (iLine == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) {
            line.erase(0, 3);  // a byte-order mark an editor put first
        }
        size_t cr = line.find('\r');
        if (cr != std::string::npos && line.find_first_not_of('\r', cr) != std::string::npos) {
            error = at(iLine) + "lines ending in a carriage return alone: a recording's lines end with a line feed";
            return false;
        }
        size_t comment = line.find('#');
        if (comment != std::string::npos) {
            line.erase(comment);
        }
        if (tooLong) {
            error = at(iLine) + "line too long";
            return false;
        }
        std::vector<std::string> words = wordsOf(line);
        if (words.empty()) {
            continue;
        }
        InputEvent event;
        std::string why;
        if (!readEventWords(words, event, why)) {
            error = at(iLine) + why + " '" + shownLine(line) + "'";
            return false;
        }
        if (event.stamp < iLastStamp || event.stamp < 0) {
            error = at(iLine) + "the stamp goes back in time";
            return false;
        }
        if (event.kind == InputEvent::CLOCK && event.x <= event.stamp) {
            error = at(iLine) + "a clock jump must go forward";
            return false;
        }
        iLastStamp = event.kind == InputEvent::CLOCK ? event.x : event.stamp;
        events.push_back(event);
    }
    if (ferror(file)) {
        error = std::string(name) + ": read error";
        return false;
    }
    if (events.empty()) {
        error = std::string(name) + ": no input to replay: a recording holds at least its end line (\"0 end\")";
        return false;
    }
    return true;
}

std::string formatEvent(const InputEvent& event)
{
    std::string line = std::to_string(event.stamp);
    switch (event.kind) {
    case InputEvent::PRESS:
        return line + " down " + keyName(event.key) + "\n";
    case InputEvent::RELEASE:
        return line + " up " + keyName(event.key) + "\n";
    case InputEvent::POINTER:
        return line + " pointer " + std::to_string(event.x) + " " + std::to_string(event.y) + " "
               + std::to_string(event.buttons) + "\n";
    case InputEvent::CLOCK:
        return line + " clock " + std::to_string(event.x) + "\n";
    case InputEvent::PAUSE:
        return line + " pause\n";
    case InputEvent::FOCUS_LOST:
        return line + " focus-lost\n";
    case InputEvent::PAD:
        return line + " pad " + std::to_string(event.x) + " " + std::to_string(event.y) + " " +
               std::to_string(event.buttons) + "\n";
    case InputEvent::LOAD:
        return line + " load " + std::to_string(event.x) + "\n";
    case InputEvent::END:
        break;
    }
    return line + " end\n";
}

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
    if (fputs("# holly-hollow recording 1\n", seam.file) == EOF || fflush(seam.file) != 0) {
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
        msClock.fetch_add(1, std::memory_order_relaxed);
    }
}

void endLoop()
{
    if (seam.passInMillisecond == 0) {
        return;
    }
    seam.passInMillisecond = 0;
    msClock.fetch_add(1, std::memory_order_relaxed);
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
        std::this_thread::sleep_for(std::chrono::milliseconds(PAUSE_REST_MS));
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
    } else if (followingTimer) {
        followTimer();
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

void followTimer()
{
    setTimerClock(clockNow());
    followingTimer = true;
}

void finishPass()
{
    seam.inputTaken = false;
    if (seam.mode == InputMode::REPLAYING) {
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
        msClock.fetch_add(1, std::memory_order_relaxed);
        return;
    }

    if (!followingTimer) {
        msClock.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    if (lagBehindTimer() > MAX_LAG_MS) {
        InputEvent jump;
        jump.stamp = clockNow();
        jump.kind = InputEvent::CLOCK;
        jump.x = timerNow();
        writeEvent(jump);
        msClock = jump.x;
        return;
    }
    msClock.fetch_add(1, std::memory_order_relaxed);
    // The passes of one picture interval run together; the game rests only
    // at the interval's start, until the timer has caught up with it.
    if (atPictureBoundary()) {
        restUntilTimerCatchesUp();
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
