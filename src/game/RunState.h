// Where a run of a level is, as one state the game switches on, with what
// goes with it: who caught the elf, and whether Enter was let go since the
// run ended. Every change goes through `enter`, which clears what the new
// state does not use, so no mix of a catch and a finished quest, or of a
// conversation and a catch, can be held.
#pragma once

class Npc;

enum class RunState {
    PLAYING,          // the elf walks and acts
    TALKING,          // a friend's message is open; the elf waits
    SNOWBALL_FLYING,  // an archer's snowball caught the elf and is in the air
    CAUGHT,           // the catcher's message shows; Enter tries again
    QUEST_DONE,       // the quest's last character was talked to; Enter goes on
    PLAY_OVER,        // after the quest the play sequence ends: back to the menu
};

struct Run {
    RunState state = RunState::PLAYING;
    const Npc* catcher = nullptr;  // who caught the elf; only while caught
    bool enterArmed = false;       // Enter was up since the run ended

    void enter(RunState next, const Npc* by = nullptr)
    {
        state = next;
        catcher = caught() ? by : nullptr;
        enterArmed = false;
    }

    bool caught() const { return state == RunState::SNOWBALL_FLYING || state == RunState::CAUGHT; }
    bool questDone() const { return state == RunState::QUEST_DONE || state == RunState::PLAY_OVER; }
    // The run has ended and waits for Enter: the capture shows, or the quest
    // is done.
    bool ended() const { return state == RunState::CAUGHT || questDone(); }
    // The quest ends in a talk with its keeper, whose box stays open.
    bool talking() const { return state == RunState::TALKING || questDone(); }
    bool controlsEnabled() const { return state == RunState::PLAYING || caught(); }
};
