// The one seam between the game and its input and clock. Every loop (title,
// menu, game) calls inputPass() at the start of each pass and finishPass() at
// its end. Playing live, finishPass() moves the game clock on by one
// millisecond and rests when the game is ahead of the timer; recording, the
// changes of the keys and the pointer are also written to a text file with
// their clock stamps; replaying, that file is fed back into the keys and the
// pointer at the same stamps while the game clock runs virtually, one
// millisecond per pass, with no timer at all. The file's format is in
// RecordingFile.h, the live clock's pacing in Pacing.h.
#pragma once

#include <string>


enum class InputMode { LIVE, RECORDING, REPLAYING };

// Starts writing the input changes to path / feeding them back from path.
// False, with a message naming the file, when it cannot be opened or read.
bool startRecording(const char* path, std::string& error);
bool startReplay(const char* path, std::string& error);
// A replay's last input lying longer than this before its end: the replay
// stops this long after the last input (unless --until says where).
const int REPLAY_IDLE_TAIL_MS = 60000;
// Replaying: where the replay ends. until >= 0: at that game clock (or the
// recording's end, if sooner). Otherwise at the recording's end, except that
// an end more than REPLAY_IDLE_TAIL_MS after the last input comes that long
// after it. Returns a note for the player when the end was moved ("" when
// not).
std::string limitReplay(int until);
// Replaying: run this many passes in every millisecond instead of one, as a
// loop with no pacing did; the game must come out the same.
void setPassesPerMillisecond(int passes);
// Ends recording (writing the last line) or replaying; back to live input.
void stopInput();
InputMode inputMode();
// A sudden end (the display lost), from any thread: the recording's end line
// at the clock now and a flush, and nothing else of the seam touched.
void endRecordingNow();

// Before the first pass of every loop.
void startLoop();
// After the last pass of every loop: a loop that ended within a
// millisecond's passes (replaying --unpaced) moves the clock on as the
// paced loop's last pass did, and takes that millisecond's changes when
// the loop's last call was inputPass, so what runs between two loops
// (loading a level, the end of play) reads the same clock either way.
void endLoop();
// Start of every pass: samples the keys and the pointer (recording) or puts
// the recorded ones in place (replaying). A replay that has reached its end
// holds Escape, which ends every loop.
void inputPass();
// True once the input has nothing more to give: a replay has reached its
// end, or a quit signal came. A loop that does not end on Escape (the
// title) ends on this.
bool inputEnded();
// The first write of the recording that failed ("cannot write the
// recording FILE: reason"), already said on standard error; empty while
// every write went through.
const std::string& recordingWriteFailure();
// True in the first pass of every picture interval: compose and present
// then. A pure function of the game clock, so a replay draws the same frames.
bool pictureDue();
// End of every pass: the game clock moves on by one millisecond. Live, it is
// paced (paceLivePass in Pacing.h), and a recording notes a jump of the
// clock so a replay makes the same one; replaying, it makes the recorded
// jumps.
void finishPass();

// Pausing. While the game is paused its clock stands still: the pause's
// passes run on the clock of the pass that paused, and a recording marks
// where the pause began, so a replay pauses at the same pass and then takes
// the recorded changes one a pass until the game goes on.
// The game paused in this pass.
void notePause();
// One pass of the paused game (instead of inputPass and finishPass): the
// input as inputPass takes it; live, a short rest. Replaying, the next
// recorded change, whatever its stamp.
void pausePass();
// The game goes on: live, the clock takes up from where it stood.
void resumeAfterPause();

// The window lost the input focus since the last call (recorded and
// replayed like a key).
bool takeFocusLost();
// Has the library tell the seam when the window loses the focus.
void watchWindowFocus();
// Around a mode change (window and full screen, a new scale): the focus it
// takes from the window and gives back is no loss of the player's. Losses
// are not counted from the start until the window has the focus again, at
// most a second after the end.
void modeChangeBegins();
void modeChangeEnds();
// Drops a focus loss not yet acted on: one that came before play began
// (in the menus) pauses nothing.
void forgetFocusLoss();

// "Load Game" started the level of this place in the campaign (or the menu
// opened with a save that offers it): a recording notes it, so a replay
// starts the same level, and opens the menu on the same label, whatever the
// replaying machine has saved.
void noteLoadedLevel(int rank);
// Replaying: the place the recording noted for the last "Load Game" seen,
// or -1 (a recording made before this was noted, or written by hand).
int replayedLoadedLevel();

// The pointer while replaying (the recorded one, in picture coordinates).
int replayPointerX();
int replayPointerY();
int replayPointerButtons();
