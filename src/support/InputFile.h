// Opening a file the game reads: levels, maps, songs, pictures, recordings.
// Only a regular file is read. A FIFO, a terminal, a device or a folder put
// where a data file belongs is refused by name instead of blocking the game
// (a FIFO without a writer), feeding it without end (/dev/zero) or failing
// halfway through a read (a folder).
#pragma once

#include <cstdio>
#include <string>

// The file at path opened for reading ("r" or "rb"), or none with error
// saying why, the file named: "<path>: not a regular file" or
// "<path>: <system error>". The open never blocks: a FIFO is opened without
// waiting for a writer, then refused.
FILE* openInputFile(const char* path, const char* mode, std::string& error);

// The whole file at path in bytes, if it is a regular file of at most
// limit bytes; false with error naming the file otherwise.
bool readInputFile(const char* path, size_t limit, std::string& bytes, std::string& error);
