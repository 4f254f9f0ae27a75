// The title song: "Jingle Bells" (James Lord Pierpont, 1857) in our own
// bright sleigh-ride arrangement in G major. Flute melody, glockenspiel
// answers and counter-line, plucked off-beat chords, a bouncing bass and
// tambourine "sleigh bells". Four bars of bells and bass, the verse, the
// chorus; it ends on the bar line before the intro so the loop is seamless.
#pragma once

#include <string>
#include <vector>

#include "Notation.h"

namespace music {

namespace sleigh {

const int INTRO_BARS = 4;
const int TUNE_BARS = 32;
const int BARS = INTRO_BARS + TUNE_BARS;

// One chord name per bar of the whole song.
inline std::vector<std::string> chordPlan()
{
    const char* intro[INTRO_BARS] = {"G", "G", "G", "D7"};
    const char* verse[16] = {"G", "G", "G", "C", "C", "D", "D7", "G",
                             "G", "G", "G", "C", "Am", "D", "D7", "G"};
    const char* chorus[16] = {"G", "G", "G", "G", "C", "G", "A7", "D7",
                              "G", "G", "G", "G", "C", "G", "D7", "G"};
    std::vector<std::string> plan(intro, intro + INTRO_BARS);
    plan.insert(plan.end(), verse, verse + 16);
    plan.insert(plan.end(), chorus, chorus + 16);
    return plan;
}

// Bass root and fifth, and the plucked chord, for each chord name.
struct ChordParts {
    const char* name;
    const char* root;
    const char* fifth;
    const char* triad;
};

inline ChordParts chordParts(const std::string& name)
{
    static const ChordParts table[] = {
        {"G", "G2", "D3", "G3+B3+D4"},   {"C", "C3", "G2", "G3+C4+E4"},
        {"D", "D3", "A2", "F#3+A3+D4"},  {"D7", "D3", "A2", "F#3+A3+C4"},
        {"A7", "A2", "E3", "G3+C#4+E4"}, {"Am", "A2", "E3", "A3+C4+E4"},
    };
    for (const ChordParts& parts : table) {
        if (name == parts.name)
            return parts;
    }
    failSong("no chord " + name);
    return table[0];
}

const char* const VERSE_MELODY =
    "| D4:q B4 A4 G4 | D4:h. D4:e D4 | D4:q B4 A4 G4 | E4:w "
    "| E4:q C5 B4 A4 | F#4:w | D5:q D5 C5 A4 | B4:w "
    "| D4:q B4 A4 G4 | D4:w | D4:q B4 A4 G4 | E4:h. E4:q "
    "| E4:q C5 B4 A4 | D5:q D5 D5 D5 | E5:q D5 C5 A4 | G4:h D5:h |";

const char* const CHORUS_MELODY =
    "| >B4:q B4 B4:h | >B4:q B4 B4:h | B4:q D5 G4:q. A4:e | B4:w "
    "| >C5:q C5 C5:q. C5:e | C5:q B4 B4 B4:e B4 | B4:q A4 A4 B4 | A4:h D5:h "
    "| >B4:q B4 B4:h | >B4:q B4 B4:h | B4:q D5 G4:q. A4:e | B4:w "
    "| >C5:q C5 C5 C5 | C5:q B4 B4 B4:e B4 | D5:q D5 C5 A4 | G4:w |";

// The glockenspiel: a pick-up in the intro, answers while the melody holds
// a long note in the verse, and little bell replies in the chorus.
const char* const BELLS_INTRO = "| r:w | r:w | D5:e G5 B5 D6 B5:q G5 | C6:e A5 F#5 D5 A5:h |";

const char* const BELLS_VERSE =
    "| r:w | r:q G5 B5 r | r:w | r:q G5 E5 C5 "
    "| r:w | r:q A5 F#5 D5 | r:w | r:q B5 G5 D5 "
    "| r:w | r:q D5 G5 B5 | r:w | r:q E5 G5 r "
    "| r:w | r:w | r:w | r:h B5:e A5 G5 F#5 |";

const char* const BELLS_CHORUS =
    "| r:h D6:q B5 | r:h D6:q G5 | r:w | r:q D6:e B5 G5:q D5 "
    "| r:w | r:w | r:w | r:q F#5 A5 C6 "
    "| r:h D6:q B5 | r:h D6:q G5 | r:w | r:q D6:e B5 G5:q D5 "
    "| r:w | r:w | r:w | r:q G5 B5 D6 |";

inline MidiSong build()
{
    MidiSong song("Sleigh Ride Bells", 132, 4);
    const int bar = song.barTicks();
    Voice melody{&song.addTrack("Flute melody"), 0, 96, 0.85, 0};
    Voice bells{&song.addTrack("Glockenspiel"), 1, 84, 0.9, 0};
    Voice bass{&song.addTrack("Bass"), 2, 92, 0.6, 0};
    Voice chords{&song.addTrack("Plucked chords"), 3, 70, 0.45, 0};
    Voice drums{&song.addTrack("Sleigh bells"), 9, 60, 0.5, 0};
    setUp(melody, 73, 110, 64, 40);
    setUp(bells, 9, 92, 84, 50);
    setUp(bass, 32, 110, 60, 20);
    setUp(chords, 45, 96, 40, 40);
    setUp(drums, 0, 90, 70, 30);

    int tick = INTRO_BARS * bar;
    tick = play(melody, tick, VERSE_MELODY, bar);
    play(melody, tick, CHORUS_MELODY, bar);

    tick = play(bells, 0, BELLS_INTRO, bar);
    tick = play(bells, tick, BELLS_VERSE, bar);
    play(bells, tick, BELLS_CHORUS, bar);

    // Bass on beats 1 and 3, plucked chords on the off-beats 2 and 4; the
    // chords wait for the third intro bar, the bells and bass start at once.
    std::vector<std::string> plan = chordPlan();
    for (int b = 0; b < BARS; b++) {
        ChordParts parts = chordParts(plan[b]);
        int start = b * bar;
        play(bass, start, std::string(">") + parts.root + ":q r " + parts.fifth + " r", bar);
        if (b >= 2)
            play(chords, start, std::string("r:q ") + parts.triad + " r " + parts.triad, bar);
    }

    // Tambourine on every eighth, kick on 1 and 3, an open triangle at the
    // head of every four-bar phrase and the bell tree into the chorus.
    for (int b = 0; b < BARS; b++) {
        int start = b * bar;
        // 54 tambourine: strong on 1 and 3, lighter shakes between the beats
        play(drums, start, ">F#3:e <F#3 F#3 <F#3 >F#3 <F#3 F#3 <F#3", bar);
        play(drums, start, "C2:q r C2 r", bar);  // 36 kick
        if (b % 4 == 0)
            play(drums, start, "A5:h", bar);  // 81 open triangle
    }
    play(drums, (INTRO_BARS + 16) * bar - bar / 2, "C6:e", bar);  // 84 bell tree
    play(drums, INTRO_BARS * bar - bar / 2, "C6:e", bar);

    song.endTick = BARS * bar;
    return song;
}

}  // namespace sleigh

}  // namespace music
