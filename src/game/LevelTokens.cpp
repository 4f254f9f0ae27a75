/*
 * Splits a stream into words and numbers, one character at a time. Each reader skips leading white
 * space and pushes back the character that ended its token, so calls can follow one another in any
 * mix.
 */
#include "game/LevelTokens.h"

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

} // namespace

bool isTokenSpace(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool readWord(FILE* stream, char* cWord, int size)
{
    int iLength = 0;
    int c = skipSpace(stream);
    bool found = (c != EOF);
    while (c != EOF && !isTokenSpace(c)) {
        // The last place is kept for the terminator; surplus characters are read but dropped.
        if (iLength < size - 1) {
            cWord[iLength] = static_cast<char>(c);
            iLength++;
        }
        c = fgetc(stream);
    }
    if (c != EOF) {
        ungetc(c, stream);
    }
    cWord[iLength] = '\0';
    return found;
}

bool readNumber(FILE* stream, int& iValue)
{
    int c = skipSpace(stream);
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = (c == '-');
        c = fgetc(stream);
    }
    // A sign already read is not put back: for "-x" the read fails and only "x" remains in the
    // stream.
    if (!isDigit(c)) {
        if (c != EOF) {
            ungetc(c, stream);
        }
        return false;
    }
    // The magnitude stops growing once it is past every int, so that a long
    // run of digits cannot overflow it.
    long long iMagnitude = 0;
    // One past INT_MAX is also the magnitude of INT_MIN. Growth stops there, so the largest value
    // reached is 2147483647 * 10 + 9, well within long long.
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
    if (negative) {
        iValue = iMagnitude >= iLimit ? INT_MIN : static_cast<int>(-iMagnitude);
    } else {
        iValue = iMagnitude >= INT_MAX ? INT_MAX : static_cast<int>(iMagnitude);
    }
    return true;
}
