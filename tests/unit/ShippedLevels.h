// The levels the game ships, found in Data/Levels of the source tree: every
// .txt there that is a level file (its first token is a name; a map file
// starts with a tile code). Tests that hold for every shipped level walk
// this list, so a level added to the folder is checked with the others.
// ShippedLevel loads one of them from the source folder, ready to draw.
#pragma once

#include <algorithm>
#include <allegro.h>
#include <cctype>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "support/Display.h"
#include "game/Game.h"
#include "support/Timing.h"

namespace shipped {

inline bool isLevelFile(const std::string& path)
{
    std::ifstream in(path);
    std::string first;
    if (!(in >> first)) {
        return false;
    }
    // The campaign's list (campaign.txt) starts with a comment; no level does.
    if (first[0] == '#') {
        return false;
    }
    size_t digits = first[0] == '-' ? 1 : 0;
    bool number = digits < first.size();
    for (size_t i = digits; i < first.size(); i++) {
        number = number && std::isdigit(static_cast<unsigned char>(first[i]));
    }
    return !number;
}

// Paths as the game takes them from its working folder, the source tree:
// ".//Data//Levels//NAME.txt", sorted by name.
inline std::vector<std::string> levelPaths(const std::string& sourceFolder)
{
    std::vector<std::string> paths;
    std::string folder = sourceFolder + "/Data/Levels";
    DIR* directory = opendir(folder.c_str());
    if (directory == nullptr) {
        return paths;
    }
    while (dirent* entry = readdir(directory)) {
        std::string name = entry->d_name;
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0
            && isLevelFile(folder + "/" + name)) {
            paths.push_back(".//Data//Levels//" + name);
        }
    }
    closedir(directory);
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The pictures of a tall tree's boughs and top, drawn over the characters.
const int TREE_TOP_TILES[] = {9, 19};

// A shipped level loaded from the source folder, ready to draw frames.
class ShippedLevel {
public:
    Game game;

    explicit ShippedLevel(const std::string& path)
    {
        char cCurrent[4096];
        previousFolder = getcwd(cCurrent, sizeof cCurrent);
        ok = chdir(HOLLY_SOURCE_DIR) == 0;
        screenWidth = 640;
        screenHeight = 480;
        msClock = 1000;
        game.startLevelClean();
        game.levelPath = path;
        game.loadLevel();
        game.backBuffer = create_bitmap(screenWidth, screenHeight);
        clear_bitmap(game.backBuffer);
        game.view = create_sub_bitmap(game.backBuffer, 0, 0, 640, 400);
        game.overlay = create_bitmap(640, 400);
        savedScreen = screen;
        screen = create_bitmap(screenWidth, screenHeight);
    }

    // The tops of tall trees cover whoever stands behind them, as they
    // should; to see where a character's own picture ends they are made
    // transparent once the ground has been drawn from the real tiles.
    void seeThroughTreeTops()
    {
        game.drawFrame();
        for (int tile : TREE_TOP_TILES) {
            clear_to_color(game.tiles[tile], bitmap_mask_color(game.tiles[tile]));
        }
    }

    ~ShippedLevel()
    {
        destroy_bitmap(screen);
        screen = savedScreen;
        destroy_bitmap(game.view);
        destroy_bitmap(game.backBuffer);
        destroy_bitmap(game.overlay);
        game.view = game.backBuffer = game.overlay = nullptr;
        game.ground.release();
        if (chdir(previousFolder.c_str()) != 0) {
            ADD_FAILURE() << "could not return to " << previousFolder;
        }
    }

    bool ok = false;

private:
    std::string previousFolder;
    BITMAP* savedScreen = nullptr;
};

} // namespace shipped
