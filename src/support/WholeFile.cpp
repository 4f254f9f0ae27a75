#include "support/WholeFile.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/XdgFolders.h"

namespace {

WriteStep failingStep = WriteStep::NONE;

// What mkstemp puts after the file's name, and how long a temporary file
// must have lain untouched before a later write takes it for a kill's
// leftover (a write in progress touches its own file within this).
const char* const TEMP_SUFFIX = ".XXXXXX";
const size_t TEMP_SUFFIX_LENGTH = 7;
const int LEFTOVER_AGE_SECONDS = 10;
// Links followed to the file written at most (as the system's own limit).
const int MOST_LINKS = 40;

std::string folderOf(const std::string& path)
{
    std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Leaves the temporary file half written, as a write cut short does.
void cutShort(const std::string& tempPath)
{
    struct stat info;
    if (stat(tempPath.c_str(), &info) == 0 && truncate(tempPath.c_str(), info.st_size / 2) != 0) {
        // The write fails either way.
    }
}

// The file's contents (and its folder's entry for it) on the disk.
bool syncToDisk(const std::string& path, bool folder)
{
    int fd = open(path.c_str(), (folder ? O_DIRECTORY : 0) | O_RDONLY);
    if (fd < 0) {
        return false;
    }
    int synced = fsync(fd);
    int code = errno;
    close(fd);
    errno = code;
    return synced == 0;
}

bool leftoverName(const std::string& entry, const std::string& name)
{
    if (entry.size() != name.size() + TEMP_SUFFIX_LENGTH || entry.compare(0, name.size(), name) != 0
        || entry[name.size()] != '.') {
        return false;
    }
    for (size_t i = name.size() + 1; i < entry.size(); i++) {
        if (!isalnum(static_cast<unsigned char>(entry[i]))) {
            return false;
        }
    }
    return true;
}

// A kill between the temporary file's making and its rename leaves it
// behind; the next write of the same file clears such files of the
// player's own that nobody has touched for a while.
void clearLeftovers(const std::string& target)
{
    std::string folder = folderOf(target);
    std::string name = nameOf(target);
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr) {
        return;
    }
    time_t now = time(nullptr);
    for (struct dirent* entry = readdir(listing); entry != nullptr; entry = readdir(listing)) {
        struct stat info;
        std::string path = folder + "/" + entry->d_name;
        if (leftoverName(entry->d_name, name) && lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)
            && info.st_uid == geteuid() && now - info.st_mtime >= LEFTOVER_AGE_SECONDS) {
            unlink(path.c_str());
        }
    }
    closedir(listing);
}

} // namespace

std::string plainReason(int code)
{
    std::string reason = strerror(code);
    if (!reason.empty()) {
        reason[0] = static_cast<char>(tolower(static_cast<unsigned char>(reason[0])));
    }
    return reason;
}

std::string wholeFileTarget(const std::string& path)
{
    std::string target = path;
    for (int i = 0; i < MOST_LINKS; i++) {
        struct stat info;
        if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return target;
        }
        char cLink[PATH_MAX];
        ssize_t length = readlink(target.c_str(), cLink, sizeof cLink - 1);
        if (length <= 0) {
            return target;
        }
        std::string link(cLink, static_cast<size_t>(length));
        target = link[0] == '/' ? link : folderOf(target) + "/" + link;
    }
    return target;
}

bool wholeFileTemporary(const std::string& target, const std::string& candidate)
{
    return folderOf(candidate) == folderOf(target) && leftoverName(nameOf(candidate), nameOf(target));
}

void failWholeFileWritesAt(WriteStep step)
{
    failingStep = step;
}

bool writeWholeFile(const std::string& path, const TempWriter& writer, std::string& error)
{
    // A link stays where the player put it: the file it leads to is
    // replaced, by a temporary file beside that one.
    std::string target = wholeFileTarget(path);
    std::string folder = folderOf(target);
    std::string folderError;
    if (!makeFolders(folder, folderError)) {
        error = "cannot make its folder: " + plainReason(errno);
        return false;
    }
    clearLeftovers(target);
    std::string tempPath = target + TEMP_SUFFIX;
    int fd = mkstemp(&tempPath[0]);
    if (fd < 0) {
        error = plainReason(errno);
        return false;
    }
    close(fd);

    bool written = writer(tempPath, error);
    if (written && failingStep == WriteStep::WRITE) {
        cutShort(tempPath);
        error = plainReason(ENOSPC);
        written = false;
    }
    if (written && (failingStep == WriteStep::FLUSH || !syncToDisk(tempPath, false))) {
        error = plainReason(failingStep == WriteStep::FLUSH ? EIO : errno);
        written = false;
    }
    if (written && (failingStep == WriteStep::RENAME || rename(tempPath.c_str(), target.c_str()) != 0)) {
        error = plainReason(failingStep == WriteStep::RENAME ? EIO : errno);
        written = false;
    }
    if (!written) {
        unlink(tempPath.c_str());
        return false;
    }
    // The rename itself lasts once the folder is on the disk too.
    syncToDisk(folder, true);
    return true;
}

bool writeWholeFile(const std::string& path, const std::string& text, std::string& error)
{
    return writeWholeFile(
        path,
        [&text](const std::string& tempPath, std::string& writeError) {
            FILE* file = fopen(tempPath.c_str(), "w");
            if (file == nullptr) {
                writeError = plainReason(errno);
                return false;
            }
            bool ok = fwrite(text.data(), 1, text.size(), file) == text.size();
            int code = errno;
            ok = fclose(file) == 0 && ok;
            if (!ok) {
                writeError = plainReason(errno != 0 ? errno : code);
            }
            return ok;
        },
        error);
}
