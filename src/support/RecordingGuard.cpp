/*
 * Tells whether writing to a path would destroy a file already in use. Paths are compared by
 * device and inode, which sees through links, and by their full written form, which also works
 * when a file does not exist yet. The check on files read goes on to walk the data folders; the
 * walk's callback answers through file-level variables, so two walks must not overlap. The map
 * path taken from a level can be added to the files to check.
 */
#include "support/RecordingGuard.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ftw.h>
#include <sys/stat.h>

#include "support/InputFile.h"
#include "support/WholeFile.h"

namespace {

// The header's four entries of three words each come before the map path.
const int WORDS_BEFORE_MAP_PATH = 12;

struct FileId {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
};

// stat follows links, so a link gets the identity of the file it leads to. An empty path or a
// failed stat leaves exists false.
FileId idOf(const std::string& path)
{
    FileId id;
    struct stat info;
    if (!path.empty() && stat(path.c_str(), &info) == 0) {
        id.exists = true;
        id.device = info.st_dev;
        id.inode = info.st_ino;
    }
    return id;
}

bool sameFile(const FileId& a, const FileId& b)
{
    // Two missing files both hold device 0 and inode 0; without the exists tests they would count
    // as the same file.
    return a.exists && b.exists && a.device == b.device && a.inode == b.inode;
}

// The path written out in full: its folder resolved (links and "..") and
// its own name kept, so it also works for a file not made yet.
std::string fullPath(const std::string& path)
{
    // A path without a slash lies in the current folder: with /tmp as that folder, "a.txt" becomes
    // "/tmp/a.txt".
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    char cResolved[PATH_MAX];
    if (realpath(folder.c_str(), cResolved) == nullptr) {
        return path;
    }
    return std::string(cResolved) + "/" + name;
}

// The folder walk's callback has no context argument.
FileId walkTarget;
bool walkFound = false;
std::string walkFoundPath;

int visitDataFile(const char* cPath, const struct stat* info, int iKind, struct FTW*)
{
    if (iKind == FTW_F && walkTarget.device == info->st_dev && walkTarget.inode == info->st_ino) {
        walkFound = true;
        walkFoundPath = cPath;
        // A nonzero return ends the walk at the first match.
        return 1;
    }
    return 0;
}

} // namespace

bool recordingWouldReplace(const std::string& recordPath, const std::vector<std::string>& filesRead,
                           const std::vector<std::string>& foldersRead, std::string& which)
{
    FileId target = idOf(recordPath);
    std::string targetPath = fullPath(recordPath);
    for (const std::string& file : filesRead) {
        if (file.empty()) {
            continue;
        }
        if (sameFile(target, idOf(file)) || targetPath == fullPath(file)) {
            which = file;
            return true;
        }
    }
    // A file that does not exist has no inode to look for below the folders.
    if (!target.exists) {
        return false;
    }
    for (const std::string& folder : foldersRead) {
        walkTarget = target;
        walkFound = false;
        nftw(folder.c_str(), visitDataFile, 16, FTW_PHYS);
        if (walkFound) {
            which = walkFoundPath;
            return true;
        }
    }
    return false;
}

bool recordingWouldReplaceKept(const std::string& recordPath, const std::vector<std::string>& kept,
                               std::string& which)
{
    FileId target = idOf(recordPath);
    std::string targetPath = fullPath(recordPath);
    for (const std::string& file : kept) {
        if (file.empty()) {
            continue;
        }
        // The whole-file write may land on another path than the kept one when that is a link, so
        // both paths, and the temporary files beside each, are compared.
        std::string written = fullPath(wholeFileTarget(file));
        bool same = sameFile(target, idOf(file)) || targetPath == fullPath(file) || targetPath == written;
        if (same || wholeFileTemporary(written, targetPath) || wholeFileTemporary(fullPath(file), targetPath)) {
            which = file;
            return true;
        }
    }
    return false;
}

std::string mapPathOfLevel(const std::string& levelPath)
{
    std::string error;
    FILE* stream = openInputFile(levelPath.c_str(), "r", error);
    if (stream == nullptr) {
        return "";
    }
    char cWord[256] = "";
    bool found = true;
    // Thirteen words are read (i from 0 to 12), each over the one before, so the map path is what
    // stays in cWord.
    for (int i = 0; i <= WORDS_BEFORE_MAP_PATH && found; i++) {
        found = fscanf(stream, "%255s", cWord) == 1;
    }
    fclose(stream);
    return found ? cWord : "";
}
