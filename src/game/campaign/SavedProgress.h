// Saved progress: the furthest level the player has opened by reaching a
// level's goal. "Load Game" starts there with a fresh elf. Kept in
// <data folder>/progress (see XdgFolders.h), a file in the library's
// configuration format:
//
//   [progress]
//   level = level2.txt
//
// A save that cannot be read or makes no sense is reported in one line on
// standard error and treated as none by Load Game. Progress only moves
// forward: a good save is never replaced by one that reaches less far, and
// a save the game cannot rank against its campaign (it names a level the
// campaign does not list or whose file is missing, or it cannot be read) is
// kept as it is. A file that holds no save (no level named, not plain text)
// is replaced by the next goal reached.
#pragma once

#include <string>

enum class SaveState {
    NONE,      // no save
    GOOD,      // a level of the campaign whose file is in the data
    UNRANKED,  // a save the game cannot rank: kept, never written over
    BROKEN,    // no save at all: the next goal reached replaces it
};

// Reads the save at path. GOOD: level holds the furthest level. UNRANKED
// and BROKEN: problem says why.
SaveState readSavedLevel(const std::string& path, std::string& level, std::string& problem);

// Writes the save at path whole. False with a message on failure.
bool writeSavedLevel(const std::string& path, const std::string& level, std::string& error);

// Where this run keeps its progress; "" keeps none (a headless replay, or no
// home folder). main sets it; tests point it at a scratch file.
void setProgressFile(const std::string& path);
// The usual place: <data folder>/progress, "" without a home folder.
std::string defaultProgressFile();

// The level "Load Game" starts: the saved one, or the first level when there
// is none; a broken save gets its line on standard error.
std::string levelToLoad();

// Whether there is a good save to load (a broken one is said only when
// Load Game is picked), and its level.
bool savedLevelToLoad(std::string& level);

// The player reached the goal of this level (a file name): the next level is
// open. Written only when that reaches further than the save. When the
// progress cannot be kept (a failed write, a save that is kept) a line on
// standard error says why, every time, and the first time in a run the
// line for the player's eyes is returned ("Progress not saved: no space
// left on device."); otherwise "".
std::string recordLevelDone(const std::string& levelFile);
