// Where the game's files are read from.
//
// The game names every file it reads as a path below the folder it is
// started in (".//Data//GFX//elf.pcx", "./Data/Music/sleighrd.mid", and the
// map path inside a level file). Those files are looked for in two places,
// in this order:
//   1. the Data folder below the working folder (the paths are opened as
//      they stand, as when the game runs from its source folder);
//   2. the installed copy found from the executable's folder,
//      <executable folder>/../share/holly-hollow/Data.
// chooseDataFolder() picks one at start-up; dataPath() turns one of the
// game's paths into the path to open.
#pragma once

#include <string>

// The installed data's folder (the one holding Data), from the folder that
// holds the executable.
const char* const INSTALLED_DATA_FROM_EXECUTABLE = "../share/holly-hollow";

// The patch list the songs are played with, installed beside Data.
const char* const INSTALLED_PATCH_LIST = "freepats-gus.cfg";

// Picks the folder the game's data is read from. True when the working
// folder or the installed copy beside executablePath holds the data;
// otherwise message says so and names both places tried.
bool chooseDataFolder(const std::string& executablePath, std::string& message);

// The path to open for one of the game's relative paths: unchanged while the
// working folder's data is in use, otherwise the same file in the installed
// copy. Absolute paths stay as they are.
std::string dataPath(const char* path);

// The folder holding the Data folder in use: empty for the working folder.
const std::string& dataFolder();
void setDataFolder(const std::string& folder);

// The installed data folder for an executable: the folder
// INSTALLED_DATA_FROM_EXECUTABLE names, written without "..".
std::string installedDataFolder(const std::string& executablePath);

// The patch list for the songs installed with the data beside an
// executable ("freepats-gus.cfg"), or "" when there is none.
std::string installedPatchList(const std::string& executablePath);

// The running program's own file (from /proc), or fallback when that
// cannot be read.
std::string executablePath(const char* fallback);
