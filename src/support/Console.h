// Small console and file helpers. They report problems on standard output.
#pragma once

#include <cstdio>

// Asks for a number from iMin to iMax on the console once. Returns the choice,
// or iMax + 1 for any invalid entry. "exit" ends the program. The streams
// default to the console; tests pass their own.
short selectNumber(int iMin, int iMax, FILE* in = stdin, FILE* out = stdout);

// fopen with a message when the file cannot be opened.
FILE* openFile(const char* cPath, const char* cMode);

// False, with a message, when the pointer is none.
bool checkMemory(const void* pointer);

// One line of any length without its line feed, owned by the caller (free()),
// or none at the end of the stream.
char* readLine(FILE* stream);
