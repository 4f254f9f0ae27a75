// Feeds arbitrary bytes to the song check, and every song it passes to the
// library's MIDI loader, as the game does; the sanitizers watch both. The
// loader must take every song the check passes.
#include <allegro.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "FuzzWorld.h"
#include "support/Music.h"
#include "support/SongCheck.h"

namespace {

const char* const SONG_INPUT_NAME = "fuzz-song.mid";

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setUpFuzzWorld();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string why;
    if (!checkSongBytes(data, size, why)) {
        if (why.empty()) {
            fprintf(stderr, "song check: a refusal without its reason\n");
            abort();
        }
        return 0;
    }
    writeFuzzFile(SONG_INPUT_NAME, data, size);
    MIDI* song = load_midi(SONG_INPUT_NAME);
    if (song == nullptr) {
        fprintf(stderr, "song check: a song it passed is refused by the loader\n");
        abort();
    }
    destroy_midi(song);
    return 0;
}
