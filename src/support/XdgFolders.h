// Where the game keeps what it writes: the player's data and configuration
// folders of the XDG base directory rules, each with a folder of the game's
// own inside.
#pragma once

#include <string>

// The player's home folder: HOME when it is an absolute path, else the
// account's home from the password database; "" when neither names one.
std::string playerHome();

// $XDG_DATA_HOME/holly-hollow, or ~/.local/share/holly-hollow when the
// variable is unset, empty or not an absolute path; "" when neither it nor
// the home folder names a folder.
std::string gameDataFolder();

// $XDG_CONFIG_HOME/holly-hollow, or ~/.config/holly-hollow, the same way.
std::string gameConfigFolder();

// Makes a folder and the folders above it that are missing (new ones only
// for their owner). False, with a message naming the folder, when one cannot
// be made or is not a folder.
bool makeFolders(const std::string& folder, std::string& error);
