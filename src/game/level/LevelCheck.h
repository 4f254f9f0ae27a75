// The level checker: reads a level file and the map it names with the
// game's own readers and says, as file:line:column findings, everything the
// game would silently accept, cut or mend.
#pragma once

#include "game/level/LevelReport.h"

// What the checker read, to compare with what the game then loads.
struct CheckedLevel {
    bool mapRead = false;
    int mapWidth = 0;
    int mapHeight = 0;
    int blockCount = 0;
    int npcCount = 0;
    int checkpointCount = 0;
};

// Checks the level file at levelPath. The paths inside it (the map, the
// pictures) are taken from the current folder, as the game takes them.
// Allegro must be running (pictures are loaded to check them).
CheckedLevel checkLevel(const char* levelPath, LevelReport& report);
