// Feeds arbitrary bytes to the replay reader as a recording. Whatever it
// reads must be a recording the game could have written: stamps from 0 up
// that never go down, clock jumps forward, keys the keyboard has; and each
// event read must write back as a line the reader reads to the same event.
// A refusal names the file and a line, and shows no byte that is no
// printable text.
#include <allegro.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/RecordingFile.h"

namespace {

[[noreturn]] void mismatch(const char* what)
{
    fprintf(stderr, "replay reader: %s\n", what);
    abort();
}

bool readBytes(const std::string& bytes, std::vector<InputEvent>& events, std::string& error,
               std::string& warning)
{
    FILE* stream = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "r");
    if (stream == nullptr) {
        // fmemopen takes no empty buffer on older C libraries.
        stream = tmpfile();
    }
    bool read = readRecording(stream, "fuzz.rec", events, error, &warning);
    fclose(stream);
    return read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<InputEvent> events;
    std::string error;
    std::string warning;
    if (!readBytes(bytes, events, error, warning)) {
        if (error.compare(0, 9, "fuzz.rec:") != 0) {
            mismatch("a refusal that does not name the file");
        }
        for (char c : error) {
            if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) {
                mismatch("a refusal that shows a byte that is no printable text");
            }
        }
        return 0;
    }
    int last = 0;
    std::string written;
    for (const InputEvent& event : events) {
        if (event.stamp < last) {
            mismatch("a stamp going back in time was accepted");
        }
        if ((event.kind == InputEvent::PRESS || event.kind == InputEvent::RELEASE)
            && (event.key <= 0 || event.key >= KEY_MAX)) {
            mismatch("a key the keyboard does not have was accepted");
        }
        if (event.kind == InputEvent::CLOCK && event.x <= event.stamp) {
            mismatch("a clock jump that does not go forward was accepted");
        }
        last = event.kind == InputEvent::CLOCK ? event.x : event.stamp;
        written += formatEvent(event);
    }
    std::vector<InputEvent> again;
    std::string againWarning;
    if (!readBytes(written, again, error, againWarning) || again.size() != events.size()) {
        mismatch("the events read do not read back from their own lines");
    }
    for (size_t i = 0; i < events.size(); i++) {
        if (formatEvent(again[i]) != formatEvent(events[i])) {
            mismatch("an event reads back as another");
        }
    }
    return 0;
}
