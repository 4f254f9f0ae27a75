// Reading the tokens of a level file: words and whole numbers, separated by
// any run of white space (spaces, tabs, line ends alike).
#pragma once

#include <cstdio>

// What a read saw of its token, for the level checker; the game passes none.
struct TokenFacts {
    long start = -1;      // byte offset of the token's first character (-1: none)
    bool cut = false;     // a word longer than its buffer: only the first size - 1 kept
    bool pinned = false;  // a number beyond the range of int, pinned to its end
    bool glued = false;   // a number followed at once by a character that is not white space
};

// Reads the next word, a run of characters other than white space, into
// cWord, which has room for size characters including the terminator. A
// longer word is still read to its end, so the next read starts at the next
// token; only its first size - 1 characters are kept. False, with cWord
// empty, when the file holds no further word.
bool readWord(FILE* stream, char* cWord, int size, TokenFacts* facts = nullptr);

// Reads the next whole number the way "%d" does: white space skipped, an
// optional sign, then decimal digits up to the first other character, which
// stays in the stream as the start of the next token. False when no digit
// follows; iValue is then left as it was. A number beyond the range of int
// is pinned to the nearest end of that range.
bool readNumber(FILE* stream, int& iValue, TokenFacts* facts = nullptr);

// True for the characters that separate tokens.
bool isTokenSpace(int c);

// Skips white space and returns the offset where the next token starts, or
// -1 at the end of the file.
long nextTokenStart(FILE* stream);
