// Where a pad has the buttons the game uses, told from the name the pad's
// driver gives it. Linux numbers a pad's buttons (from 0) in the order its
// driver lists them, and the two common families list them differently:
//
//   Xbox-style (xpad and the like): A B X Y LB RB Back Start Guide LS RS
//   PlayStation-style (hid-sony, hid-playstation): Cross Circle Triangle
//     Square L1 R1 L2 R2 Share Options PS L3 R3
//
// The button at the bottom of the four (A, Cross) acts like Space, Start or
// Options like Enter, Back or Share like Escape. A pad of neither family is
// taken at the Xbox-style numbers, which most other pads follow.
#pragma once

#include <string>

enum class PadFamily { XBOX, PLAYSTATION };

struct PadLayout {
    PadFamily family;
    int action;  // the button that acts (Space)
    int start;   // Start / Options (Enter)
    int back;    // Back / Share (Escape)
};

constexpr PadLayout XBOX_PAD = {PadFamily::XBOX, 0, 7, 6};
constexpr PadLayout PLAYSTATION_PAD = {PadFamily::PLAYSTATION, 0, 9, 8};

// The layout of a pad whose driver calls it name (empty when the name is
// not known).
PadLayout padLayoutNamed(const std::string& name);
