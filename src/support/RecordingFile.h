// The recording file: the game's input changes as plain text lines, read
// into InputEvents and written back from them. Pure text: no clock, no key
// state, only Allegro's key numbers.
//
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
//   STAMP pause             the game paused in this pass; the changes until
//                           it goes on carry the same STAMP (its clock
//                           stands still meanwhile)
//   STAMP focus-lost        the window lost the input focus (the game pauses)
//   STAMP load N            "Load Game" started the campaign's level N
//                           (0 the first), from the recording machine's save;
//                           also written when the menu opens with a save to
//                           load (it then opens on "Load Game")
//   STAMP pad X Y B         the gamepad changed: X -1 left, 1 right, Y -1 up,
//                           1 down, B its buttons (1: the first, 2: Start,
//                           4: Back); the keys it stands for are not also
//                           written as keys
//
// Every change of a key acts in a pass of its own: a pass takes the changes
// in their order until a key that already changed in it, and that change
// and the rest wait for the next pass. So a tap shorter than a pass is
// written "S down K" and "S+1 up K", and a hand-written (or older) "S down
// K" and "S up K" replays the same way: down in the pass at S, up in the
// next.
//
// A UTF-8 byte-order mark before the first line is skipped and a line may
// end in CR LF; a file whose lines end in CR alone, or that holds no change
// at all (not even its end line), is refused with a line saying why.
//
// KEY is a name (ESC, ENTER, SPACE, LEFT, RIGHT, UP, DOWN, A to Z, 0 to 9,
// ENTER_PAD, BACKSPACE) or Allegro's key number. The game clock starts at 0
// when the program starts, and STAMPs (0 to 2147483647) never go down.
// Every line ends with a line feed: a last line without one is where the
// game writing it was killed, and a replay leaves it out with a warning. A hand-written
// replay is just such a file: for example "0 down ENTER" and "40 up ENTER"
// leave the title.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// One line of a recording.
struct InputEvent {
    enum Kind { PRESS, RELEASE, POINTER, CLOCK, END, PAUSE, FOCUS_LOST, PAD, LOAD };
    int stamp = 0;  // game clock of the pass that saw the change
    Kind kind = END;
    int key = 0;    // PRESS, RELEASE: Allegro's key index
    int x = 0;      // POINTER: position in the 640 x 480 picture; CLOCK: the new clock
    int y = 0;
    int buttons = 0;
};

// The first line of every recording the game writes.
extern const char* const RECORDING_HEADER;

// Reads a whole recording. Returns false with a message naming the line when
// something cannot be read. A last line without its line end (a recording
// cut where its game was killed) is left out, and warning, when given, says
// so.
bool readRecording(FILE* file, const char* name, std::vector<InputEvent>& events, std::string& error,
                   std::string* warning = nullptr);
// One line of a recording, with its line end.
std::string formatEvent(const InputEvent& event);
