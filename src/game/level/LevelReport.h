// Where the level readers say what they cut, mend or skip. The game reads
// without one (every reader takes a null report); the level checker passes
// one and prints what it collects as file:line:column lines.
#pragma once

#include <string>
#include <vector>

struct LevelFinding {
    std::string file;  // the file the finding is about
    long offset;       // byte offset of the token or cell it points at; -1: the file as a whole
    bool error;        // false: a warning (loads, but surely is not meant)
    std::string text;
};

class LevelReport {
public:
    std::string file;  // the file being read now; new findings name it
    std::vector<LevelFinding> findings;

    void error(long offset, const std::string& text);
    void warning(long offset, const std::string& text);
    int errorCount() const;
};

// Line and column (both from 1) of a byte offset in a text; a column counts
// bytes, a tab as one.
void lineAndColumn(const std::string& text, long offset, int& line, int& column);

// "file:line:column: error: text" (or "warning:"); a finding about a whole
// file is "file:1:1: ...". fileText holds the bytes of the finding's file.
std::string formatFinding(const LevelFinding& finding, const std::string& fileText);

// The bytes of a file a finding names, to place the finding in: empty when
// the file is no regular file or is larger than REPORTED_FILE_LIMIT (its
// findings then point at line 1).
const size_t REPORTED_FILE_LIMIT = 16 * 1024 * 1024;
std::string reportedFileText(const std::string& path);

// The largest level file the game and the checker read; every finding in
// one can be placed. A larger file is refused by its size alone, with the
// text levelFileTooLarge gives.
const long LEVEL_FILE_LIMIT = static_cast<long>(REPORTED_FILE_LIMIT);
std::string levelFileTooLarge(long size);

// Every finding of a report as a line: the report's own file first, then
// the other files in the order they were met, within a file by place.
std::vector<std::string> formatReport(const LevelReport& report);
