// Reading the campaign's list of levels.
#include "game/campaign/Campaign.h"

#include <algorithm>
#include <cstdio>

#include "support/InputFile.h"

namespace {

bool isNameCharacter(char c)
{
    // Plain ASCII ranges, so the locale has no say and the bytes of a UTF-8 accented letter are
    // refused.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '.' || c == '_' || c == '-';
}

bool isBlank(char c)
{
    // '\r' is among them so that a list with CRLF line ends gives the same names as one with LF.
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string trimmed(const std::string& text)
{
    // first and last bound a half-open range: "  a.txt\r" (8 characters) ends with first 2 and
    // last 7, giving "a.txt". A line of blanks ends with first equal to last, giving "".
    size_t first = 0;
    size_t last = text.size();
    while (first < last && isBlank(text[first])) {
        first++;
    }
    while (last > first && isBlank(text[last - 1])) {
        last--;
    }
    return text.substr(first, last - first);
}

// Reads one line (without its end) into line. False at the end of the
// file. A line longer than CAMPAIGN_LINE_MAX is read to its end and marked
// long; a NUL byte marks the file as no text.
bool readLine(FILE* stream, std::string& line, bool& tooLong, bool& nul)
{
    line.clear();
    // Only tooLong starts afresh with each line; nul stays set once a NUL byte is met.
    tooLong = false;
    int c = getc(stream);
    // The end of the file counts only before a line's first character, so a last line without a
    // line end is still returned.
    if (c == EOF) {
        return false;
    }
    while (c != EOF && c != '\n') {
        if (c == '\0') {
            nul = true;
        }
        // The 201st character sets tooLong. The rest is read but not stored, which bounds the
        // memory and leaves the stream at the start of the next line.
        if (static_cast<int>(line.size()) < CAMPAIGN_LINE_MAX) {
            line.push_back(static_cast<char>(c));
        } else {
            tooLong = true;
        }
        c = getc(stream);
    }
    return true;
}

// The UTF-8 byte-order mark some editors put at the start of a text file.
const char* const BYTE_ORDER_MARK = "\xEF\xBB\xBF";

bool readList(FILE* stream, const std::string& path, Campaign& campaign, std::string& error)
{
    std::string line;
    bool tooLong = false;
    bool nul = false;
    int lineNumber = 0;
    while (readLine(stream, line, tooLong, nul)) {
        lineNumber++;
        // Dropped before trimming, since these bytes are neither blanks nor name characters and
        // would make the first name a fault. A line shorter than three bytes simply compares
        // unequal.
        if (lineNumber == 1 && line.compare(0, 3, BYTE_ORDER_MARK) == 0) {
            line.erase(0, 3);
        }
        std::string where = path + ":" + std::to_string(lineNumber) + ": ";
        if (nul) {
            error = where + "not a text file";
            return false;
        }
        if (tooLong) {
            error = where + "line longer than " + std::to_string(CAMPAIGN_LINE_MAX) + " characters";
            return false;
        }
        std::string name = trimmed(line);
        // '#' starts a comment only at the front: "a.txt # note" is taken as a name and refused
        // for its spaces. Comment lines have already passed the NUL and length checks above.
        if (name.empty() || name[0] == '#') {
            continue;
        }
        std::string fault = levelNameFault(name);
        if (!fault.empty()) {
            error = where + fault + ": " + name;
            return false;
        }
        // Names stay unique, so campaignIndexOf has one answer for each. The comparison is exact:
        // names that differ in case are two levels.
        if (campaignIndexOf(campaign, name) >= 0) {
            error = where + "level named twice: " + name;
            return false;
        }
        // Tested before the push: the 100th level is taken, the 101st refused.
        if (static_cast<int>(campaign.levels.size()) >= CAMPAIGN_LEVEL_MAX) {
            error = where + "more than " + std::to_string(CAMPAIGN_LEVEL_MAX) + " levels";
            return false;
        }
        // The two vectors grow together, so lines[i] is the line that named levels[i]. Numbers
        // start at 1 and count skipped lines too.
        campaign.levels.push_back(name);
        campaign.lines.push_back(lineNumber);
    }
    // A list of nothing but comments and blank lines fails, so success means at least one level.
    if (campaign.levels.empty()) {
        error = path + ": names no level";
        return false;
    }
    return true;
}

} // namespace

// Returns the first fault found. The path and ".." tests come before the character test so that
// they give their own message. An empty name yields "" here, so callers test for that themselves.
std::string levelNameFault(const std::string& name)
{
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) {
        return "a level is named by its file name alone, not a path";
    }
    if (name.find("..") != std::string::npos) {
        return "\"..\" has no place in a level's name";
    }
    if (static_cast<int>(name.size()) > CAMPAIGN_NAME_MAX) {
        return "a level's name is at most " + std::to_string(CAMPAIGN_NAME_MAX) + " characters";
    }
    for (char c : name) {
        if (!isNameCharacter(c)) {
            return "a level's name holds only letters, digits, '.', '_' and '-'";
        }
    }
    // A lone dot passes the tests above, yet as a path it would mean the folder itself.
    if (name == ".") {
        return "\".\" names no level";
    }
    return "";
}

bool loadCampaign(const std::string& path, Campaign& campaign, std::string& error)
{
    campaign.levels.clear();
    campaign.lines.clear();
    error.clear();
    // Opened as every data file is: a FIFO or a device is refused, never
    // waited on.
    std::string why;
    FILE* stream = openInputFile(path.c_str(), "r", why);
    if (stream == nullptr) {
        error = path + ": cannot be opened as a file";
        return false;
    }
    // Stays -1 when the seek fails, which passes the size test below, so the list is still read.
    long size = -1;
    if (fseek(stream, 0, SEEK_END) == 0) {
        size = ftell(stream);
        // The seek left the stream at its end; reading has to start from the front again.
        rewind(stream);
    }
    bool read = false;
    if (size > CAMPAIGN_FILE_MAX) {
        error = path + ": " + std::to_string(size) + " bytes, more than a list of levels holds (at most "
                + std::to_string(CAMPAIGN_FILE_MAX) + ")";
    } else {
        read = readList(stream, path, campaign, error);
    }
    fclose(stream);
    // readList may fail after storing some names; they are removed so a caller cannot play half a
    // list.
    if (!read) {
        campaign.levels.clear();
        campaign.lines.clear();
    }
    return read;
}

bool campaignLevelsPresent(const Campaign& campaign, const std::string& path, const std::string& folder,
                           std::string& error)
{
    for (size_t i = 0; i < campaign.levels.size(); i++) {
        std::string why;
        // Opening is the whole test; the level's contents are not looked at here. The name is
        // joined to folder as it is.
        FILE* level = openInputFile((folder + campaign.levels[i]).c_str(), "r", why);
        if (level == nullptr) {
            int line = i < campaign.lines.size() ? campaign.lines[i] : 0;
            error = path + ":" + std::to_string(line) + ": the level " + campaign.levels[i]
                    + " cannot be read: " + why;
            return false;
        }
        fclose(level);
    }
    return true;
}

int campaignIndexOf(const Campaign& campaign, const std::string& levelFile)
{
    auto found = std::find(campaign.levels.begin(), campaign.levels.end(), levelFile);
    return found == campaign.levels.end() ? -1 : static_cast<int>(found - campaign.levels.begin());
}
