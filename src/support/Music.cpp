/*
 * Loads a MIDI song once its bytes have been read and checked, and passes the player calls on to
 * Allegro unless one shared flag, set beforehand, mutes them.
 */
#include "support/Music.h"

#include <allegro.h>
#include <cstdio>
#include <string>

#include "support/InputFile.h"
#include "support/SongCheck.h"

namespace {

bool musicSilent = false;

} // namespace

void setMusicSilent(bool silent)
{
    musicSilent = silent;
}

MIDI* loadSong(const char* path)
{
    std::string bytes;
    std::string why;
    if (!readInputFile(path, SONG_SIZE_LIMIT, bytes, why)) {
        fprintf(stderr, "holly-hollow: cannot play the song %s\n", why.c_str());
        return nullptr;
    }
    if (!checkSongBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), why)) {
        fprintf(stderr, "holly-hollow: cannot play the song %s: %s\n", path, why.c_str());
        return nullptr;
    }
    // A song that passed the check can still be refused here; the caller then gets the null.
    MIDI* song = load_midi(path);
    if (song == nullptr) {
        fprintf(stderr, "holly-hollow: cannot play the song %s: the MIDI loader refused it\n", path);
    }
    return song;
}

void playSongLooped(MIDI* song)
{
    if (!musicSilent) {
        // Loop start 0 with loop end -1 repeats from the beginning to the end of the song.
        play_looped_midi(song, 0, -1);
    }
}

void stopSong()
{
    if (!musicSilent) {
        stop_midi();
    }
}

void pauseSong()
{
    if (!musicSilent) {
        midi_pause();
    }
}

void resumeSong()
{
    if (!musicSilent) {
        midi_resume();
    }
}
