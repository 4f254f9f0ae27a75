// The levels the game ships, found in Data/Levels of the source tree: every
// .txt there that is a level file (its first token is a name; a map file
// starts with a tile code). Tests that hold for every shipped level walk
// this list, so a level added to the folder is checked with the others.
#pragma once

#include <algorithm>
#include <cctype>
#include <dirent.h>
#include <fstream>
#include <string>
#include <vector>

namespace shipped {

inline bool isLevelFile(const std::string& path)
{
    std::ifstream in(path);
    std::string first;
    if (!(in >> first)) {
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

} // namespace shipped
