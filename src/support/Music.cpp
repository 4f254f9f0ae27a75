#include "support/Music.h"

#include <allegro.h>

namespace {

bool musicSilent = false;

} // namespace

void setMusicSilent(bool silent)
{
    musicSilent = silent;
}

void playSongLooped(MIDI* song)
{
    if (!musicSilent) {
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
