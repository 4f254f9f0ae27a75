/*
 * Reads words and whole numbers from a stream one character at a time. Both readers skip leading
 * white space, consume their token and push back the character that ended it, so calls can follow
 * one another in any mix. When facts are asked for, each read resets them before noting anything.
 */
#include "game/level/LevelTokens.h"

#include <climits>

namespace {

// The first character that is not white space, or EOF.
int skipSpace(FILE* stream)
{
    int c = fgetc(stream);
    while (c != EOF && isTokenSpace(c)) {
        c = fgetc(stream);
    }
    return c;
}

bool isDigit(int c)
{
    return c >= '0' && c <= '9';
}

// The offset of the character just read.
long offsetOfLast(FILE* stream, TokenFacts* facts)
{
    // ftell already stands one past the character, hence the - 1.
    return facts != nullptr ? ftell(stream) - 1 : -1;
}

} // namespace

bool isTokenSpace(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

long nextTokenStart(FILE* stream)
{
    int c = skipSpace(stream);
    if (c == EOF) {
        return -1;
    }
    ungetc(c, stream);
    return ftell(stream);
}

bool readWord(FILE* stream, char* cWord, int size, TokenFacts* facts)
{
    int iLength = 0;
    int c = skipSpace(stream);
    bool found = (c != EOF);
    if (facts != nullptr) {
        *facts = TokenFacts();
        facts->start = found ? offsetOfLast(stream, facts) : -1;
    }
    while (c != EOF && !isTokenSpace(c)) {
        // One place stays free for the terminator, so size must be at least 1: with size 4,
        // "snowy" is kept as "sno" and marked cut.
        if (iLength < size - 1) {
            cWord[iLength] = static_cast<char>(c);
            iLength++;
        } else if (facts != nullptr) {
            facts->cut = true;
        }
        c = fgetc(stream);
    }
    if (c != EOF) {
        ungetc(c, stream);
    }
    cWord[iLength] = '\0';
    return found;
}

bool readNumber(FILE* stream, int& iValue, TokenFacts* facts)
{
    int c = skipSpace(stream);
    if (facts != nullptr) {
        *facts = TokenFacts();
        facts->start = c != EOF ? offsetOfLast(stream, facts) : -1;
    }
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = (c == '-');
        c = fgetc(stream);
    }
    // A sign already read is not put back: after "-x" the read fails and the stream stands at x.
    if (!isDigit(c)) {
        if (c != EOF) {
            ungetc(c, stream);
        }
        return false;
    }
    // The magnitude stops growing once it is past every int, so that a long
    // run of digits cannot overflow it.
    long long iMagnitude = 0;
    // One past INT_MAX is the magnitude of INT_MIN: with a 32-bit int, -2147483648 is read exactly
    // and not marked pinned, while 2147483648 is pinned to INT_MAX.
    const long long iLimit = static_cast<long long>(INT_MAX) + 1;
    while (isDigit(c)) {
        if (iMagnitude < iLimit) {
            iMagnitude = iMagnitude * 10 + (c - '0');
        }
        c = fgetc(stream);
    }
    if (c != EOF) {
        ungetc(c, stream);
    }
    if (facts != nullptr) {
        facts->glued = c != EOF && !isTokenSpace(c);
        facts->pinned = negative ? iMagnitude > iLimit : iMagnitude > INT_MAX;
    }
    if (negative) {
        iValue = iMagnitude >= iLimit ? INT_MIN : static_cast<int>(-iMagnitude);
    } else {
        iValue = iMagnitude >= INT_MAX ? INT_MAX : static_cast<int>(iMagnitude);
    }
    return true;
}
