// Reading the tokens of a level file: words and whole numbers, separated by
// any run of white space (spaces, tabs, line ends alike).
#pragma once

#include <cstdio>

// Reads the next word, a run of characters other than white space, into
// cWord, which has room for size characters including the terminator. A
// longer word is still read to its end, so the next read starts at the next
// token; only its first size - 1 characters are kept. False, with cWord
// empty, when the file holds no further word.
bool readWord(FILE* stream, char* cWord, int size);

// Reads the next whole number the way "%d" does: white space skipped, an
// optional sign, then decimal digits up to the first other character, which
// stays in the stream as the start of the next token. False when no digit
// follows; iValue is then left as it was. A number beyond the range of int
// is pinned to the nearest end of that range.
bool readNumber(FILE* stream, int& iValue);

// True for the characters that separate tokens.
bool isTokenSpace(int c);
