/*
 * Picks folders from the environment or the password database, and creates them on request. An
 * empty string means no home was found and passes through the helpers unchanged, since a suffix
 * added to it would name a folder at the filesystem root. Building a path creates nothing;
 * makeFolders does that.
 */
#include "support/XdgFolders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const GAME_FOLDER = "/holly-hollow";

std::string homeFolder(const char* variable, const char* fallbackBelowHome)
{
    const char* cValue = getenv(variable);
    // A relative path in these variables is to be ignored.
    if (cValue != nullptr && cValue[0] == '/') {
        return cValue;
    }
    std::string home = playerHome();
    return home.empty() ? home : home + fallbackBelowHome;
}

std::string withGameFolder(const std::string& base)
{
    return base.empty() ? base : base + GAME_FOLDER;
}

} // namespace

std::string playerHome()
{
    const char* cHome = getenv("HOME");
    if (cHome != nullptr && cHome[0] == '/') {
        return cHome;
    }
    // Without HOME (a service, a cron job, env -i), the account's own.
    struct passwd* account = getpwuid(getuid());
    if (account != nullptr && account->pw_dir != nullptr && account->pw_dir[0] == '/') {
        // The record belongs to the C library and a later lookup may overwrite it, so the path is
        // copied out.
        return account->pw_dir;
    }
    return "";
}

std::string gameDataFolder()
{
    return withGameFolder(homeFolder("XDG_DATA_HOME", "/.local/share"));
}

std::string gameConfigFolder()
{
    return withGameFolder(homeFolder("XDG_CONFIG_HOME", "/.config"));
}

bool makeFolders(const std::string& folder, std::string& error)
{
    // Starting at 1 skips the leading slash: "/a/b" makes "/a", then "/a/b", where find gives npos
    // and ends the loop.
    for (std::string::size_type end = 1; end != std::string::npos && end <= folder.size();) {
        end = folder.find('/', end);
        std::string part = folder.substr(0, end);
        if (end != std::string::npos) {
            end++;
        }
        if (part.empty() || mkdir(part.c_str(), 0700) == 0 || errno == EEXIST) {
            continue;
        }
        error = "cannot make the folder " + part + ": " + strerror(errno);
        return false;
    }
    // EEXIST also covers a plain file of that name, so the full path is checked; an empty one
    // skips the loop and fails here.
    struct stat info;
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        errno = ENOTDIR;
        error = "not a folder: " + folder;
        return false;
    }
    return true;
}
