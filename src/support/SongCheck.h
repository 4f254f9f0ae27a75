// A song's structure checked before the library's MIDI loader sees it. The
// loader trusts what a Standard MIDI File says: a division of 0 divides by
// zero, an event claiming more bytes than its track holds is read past the
// track's end, and a track without its end is played past its end by the
// music thread. A song must pass every check here to be loaded.
#pragma once

#include <cstddef>
#include <string>

// Largest song file the game loads; its own songs are a few kilobytes.
const size_t SONG_SIZE_LIMIT = 4 * 1024 * 1024;

// True when the bytes are a Standard MIDI File the loader can take whole:
// an "MThd" chunk of length 6, format 0 or 1, 1 to 32 tracks (1 for format
// 0), a division of 1 to 32767 ticks a quarter note; then that many "MTrk"
// chunks, each inside the file, whose events (delta times of at most four
// bytes, channel messages with their data bytes, sysex and meta events
// with lengths inside the track, a tempo of three bytes and not 0) stay
// inside the track and end with an end-of-track event; and at least one
// track ends after its first tick (the player loops a song from its end, so
// one that lasts no time would loop for ever). Otherwise false with why
// saying what is wrong and where.
bool checkSongBytes(const unsigned char* bytes, size_t size, std::string& why);
