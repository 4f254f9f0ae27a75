/*
 * Gathers errors and warnings in one list, each stamped with the report's current file and an
 * offset. Offsets become line and column only when a finding is formatted against the file's text.
 */
#include "game/LevelReport.h"

void LevelReport::error(long offset, const std::string& text)
{
    findings.push_back(LevelFinding{file, offset, true, text});
}

void LevelReport::warning(long offset, const std::string& text)
{
    findings.push_back(LevelFinding{file, offset, false, text});
}

int LevelReport::errorCount() const
{
    int iCount = 0;
    for (const LevelFinding& finding : findings) {
        iCount += finding.error ? 1 : 0;
    }
    return iCount;
}

int LevelReport::warningCount() const
{
    return static_cast<int>(findings.size()) - errorCount();
}

void lineAndColumn(const std::string& text, long offset, int& line, int& column)
{
    line = 1;
    column = 1;
    long iEnd = offset < static_cast<long>(text.size()) ? offset : static_cast<long>(text.size());
    for (long i = 0; i < iEnd; i++) {
        if (text[i] == '\n') {
            line++;
            column = 1;
        } else {
            column++;
        }
    }
}

std::string formatFinding(const LevelFinding& finding, const std::string& fileText)
{
    int line = 1;
    int column = 1;
    // A negative offset has no place in the text, so the finding is shown at 1:1.
    if (finding.offset >= 0) {
        lineAndColumn(fileText, finding.offset, line, column);
    }
    return finding.file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": "
           + (finding.error ? "error: " : "warning: ") + finding.text;
}
