/*
 * Opens regular files only and reads one whole into memory, up to a size limit. readInputFile
 * takes its stream from openInputFile, which checks the descriptor before wrapping it. Failure
 * gives a null stream or false with the reason in error, which success leaves untouched.
 */
#include "support/InputFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// iError is errno copied at the call, before building the string or closing the descriptor can
// change it.
std::string systemError(const char* path, int iError)
{
    return std::string(path) + ": " + strerror(iError);
}

} // namespace

FILE* openInputFile(const char* path, const char* mode, std::string& error)
{
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a
    // writer. The flag is cleared once the file is known to be regular.
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = systemError(path, errno);
        return nullptr;
    }
    // Asks the descriptor, not the path, so the file checked is the one opened.
    struct stat info;
    if (fstat(fd, &info) != 0) {
        error = systemError(path, errno);
        close(fd);
        return nullptr;
    }
    if (!S_ISREG(info.st_mode)) {
        error = std::string(path) + ": not a regular file";
        close(fd);
        return nullptr;
    }
    int iFlags = fcntl(fd, F_GETFL);
    if (iFlags < 0 || fcntl(fd, F_SETFL, iFlags & ~O_NONBLOCK) != 0) {
        error = systemError(path, errno);
        close(fd);
        return nullptr;
    }
    FILE* stream = fdopen(fd, mode);
    // Only a successful fdopen hands the descriptor over to the stream.
    if (stream == nullptr) {
        error = systemError(path, errno);
        close(fd);
    }
    return stream;
}

bool readInputFile(const char* path, size_t limit, std::string& bytes, std::string& error)
{
    bytes.clear();
    FILE* stream = openInputFile(path, "rb", error);
    if (stream == nullptr) {
        return false;
    }
    char cChunk[4096];
    size_t iRead = 0;
    bool tooLong = false;
    while ((iRead = fread(cChunk, 1, sizeof cChunk, stream)) > 0) {
        // With limit 5000, chunks of 4096 and 904 bytes pass; 905 would make 5001 and stop.
        if (bytes.size() + iRead > limit) {
            tooLong = true;
            break;
        }
        bytes.append(cChunk, iRead);
    }
    // fread returns 0 at the end and on an error alike; ferror must be asked before fclose. On
    // failure bytes keeps the chunks already read.
    bool failed = ferror(stream) != 0;
    fclose(stream);
    if (tooLong) {
        error = std::string(path) + ": larger than " + std::to_string(limit) + " bytes";
        return false;
    }
    if (failed) {
        error = std::string(path) + ": read error";
        return false;
    }
    return true;
}
