#include "support/WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/XdgFolders.h"

namespace {

WriteStep failingStep = WriteStep::NONE;

std::string folderOf(const std::string& path)
{
    std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string failure(const std::string& what, const std::string& path, int code)
{
    return what + " " + path + ": " + strerror(code);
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

} // namespace

void failWholeFileWritesAt(WriteStep step)
{
    failingStep = step;
}

bool writeWholeFile(const std::string& path, const TempWriter& writer, std::string& error)
{
    std::string folder = folderOf(path);
    if (!makeFolders(folder, error)) {
        return false;
    }
    std::string tempPath = path + ".XXXXXX";
    int fd = mkstemp(&tempPath[0]);
    if (fd < 0) {
        error = failure("cannot write", path, errno);
        return false;
    }
    close(fd);

    bool written = writer(tempPath, error);
    if (written && failingStep == WriteStep::WRITE) {
        cutShort(tempPath);
        error = failure("cannot write", tempPath, ENOSPC);
        written = false;
    }
    if (written && (failingStep == WriteStep::FLUSH || !syncToDisk(tempPath, false))) {
        error = failure("cannot flush", tempPath, failingStep == WriteStep::FLUSH ? EIO : errno);
        written = false;
    }
    if (written && (failingStep == WriteStep::RENAME || rename(tempPath.c_str(), path.c_str()) != 0)) {
        error = failure("cannot replace", path, failingStep == WriteStep::RENAME ? EIO : errno);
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
                writeError = failure("cannot write", tempPath, errno);
                return false;
            }
            bool ok = fwrite(text.data(), 1, text.size(), file) == text.size();
            ok = fclose(file) == 0 && ok;
            if (!ok) {
                writeError = failure("cannot write", tempPath, errno);
            }
            return ok;
        },
        error);
}
