// The order the game's own levels are played in (the campaign's list), by
// file name in Data/Levels ("level1.txt"). Saved progress names levels this
// way.
#pragma once

#include <string>
#include <vector>

// The village: the level played without a campaign list, and the one the
// game starts from before the list is read.
const char* const VILLAGE_LEVEL = "level1.txt";

// Reads the campaign's list of the data in use anew (a run of the campaign
// does, before its first level). False, with error naming the file and line,
// when it cannot be used (the order is then the village alone) or when a
// level it names cannot be read (the order is the list's).
bool readLevelOrder(std::string& error);

// The levels in play order as last read (read at the first use when nothing
// read it yet).
const std::vector<std::string>& levelOrder();

// Tests: this order in place of the list's.
void setLevelOrder(const std::vector<std::string>& levels);

// The first level of a new game.
std::string firstLevel();

// The place of a level in the order (0 for the first), or -1 when the level
// is not one of them.
int levelRank(const std::string& levelFile);

// The level at this place, or the first for a place the order does not have.
std::string levelAt(int rank);

// The level after this one, or "" after the last and for a level that is
// not in the order.
std::string levelAfter(const std::string& levelFile);

// The path the game loads a level file of Data/Levels by.
std::string levelPathOf(const std::string& levelFile);

// The file name part of a level path: "level2.txt" for
// ".//Data//Levels//level2.txt".
std::string levelFileOf(const std::string& levelPath);
