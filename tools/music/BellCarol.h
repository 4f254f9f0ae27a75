// The in-game song: our own gentle, looping setting of the Ukrainian folk
// chant "Shchedryk" as Mykola Leontovych arranged it in 1916 (in the public
// domain): its four-note figure turns on the celesta all the way through,
// in G minor and 3/4, over a bass that steps down G, F, E flat, D. Strings
// hold the harmony, a flute sings a slow line of our own above it, and the
// glockenspiel rings bell notes, doubles the figure and plays arpeggios.
// Six sections of eight bars; the last bars thin out to the celesta alone,
// which is how the song begins, so the loop is seamless.
#pragma once

#include <string>

#include "Notation.h"

namespace music {

namespace carol {

const int BARS = 48;

const char* const FIGURE = "| >Bb4:q A4:e Bb4 G4:q |";

// The harmony of every four bars, and of the four bars that close a
// section (ending on the dominant to lead into the next one).
struct Step {
    const char* bass;
    const char* strings;
};
const Step WALK[4] = {{"G2", "G3+Bb3+D4"}, {"F2", "F3+Bb3+D4"}, {"Eb2", "Eb3+G3+Bb3"}, {"D2", "D3+G3+Bb3"}};
const Step CADENCE = {"D2", "D3+F#3+C4"};

inline Step stepOfBar(int bar)
{
    if (bar % 8 == 7)
        return CADENCE;
    return WALK[bar % 4];
}

const char* const FLUTE_FIRST =
    "| D5:h. | D5:h F5:q | Eb5:h. | D5:h Bb4:q "
    "| G5:h. | F5:h D5:q | Eb5:h G5:q | F#5:h. |";
const char* const FLUTE_SECOND =
    "| G5:h. | F5:q D5 Bb4 | Eb5:h G5:q | D5:h. "
    "| Bb5:h A5:q | F5:h D5:q | Eb5:q G5 Bb5 | A5:h. |";
const char* const BELL_ARPEGGIOS =
    "| D6:q Bb5 G5 | F6:q D6 Bb5 | G6:q Eb6 Bb5 | Bb5:q G5 D5 "
    "| D6:q Bb5 G5 | F6:q D6 Bb5 | G6:q Eb6 Bb5 | F#6:q D6 C6 |";

inline MidiSong build()
{
    MidiSong song("Shchedryk Bells", 126, 3);
    const int bar = song.barTicks();
    Voice figure{&song.addTrack("Celesta figure"), 0, 80, 0.9, 0};
    Voice bells{&song.addTrack("Glockenspiel"), 1, 70, 0.95, 0};
    Voice strings{&song.addTrack("Strings"), 2, 56, 0.98, 0};
    Voice bass{&song.addTrack("Pizzicato bass"), 3, 84, 0.5, 0};
    Voice flute{&song.addTrack("Flute"), 4, 74, 0.95, 0};
    setUp(figure, 8, 112, 56, 60);
    setUp(bells, 9, 80, 84, 70);
    setUp(strings, 48, 80, 70, 80);
    setUp(bass, 45, 112, 60, 40);
    setUp(flute, 73, 96, 50, 70);

    // The figure never stops: bars 1 to 48.
    repeat(figure, 0, FIGURE, bar, BARS);

    for (int b = 0; b < BARS; b++) {
        Step step = stepOfBar(b);
        int start = b * bar;
        // Plucked bass from bar 5 to bar 46; from bar 17 it answers on beat 3.
        if (b >= 4 && b < 46) {
            std::string line = std::string(">") + step.bass + ":q r:h";
            if (b >= 16 && b < 40)
                line = std::string(">") + step.bass + ":q r " + step.bass + ":q";
            play(bass, start, line, bar);
        }
        // Strings hold each chord for the whole bar, bars 9 to 44.
        if (b >= 8 && b < 44)
            play(strings, start, std::string(step.strings) + ":h.", bar);
    }

    // Bell notes ring at the head of every four bars in the quiet sections.
    for (int b : {0, 4, 8, 12, 16, 20, 40, 44})
        play(bells, b * bar, (b % 8 == 0) ? "G5:h." : "D6:h.", bar);
    // The glockenspiel doubles the figure an octave up in bars 25 to 32 and
    // plays falling arpeggios in bars 33 to 40.
    Voice bellsHigh = bells;
    bellsHigh.transpose = 12;
    bellsHigh.velocity = 58;
    repeat(bellsHigh, 24 * bar, FIGURE, bar, 8);
    play(bells, 32 * bar, BELL_ARPEGGIOS, bar);

    // The flute: bars 17 to 32.
    int tick = play(flute, 16 * bar, FLUTE_FIRST, bar);
    play(flute, tick, FLUTE_SECOND, bar);

    song.endTick = BARS * bar;
    return song;
}

}  // namespace carol

}  // namespace music
