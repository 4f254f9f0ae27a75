/*
 * Finds the game's data folder and turns the game's relative paths into paths that can be opened.
 * chooseDataFolder() tests the working folder, then the installed copy, and stores the result in
 * chosenFolder, which dataPath() consults on each call. An empty chosenFolder means the working
 * folder, which is also the state before a choice is made, so the choice must come before files of
 * an installed copy are opened.
 */
#include "support/DataPath.h"

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string chosenFolder;

bool isFolder(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A folder holds the game's data when its Data folder has the three folders
// the game reads from. An unrelated folder that happens to be called Data
// (as in many home folders) does not count.
bool holdsData(const std::string& folder)
{
    std::string data = (folder.empty() ? std::string(".") : folder) + "/Data";
    return isFolder(data + "/GFX") && isFolder(data + "/Music") && isFolder(data + "/Levels");
}

// The folder part of a path: "" for a bare name, "/" for the root.
std::string parentOf(const std::string& path)
{
    std::string::size_type slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return "";
    }
    // Cutting at position 0 would leave "", which stands for a bare name, so the root is returned
    // by itself.
    if (slash == 0) {
        return "/";
    }
    return path.substr(0, slash);
}

// "./", ".//" and doubled slashes taken out: ".//Data//GFX//elf.pcx" gives
// "Data/GFX/elf.pcx".
std::string tidied(const char* path)
{
    std::string out;
    for (const char* c = path; *c != '\0'; c++) {
        if (*c == '/' && !out.empty() && out.back() == '/') {
            continue;
        }
        out += *c;
    }
    // Runs after doubled slashes are gone, so ".//Data" is already "./Data" here; the loop also
    // strips repeated prefixes such as "././".
    while (out.compare(0, 2, "./") == 0) {
        out.erase(0, 2);
    }
    return out;
}

} // namespace

std::string installedDataFolder(const std::string& executablePath)
{
    // <prefix>/bin/holly-hollow -> <prefix>/share/holly-hollow
    std::string binFolder = parentOf(executablePath);
    if (binFolder.empty()) {
        binFolder = ".";
    }
    std::string prefix = parentOf(binFolder);
    // A relative path such as "bin/game" leaves no parent to name, so the result goes through
    // "..": "bin/../share/holly-hollow".
    if (prefix.empty()) {
        return binFolder + "/" + INSTALLED_DATA_FROM_EXECUTABLE;
    }
    // "/usr/bin/game" gives "/usr/share/holly-hollow". For "/bin/game" the prefix is "/", dropped
    // here so that the result does not start with two slashes.
    return (prefix == "/" ? "" : prefix) + "/share/holly-hollow";
}

std::string installedPatchList(const std::string& executablePath)
{
    std::string patches = installedDataFolder(executablePath) + "/" + INSTALLED_PATCH_LIST;
    return access(patches.c_str(), R_OK) == 0 ? patches : "";
}

bool chooseDataFolder(const std::string& executablePath, std::string& message)
{
    if (holdsData("")) {
        chosenFolder.clear();
        return true;
    }
    std::string installed = installedDataFolder(executablePath);
    if (holdsData(installed)) {
        chosenFolder = installed;
        return true;
    }
    char cWorking[PATH_MAX];
    std::string working = getcwd(cWorking, sizeof cWorking) != nullptr ? cWorking : ".";
    // A working folder of "/" is shown as nothing before "/Data", again to avoid a doubled slash.
    // When getcwd() fails, "." stands in for the folder.
    message = "The game's data (pictures, songs and levels) was not found.\n"
              "Looked in: " + (working == "/" ? std::string("") : working) + "/Data (below the working folder)\n"
              "      and: " + installed + "/Data (the installed copy)\n"
              "Start the game from the folder that holds Data, or install it.\n";
    return false;
}

std::string dataPath(const char* path)
{
    // With the working folder in use the path is returned exactly as written, doubled slashes
    // included; tidying happens only below an installed folder.
    if (chosenFolder.empty() || path[0] == '/') {
        return path;
    }
    return chosenFolder + "/" + tidied(path);
}

const std::string& dataFolder()
{
    return chosenFolder;
}

void setDataFolder(const std::string& folder)
{
    chosenFolder = folder;
}

std::string executablePath(const char* fallback)
{
    char cPath[PATH_MAX];
    // readlink() does not end its result with '\0', so one byte is held back for it.
    ssize_t length = readlink("/proc/self/exe", cPath, sizeof cPath - 1);
    if (length <= 0) {
        return fallback != nullptr ? fallback : "";
    }
    cPath[length] = '\0';
    return cPath;
}
