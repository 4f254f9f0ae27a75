// A recording must never replace a file the game reads: the level it plays,
// the map that level names, the replay it feeds from, or any file of the
// data in use; nor one the game keeps for the player: the settings, the
// save, or their temporary files. "--level F --record F" would otherwise empty the level
// before it is read.
#pragma once

#include <string>
#include <vector>

// True when writing a recording at recordPath would replace one of the
// files read (the same file by device and inode, or the same path once
// written out in full) or a file below one of the folders read. which names
// the file that would be lost.
bool recordingWouldReplace(const std::string& recordPath, const std::vector<std::string>& filesRead,
                           const std::vector<std::string>& foldersRead, std::string& which);

// True when writing a recording at recordPath would replace one of the
// files the game keeps for the player (the settings, the save: kept holds
// their paths), the file a link among them leads to, or one of the
// temporary files their whole-file writes make beside that file
// (progress.XXXXXX). which names the kept file.
bool recordingWouldReplaceKept(const std::string& recordPath, const std::vector<std::string>& kept,
                               std::string& which);

// The map path a level file names (its thirteenth word), or "" when the
// file holds none or cannot be read.
std::string mapPathOfLevel(const std::string& levelPath);
