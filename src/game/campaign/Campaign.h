// The campaign: the levels New Game plays, one after another.
//
// The list lives in Data/Levels/campaign.txt, one level file name a line in
// play order. Blank lines and lines starting with '#' are skipped; blanks
// around a name are ignored, and so is a UTF-8 byte-order mark at its start
// (some editors write one). A name is a plain file name in Data/Levels
// (letters, digits, '.', '_' and '-'; no folders, no ".."), each named once.
#pragma once

#include <string>
#include <vector>

// The list file, relative to the game's data.
const char* const CAMPAIGN_PATH = "./Data/Levels/campaign.txt";

// The longest line the list reads, the longest level name and the most
// levels.
const int CAMPAIGN_LINE_MAX = 200;
const int CAMPAIGN_NAME_MAX = 60;

// What is wrong with a level's name, or "" for a plain file name of
// Data/Levels (letters, digits, '.', '_', '-'; no folders).
std::string levelNameFault(const std::string& name);
const int CAMPAIGN_LEVEL_MAX = 100;

// The largest list file read: a hundred levels' lines with their comments
// fit many times over; a larger file is refused before it is read.
const long CAMPAIGN_FILE_MAX = 64 * 1024;

struct Campaign {
    std::vector<std::string> levels; // level file names in Data/Levels, in play order
    std::vector<int> lines;          // the line of the list that names each
};

// Reads the list at path into campaign. False when it cannot be used, with
// error naming the file (and line) and what is wrong; campaign is then
// left empty.
bool loadCampaign(const std::string& path, Campaign& campaign, std::string& error);

// Whether every level the campaign names can be opened in folder (a path
// ending in its separator); false with error naming the list's path, the
// line of the first that cannot and why, so New Game and Load Game say so
// before the first level rather than after the level before it.
bool campaignLevelsPresent(const Campaign& campaign, const std::string& path, const std::string& folder,
                           std::string& error);

// The place of levelFile (a name as the list gives it) in the campaign:
// 0 for the first level, -1 when it is not in it.
int campaignIndexOf(const Campaign& campaign, const std::string& levelFile);
