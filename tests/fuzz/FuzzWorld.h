// The data tree the fuzz targets and the leak check load from: a scratch
// folder with small pictures and a map, which becomes the working folder.
#pragma once

#include <cstddef>
#include <string>

// Starts Allegro without a display, makes the folder (removed again at
// exit) and changes into it, and turns the game's fatal failures into a
// thrown FuzzFatalEnd. Call once.
void setUpFuzzWorld();

// A load that would have ended the game with a message (a file that holds
// no level or no map). The game shows the message and exits; a fuzz run
// catches it and goes on with the next input.
struct FuzzFatalEnd {
    std::string message;
};

// Writes bytes to a file in the working folder.
void writeFuzzFile(const char* name, const void* data, size_t size);

// The map every level input is pointed at unless it names a file of the
// scratch folder itself.
const char* const FUZZ_MAP_NAME = "map.txt";

// Ends the run with a report when a loaded game breaks what the loader
// promises (map size within the map, a minimap to draw, whole records).
class Game;
void checkLoadedGame(const Game& game);
