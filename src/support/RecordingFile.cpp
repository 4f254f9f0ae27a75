#include "support/RecordingFile.h"

#include <allegro.h>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "support/Gamepad.h"

const char* const RECORDING_HEADER = "# holly-hollow recording 1\n";

namespace {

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

const char* const CR_ALONE =
    "lines ending in a carriage return alone: a recording's lines end with a line feed";

// A carriage return anywhere but at the line's end.
bool carriageReturnInside(const std::string& line)
{
    size_t cr = line.find('\r');
    return cr != std::string::npos && line.find_first_not_of('\r', cr) != std::string::npos;
}

// A whole line as text to read: no NUL byte, no carriage return inside it,
// not cut for its length; the first line's byte-order mark and any comment
// are taken off. False with the reason otherwise.
bool cleanLine(std::string& line, bool first, bool tooLong, std::string& why)
{
    if (line.find('\0') != std::string::npos) {
        why = "a NUL byte: this is no recording";
        return false;
    }
    if (first && line.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        line.erase(0, 3);  // a byte-order mark an editor put first
    }
    if (carriageReturnInside(line)) {
        why = CR_ALONE;
        return false;
    }
    size_t comment = line.find('#');
    if (comment != std::string::npos) {
        line.erase(comment);
    }
    if (tooLong) {
        why = "line too long";
        return false;
    }
    return true;
}

// Stamps never go back, and a clock jump goes forward; lastStamp moves on
// to the clock after the change. False with the reason otherwise.
bool followsInTime(const InputEvent& event, int& lastStamp, std::string& why)
{
    if (event.stamp < lastStamp || event.stamp < 0) {
        why = "the stamp goes back in time";
        return false;
    }
    if (event.kind == InputEvent::CLOCK && event.x <= event.stamp) {
        why = "a clock jump must go forward";
        return false;
    }
    lastStamp = event.kind == InputEvent::CLOCK ? event.x : event.stamp;
    return true;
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
        std::string why;
        if (!ended) {
            if (carriageReturnInside(line)) {
                error = at(iLine) + CR_ALONE;
                return false;
            }
            // The game ends every line it writes: a last line without its
            // line end is where a killed game's recording was cut.
            if (warning != nullptr) {
                *warning = at(iLine) + "the recording is cut here; replaying up to line "
                           + std::to_string(iLine - 1);
            }
            break;
        }
        if (!cleanLine(line, iLine == 1, tooLong, why)) {
            error = at(iLine) + why;
            return false;
        }
        std::vector<std::string> words = wordsOf(line);
        if (words.empty()) {
            continue;
        }
        InputEvent event;
        if (!readEventWords(words, event, why)) {
            error = at(iLine) + why + " '" + shownLine(line) + "'";
            return false;
        }
        if (!followsInTime(event, iLastStamp, why)) {
            error = at(iLine) + why;
            return false;
        }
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
