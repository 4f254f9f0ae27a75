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
//
// KEY is a name (ESC, ENTER, SPACE, LEFT, RIGHT, UP, DOWN, A to Z, 0 to 9,
// ENTER_PAD) or Allegro's key number. The game clock starts at 0 when the
// program starts, and STAMPs never go down. A hand-written replay is just
// such a file: for example "0 down ENTER" and "40 up ENTER" leave the title.
#include "support/InputSeam.h"

#include <allegro.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "support/Display.h"
#include "support/InputFile.h"
#include "support/Timing.h"

namespace {

// Behind the timer by more than this, the game clock jumps instead of
// running every missed pass at once.
const int MAX_LAG_MS = 250;
const int LINE_SIZE = 256;

struct KeyName {
    const char* name;
    int key;
};

const KeyName KEY_NAMES[] = {
    {"ESC", KEY_ESC},     {"ENTER", KEY_ENTER}, {"SPACE", KEY_SPACE},        {"LEFT", KEY_LEFT},
    {"RIGHT", KEY_RIGHT}, {"UP", KEY_UP},       {"DOWN", KEY_DOWN},          {"ENTER_PAD", KEY_ENTER_PAD},
};

struct SeamState {
    InputMode mode = InputMode::LIVE;
    FILE* file = nullptr;                 // recording
    std::vector<InputEvent> events;       // replaying
    size_t next = 0;
    int passesPerMillisecond = 1;
    int passInMillisecond = 0;
    bool ended = false;
    char lastKeys[KEY_MAX] = {};
    int lastX = -1;
    int lastY = -1;
    int lastButtons = -1;
    int pointerX = 0;
    int pointerY = 0;
    int pointerButtons = 0;
};

SeamState seam;
// Set once the timer runs: only then can the live game rest on it.
bool followingTimer = false;

int clockNow()
{
    return msClock.load(std::memory_order_relaxed);
}

// How far the timer is ahead of the game clock (negative: the game is ahead),
// safe across the counters' wrap.
int lagBehindTimer()
{
    return static_cast<int>(static_cast<unsigned int>(timerClock.load(std::memory_order_relaxed))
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

// One non-comment line; false when it is not a well-formed change.
bool readLine(char* cLine, InputEvent& event)
{
    char cWhat[16] = "";
    char cKey[32] = "";
    int iStamp = 0;
    int iUsed = 0;
    if (sscanf(cLine, "%d %15s%n", &iStamp, cWhat, &iUsed) != 2) {
        return false;
    }
    const char* cRest = cLine + iUsed;
    char cExtra[2];
    event = InputEvent();
    event.stamp = iStamp;
    if (strcmp(cWhat, "down") == 0 || strcmp(cWhat, "up") == 0) {
        event.kind = cWhat[0] == 'd' ? InputEvent::PRESS : InputEvent::RELEASE;
        return sscanf(cRest, "%31s %1s", cKey, cExtra) == 1 && readKey(cKey, event.key);
    }
    if (strcmp(cWhat, "pointer") == 0) {
        event.kind = InputEvent::POINTER;
        return sscanf(cRest, "%d %d %d %1s", &event.x, &event.y, &event.buttons, cExtra) == 3;
    }
    if (strcmp(cWhat, "clock") == 0) {
        event.kind = InputEvent::CLOCK;
        return sscanf(cRest, "%d %1s", &event.x, cExtra) == 1;
    }
    if (strcmp(cWhat, "end") == 0) {
        event.kind = InputEvent::END;
        return sscanf(cRest, "%1s", cExtra) != 1;
    }
    return false;
}

void writeEvent(const InputEvent& event)
{
    if (seam.file != nullptr) {
        fputs(formatEvent(event).c_str(), seam.file);
    }
}

void recordChanges()
{
    int now = clockNow();
    for (int k = 1; k < KEY_MAX; k++) {
        char down = key[k] ? 1 : 0;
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

// Puts every recorded change due by now in place, up to a clock jump (which
// belongs to the end of its pass).
void replayChanges()
{
    int now = clockNow();
    while (seam.next < seam.events.size()) {
        const InputEvent& event = seam.events[seam.next];
        if (event.stamp > now || event.kind == InputEvent::CLOCK) {
            break;
        }
        switch (event.kind) {
        case InputEvent::PRESS:
            key[event.key] = 1;
            break;
        case InputEvent::RELEASE:
            key[event.key] = 0;
            break;
        case InputEvent::POINTER:
            seam.pointerX = event.x;
            seam.pointerY = event.y;
            seam.pointerButtons = event.buttons;
            break;
        case InputEvent::END:
            seam.ended = true;
            break;
        case InputEvent::CLOCK:
            break;
        }
        seam.next++;
    }
    if (seam.next >= seam.events.size()) {
        seam.ended = true;
    }
    if (seam.ended) {
        key[KEY_ESC] = 1;
    }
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

bool readRecording(FILE* file, const char* name, std::vector<InputEvent>& events, std::string& error)
{
    events.clear();
    char cLine[LINE_SIZE];
    int iLine = 0;
    int iLastStamp = 0;
    while (fgets(cLine, sizeof cLine, file) != nullptr) {
        iLine++;
        if (strchr(cLine, '\n') == nullptr && !feof(file)) {
            error = std::string(name) + ":" + std::to_string(iLine) + ": line too long";
            return false;
        }
        cLine[strcspn(cLine, "\r\n")] = '\0';
        char* cComment = strchr(cLine, '#');
        if (cComment != nullptr) {
            *cComment = '\0';
        }
        char cFirst[2];
        if (sscanf(cLine, "%1s", cFirst) != 1) {
            continue;
        }
        InputEvent event;
        if (!readLine(cLine, event)) {
            error = std::string(name) + ":" + std::to_string(iLine) + ": cannot read '" + cLine + "'";
            return false;
        }
        if (event.stamp < iLastStamp || event.stamp < 0) {
            error = std::string(name) + ":" + std::to_string(iLine) + ": the stamp goes back in time";
            return false;
        }
        if (event.kind == InputEvent::CLOCK && event.x <= event.stamp) {
            error = std::string(name) + ":" + std::to_string(iLine) + ": a clock jump must go forward";
            return false;
        }
        iLastStamp = event.kind == InputEvent::CLOCK ? event.x : event.stamp;
        events.push_back(event);
    }
    if (ferror(file)) {
        error = std::string(name) + ": read error";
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
    case InputEvent::END:
        break;
    }
    return line + " end\n";
}

bool startRecording(const char* path, std::string& error)
{
    stopInput();
    seam.file = fopen(path, "w");
    if (seam.file == nullptr) {
        error = std::string("cannot write the recording ") + path + ": " + strerror(errno);
        return false;
    }
    fputs("# holly-hollow recording 1\n", seam.file);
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
    bool read = readRecording(file, path, seam.events, error);
    fclose(file);
    if (!read) {
        seam.events.clear();
        return false;
    }
    seam.mode = InputMode::REPLAYING;
    return true;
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
        fclose(seam.file);
    }
    seam = SeamState();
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

void inputPass()
{
    if (seam.mode == InputMode::RECORDING) {
        recordChanges();
    } else if (seam.mode == InputMode::REPLAYING) {
        replayChanges();
    }
}

bool pictureDue()
{
    return seam.passInMillisecond == 0 && atPictureBoundary();
}

void followTimer()
{
    timerClock = clockNow();
    followingTimer = true;
}

void finishPass()
{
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
        jump.x = timerClock.load(std::memory_order_relaxed);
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
