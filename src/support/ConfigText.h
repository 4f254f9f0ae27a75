// The bytes of one of the game's own files (the settings, the save),
// checked before the library's configuration parser sees them. That parser
// reads any byte sequence as UTF-8 and never returns on some that are not
// (six bytes from 0xFD on hang it), so only plain text goes to it: valid
// UTF-8 with no control characters but tabs and line ends, no line longer
// than CONFIG_LINE_LIMIT bytes, and at most CONFIG_LINE_COUNT_LIMIT lines
// (the parser's lookups take time that grows with the square of the
// entries: 64 KiB of one-letter sections kept the game for seconds).
#pragma once

#include <cstddef>
#include <string>

const size_t CONFIG_LINE_LIMIT = 1024;
const int CONFIG_LINE_COUNT_LIMIT = 256;

// How much of a file's path a message shows at most.
const size_t PATH_SHOWN = 300;

// True for bytes the parser may read; otherwise false, with problem saying
// what is wrong and on which line ("not UTF-8 text on line 3"). An entry
// with no name ("==\\"), which the parser would drop unseen, is refused too.
bool configTextPlain(const std::string& bytes, std::string& problem);

// The text made safe to print in a one-line message: control characters and
// bytes that are no UTF-8 as \xNN (a tab as \t), and cut to limit
// characters with "..." when longer.
std::string printableExcerpt(const std::string& text, size_t limit);
