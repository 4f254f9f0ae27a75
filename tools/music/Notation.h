// A compact text notation for writing the game's tunes by hand.
//
//   "D4:q B4 A4 G4 | D4:h. D4:e D4 | G3+B3+D4:e r:q >E5:w"
//
// A token is a pitch (letter, optional # or b, octave; C4 is middle C), a
// chord of pitches joined by '+', or r for a rest, optionally followed by a
// length: w h q e s (whole to sixteenth), with a '.' for dotted. A token
// without a length keeps the previous one. A leading '>' accents the note,
// a leading '<' plays it softer. '|' checks that a bar line falls there, so
// a miscounted bar stops the tool instead of shifting the rest of the song.
#pragma once

#include <cctype>
#include <sstream>
#include <string>

#include "Smf.h"

namespace music {

// One instrument line: where its notes go and how they are played.
struct Voice {
    MidiTrack* track;
    int channel;
    int velocity;    // plain note
    double gate;     // part of each written length that sounds (staccato < 1)
    int transpose;   // semitones added to every pitch
};

inline int lengthTicks(const std::string& text)
{
    int ticks = 0;
    switch (text.empty() ? '?' : text[0]) {
    case 'w': ticks = 4 * TICKS_PER_QUARTER; break;
    case 'h': ticks = 2 * TICKS_PER_QUARTER; break;
    case 'q': ticks = TICKS_PER_QUARTER; break;
    case 'e': ticks = TICKS_PER_QUARTER / 2; break;
    case 's': ticks = TICKS_PER_QUARTER / 4; break;
    default: failSong("unknown length '" + text + "'");
    }
    if (text.size() == 2 && text[1] == '.')
        return ticks + ticks / 2;
    if (text.size() != 1)
        failSong("unknown length '" + text + "'");
    return ticks;
}

// MIDI key of a pitch such as "F#4" or "Bb2"; -1 for a rest.
inline int keyNumber(const std::string& pitch)
{
    if (pitch == "r")
        return -1;
    static const int semitones[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (pitch.size() < 2 || pitch[0] < 'A' || pitch[0] > 'G')
        failSong("unknown pitch '" + pitch + "'");
    int key = semitones[pitch[0] - 'A'];
    size_t at = 1;
    if (pitch[at] == '#') {
        key += 1;
        at++;
    } else if (pitch[at] == 'b') {
        key -= 1;
        at++;
    }
    if (at + 1 != pitch.size() || !std::isdigit(static_cast<unsigned char>(pitch[at])))
        failSong("unknown pitch '" + pitch + "'");
    return key + 12 * (pitch[at] - '0' + 1);
}

// Plays a phrase from tick on; returns the tick after its last note.
inline int play(const Voice& voice, int tick, const std::string& text, int barTicks)
{
    std::istringstream tokens(text);
    std::string token;
    int length = TICKS_PER_QUARTER;
    while (tokens >> token) {
        if (token == "|") {
            if (tick % barTicks != 0)
                failSong("bar line off the beat in track " + voice.track->name + " near tick " +
                         std::to_string(tick) + ": " + text);
            continue;
        }
        int velocity = voice.velocity;
        if (token[0] == '>' || token[0] == '<') {
            velocity += token[0] == '>' ? 16 : -16;
            token.erase(0, 1);
        }
        size_t colon = token.find(':');
        if (colon != std::string::npos) {
            length = lengthTicks(token.substr(colon + 1));
            token.erase(colon);
        }
        int sounding = static_cast<int>(length * voice.gate);
        std::string rest = token;
        while (!rest.empty()) {
            size_t plus = rest.find('+');
            int key = keyNumber(rest.substr(0, plus));
            if (key >= 0)
                voice.track->note(tick, sounding, voice.channel, key + voice.transpose, velocity);
            rest = plus == std::string::npos ? "" : rest.substr(plus + 1);
        }
        tick += length;
    }
    return tick;
}

// Plays the same phrase several times in a row.
inline int repeat(const Voice& voice, int tick, const std::string& text, int barTicks, int times)
{
    for (int i = 0; i < times; i++)
        tick = play(voice, tick, text, barTicks);
    return tick;
}

// Sets up an instrument at the start of the song.
inline void setUp(const Voice& voice, int program, int volume, int pan, int reverb)
{
    if (voice.channel != 9)
        voice.track->program(0, voice.channel, program);
    voice.track->control(0, voice.channel, 7, volume);
    voice.track->control(0, voice.channel, 10, pan);
    voice.track->control(0, voice.channel, 91, reverb);
}

}  // namespace music
