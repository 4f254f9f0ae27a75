/*
 * Decides whether bytes may go to the configuration parser, and prepares rejected text for
 * messages. configTextPlain() walks the text one UTF-8 sequence at a time, tracking the line
 * number and where the line started, and stops at the first problem. Only text that passes this
 * walk is searched for entries without a name. Both the check and printableExcerpt() rely on
 * sequenceAt(), where a length of 0 means malformed bytes.
 */
#include "support/ConfigText.h"

#include <cstdio>

namespace {

const unsigned int C1_FIRST = 0x80;
const unsigned int C1_LAST = 0x9F;
const unsigned int DELETE = 0x7F;

// The length of the UTF-8 sequence at bytes[at] and its code point, or 0
// when the bytes there are no well-formed sequence (no overlong forms, no
// surrogates, nothing above U+10FFFF).
size_t sequenceAt(const std::string& bytes, size_t at, unsigned int& code)
{
    unsigned char lead = static_cast<unsigned char>(bytes[at]);
    // 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only start overlong forms, so
    // none of them is a lead.
    size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                    : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || at + length > bytes.size()) {
        return 0;
    }
    // Keeps the lead's payload bits; each later byte adds six. For C3 A9: 0xC3 & 0x1F is 3, and 3
    // << 6 | 0x29 gives 0xE9.
    code = length == 1 ? lead : length == 2 ? lead & 0x1Fu : length == 3 ? lead & 0x0Fu : lead & 0x07u;
    for (size_t i = 1; i < length; i++) {
        unsigned char next = static_cast<unsigned char>(bytes[at + i]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (next & 0x3Fu);
    }
    // Indexed by length. E0 80 80 decodes to 0, below the 0x800 that three bytes must reach, so it
    // is refused as overlong.
    const unsigned int smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

bool controlCharacter(unsigned int code)
{
    return code < 0x20 || code == DELETE || (code >= C1_FIRST && code <= C1_LAST);
}

std::string onLine(const char* what, int line)
{
    return std::string(what) + " on line " + std::to_string(line);
}

// The first line whose entry has no name ("= 5", "==\\"): the parser drops
// it without a word, so it is named instead. Lines end as configTextPlain
// counts them.
bool namelessEntry(const std::string& bytes, std::string& problem)
{
    int line = 1;
    for (size_t at = 0; at < bytes.size();) {
        size_t end = bytes.find_first_of("\r\n", at);
        end = end == std::string::npos ? bytes.size() : end;
        size_t first = bytes.find_first_not_of(" \t", at);
        // On a blank line first is the line end itself, or npos at the end of the text, so neither
        // counts as an entry.
        if (first < end && bytes[first] == '=') {
            problem = onLine("an entry with no name", line) + " ('" + printableExcerpt(bytes.substr(first, end - first), 40)
                      + "')";
            return true;
        }
        at = end + (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n' ? 2 : 1);
        line++;
    }
    return false;
}

} // namespace

bool configTextPlain(const std::string& bytes, std::string& problem)
{
    int line = 1;
    size_t lineStart = 0;
    for (size_t at = 0; at < bytes.size();) {
        unsigned int code = 0;
        size_t length = sequenceAt(bytes, at, code);
        if (length == 0) {
            problem = onLine("not UTF-8 text", line);
            return false;
        }
        bool lineEnd = code == '\n' || code == '\r';
        if (controlCharacter(code) && code != '\t' && !lineEnd) {
            problem = onLine("a control character", line);
            return false;
        }
        at += length;
        if (lineEnd) {
            // In "\r\n" the '\r' adds nothing and the '\n' adds one, so the pair counts as one
            // line end; a lone '\r' adds one itself.
            line += code == '\n' || at >= bytes.size() || bytes[at] != '\n' ? 1 : 0;
            lineStart = at;
            // A line end that closes the text starts no further line: 256 lines with a final '\n'
            // leave line at 257 but still pass.
            if (line > CONFIG_LINE_COUNT_LIMIT && at < bytes.size()) {
                problem = "far too many lines (more than " + std::to_string(CONFIG_LINE_COUNT_LIMIT) + ")";
                return false;
            }
        } else if (at - lineStart > CONFIG_LINE_LIMIT) {
            // at is already past the character, so a line of 1024 bytes passes and one of 1025
            // does not; line ends are not counted.
            problem = onLine("a line far too long", line);
            return false;
        }
    }
    return !namelessEntry(bytes, problem);
}

std::string printableExcerpt(const std::string& text, size_t limit)
{
    std::string shown;
    size_t characters = 0;
    for (size_t at = 0; at < text.size(); characters++) {
        // Tested only while text remains, so a text of exactly limit characters gets no "...".
        if (characters == limit) {
            return shown + "...";
        }
        unsigned int code = 0;
        size_t length = sequenceAt(text, at, code);
        if (length == 0 || controlCharacter(code)) {
            char cEscaped[8];
            // Escapes one byte and goes on at the next. U+0085, stored as C2 85, comes out as
            // \xC2\x85 and counts as two characters.
            snprintf(cEscaped, sizeof cEscaped, "\\x%02X", static_cast<unsigned char>(text[at]));
            shown += text[at] == '\t' ? std::string("\\t") : std::string(cEscaped);
            at += 1;
            continue;
        }
        shown.append(text, at, length);
        at += length;
    }
    return shown;
}
