/*
 * Collects the remarks of level readers and turns them into printable lines. Each new finding
 * takes the name the report's file field holds at that moment, so a reader sets that field before
 * it reports. Findings store only byte offsets; formatReport sorts them, then reads the named
 * files to turn offsets into lines and columns.
 */
#include "game/level/LevelReport.h"

#include <algorithm>
#include <map>

#include "support/InputFile.h"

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
    if (finding.offset >= 0) {
        lineAndColumn(fileText, finding.offset, line, column);
    }
    return finding.file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": "
           + (finding.error ? "error: " : "warning: ") + finding.text;
}

std::string reportedFileText(const std::string& path)
{
    std::string bytes;
    std::string error;
    if (!readInputFile(path.c_str(), REPORTED_FILE_LIMIT, bytes, error)) {
        bytes.clear();
    }
    return bytes;
}

std::string levelFileTooLarge(long size)
{
    return "the file holds " + std::to_string(size) + " bytes, more than the "
           + std::to_string(LEVEL_FILE_LIMIT / (1024 * 1024)) + " MB a level file may: it is no level";
}

std::vector<std::string> formatReport(const LevelReport& report)
{
    std::map<std::string, int> order;
    order[report.file] = 0;
    for (const LevelFinding& finding : report.findings) {
        // insert leaves an existing key alone, so a file keeps the rank of its first finding: 1
        // for the first other file, then 2.
        order.insert(std::make_pair(finding.file, static_cast<int>(order.size())));
    }
    std::vector<LevelFinding> sorted(report.findings);
    // Findings at the same offset stay in the order they were reported; offset -1 puts whole-file
    // findings first.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&order](const LevelFinding& a, const LevelFinding& b) {
                         int ia = order[a.file];
                         int ib = order[b.file];
                         return ia != ib ? ia < ib : a.offset < b.offset;
                     });
    std::map<std::string, std::string> texts;
    std::vector<std::string> lines;
    for (const LevelFinding& finding : sorted) {
        // A file is read once however many findings name it, even when its text came back empty.
        if (texts.find(finding.file) == texts.end()) {
            texts[finding.file] = reportedFileText(finding.file);
        }
        lines.push_back(formatFinding(finding, texts[finding.file]));
    }
    return lines;
}
