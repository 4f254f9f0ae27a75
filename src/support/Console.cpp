/*
 * Helpers for prompts, file opening, pointer checks and reading lines. selectNumber() asks once
 * and leaves repeating to its caller, who recognises a bad entry by the result iMax + 1. Failures
 * of the others come back as NULL or false, so callers must test the result.
 */
#include "support/Console.h"

#include <cstdlib>
#include <cstring>

short selectNumber(int iMin, int iMax, FILE* in, FILE* out)
{
    char cBuffer[80];
    fprintf(out, "Select a number <%d to %d>: ", iMin, iMax);
    fflush(out);
    if (fgets(cBuffer, sizeof cBuffer, in) == NULL) {
        // No console left to answer: the same as typing "exit", rather than
        // letting a caller that asks again spin on a closed input forever.
        exit(0);
    }
    if (strcmp(cBuffer, "exit\n") == 0) {
        exit(0);
    }
    short iValue = static_cast<short>(atoi(cBuffer));
    // atoi() gives 0 for text that is no number, so 0 cannot also be a valid choice.
    if (iMin == 0) {
        fprintf(out, "Error to programmer:  iMin cannot equal zero\n");
        return static_cast<short>(iMax + 1);
    }
    if (iMin <= iValue && iValue <= iMax) {
        return iValue;
    }
    if (iValue == 0) {
        fprintf(out, "\n\nError:  Typed a character.\n");
    } else {
        fprintf(out, "\n\nError:  Typed a value that is out of range of menu choice.\n");
    }
    fprintf(out, "Invalid selection:  Type integer value <%d to %d>\n", iMin, iMax);
    return static_cast<short>(iMax + 1);
}

FILE* openFile(const char* cPath, const char* cMode)
{
    FILE* stream = fopen(cPath, cMode);
    if (stream == NULL) {
        printf("ERROR:  Failure in accessing file.\n");
    }
    return stream;
}

bool checkMemory(const void* pointer)
{
    if (pointer == NULL) {
        printf("ERROR:  Failure in memory access.\n");
        return false;
    }
    return true;
}

char* readLine(FILE* stream)
{
    int iChar = fgetc(stream);
    char* cData = static_cast<char*>(malloc(20));
    if (cData == NULL) {
        return NULL;
    }
    cData[0] = '\0';
    size_t iCount = 0;
    while (iChar != '\n' && iChar != EOF) {
        // Grows at 0, 15, 30 and so on. At 15 the block becomes 31 bytes: characters 15 to 29,
        // then the '\0' at 30.
        if (iCount % 15 == 0) {
            char* cGrown = static_cast<char*>(realloc(cData, iCount + 16));
            if (cGrown == NULL) {
                free(cData);
                return NULL;
            }
            cData = cGrown;
        }
        cData[iCount++] = static_cast<char>(iChar);
        iChar = fgetc(stream);
    }
    cData[iCount] = '\0';
    // Only an end of stream with nothing read gives NULL; an empty line gives "", and a last line
    // without a line feed is still returned.
    if (iChar == EOF && iCount == 0) {
        free(cData);
        return NULL;
    }
    return cData;
}
