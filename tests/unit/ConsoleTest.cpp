// The console prompt, the guarded file open, the memory test and the line
// reader, on real streams.
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "support/Console.h"

namespace {

// A stream holding the given text, read from its start.
FILE* streamWith(const std::string& text)
{
    // A real file open for both writing and reading, which the system removes once it is closed.
    FILE* stream = tmpfile();
    fwrite(text.data(), 1, text.size(), stream);
    // Beyond going back to the start, a reposition is required between writing to a stream and
    // reading from it.
    rewind(stream);
    return stream;
}

std::string contentsOf(FILE* stream)
{
    fflush(stream);
    rewind(stream);
    std::string text;
    // An int, so that EOF stays distinct from a byte of value 255.
    int c;
    while ((c = fgetc(stream)) != EOF) {
        text += static_cast<char>(c);
    }
    return text;
}

struct Answer {
    short choice;
    std::string printed;
};

// selectNumber(iMin, iMax) answered with the given input.
Answer ask(int iMin, int iMax, const std::string& input)
{
    FILE* in = streamWith(input);
    FILE* out = tmpfile();
    short choice = selectNumber(iMin, iMax, in, out);
    // The text has to be copied out before out is closed, because the temporary file vanishes with
    // it.
    Answer answer{choice, contentsOf(out)};
    fclose(in);
    fclose(out);
    return answer;
}

// One of these two reasons stands between the prompt and the "Invalid selection" line when an
// answer is refused.
const char* const OUT_OF_RANGE = "\n\nError:  Typed a value that is out of range of menu choice.\n";
const char* const TYPED_CHARACTER = "\n\nError:  Typed a character.\n";

} // namespace

TEST(SelectNumber, AnswersAndTheirTexts)
{
    struct Case {
        int iMin, iMax;
        const char* input;
        short choice;
        std::string printed;
    };
    const std::string prompt13 = "Select a number <1 to 3>: ";
    const std::string invalid13 = "Invalid selection:  Type integer value <1 to 3>\n";
    // A refused answer comes back as iMax + 1, here 4. A typed 0 is treated just like a letter,
    // with the same text, which is why a range starting at 0 is turned down whatever is typed, and
    // why "x" counts as the valid choice 0 in <-2 to 2>. A last line without a line feed is still
    // accepted.
    const Case cases[] = {
        {1, 3, "2\n", 2, prompt13},
        {1, 3, "1\n", 1, prompt13},
        {1, 3, "3", 3, prompt13},
        {1, 3, "4\n", 4, prompt13 + OUT_OF_RANGE + invalid13},
        {1, 3, "-7\n", 4, prompt13 + OUT_OF_RANGE + invalid13},
        {1, 3, "q\n", 4, prompt13 + TYPED_CHARACTER + invalid13},
        {1, 3, "0\n", 4, prompt13 + TYPED_CHARACTER + invalid13},
        {1, 3, "\n", 4, prompt13 + TYPED_CHARACTER + invalid13},
        // Only the word and its line feed end the program.
        {1, 3, "exit \n", 4, prompt13 + TYPED_CHARACTER + invalid13},
        {1, 3, "EXIT\n", 4, prompt13 + TYPED_CHARACTER + invalid13},
        {1, 3, "  2 apples\n", 2, prompt13},
        // The value keeps its low 16 bits: 65538 is 2.
        {1, 3, "65538\n", 2, prompt13},
        // A negative smallest choice takes a letter as 0.
        {-2, 2, "x\n", 0, "Select a number <-2 to 2>: "},
        {-2, 2, "-2\n", -2, "Select a number <-2 to 2>: "},
        {0, 3, "2\n", 4, "Select a number <0 to 3>: Error to programmer:  iMin cannot equal zero\n"},
        {0, 3, "x\n", 4, "Select a number <0 to 3>: Error to programmer:  iMin cannot equal zero\n"},
    };
    for (const Case& c : cases) {
        Answer answer = ask(c.iMin, c.iMax, c.input);
        EXPECT_EQ(answer.choice, c.choice) << "input \"" << c.input << "\"";
        EXPECT_EQ(answer.printed, c.printed) << "input \"" << c.input << "\"";
    }
}

TEST(SelectNumber, ALongLineIsReadIn79CharacterPieces)
{
    // 79 characters fill one read; the rest of the line waits for the next.
    std::string input = std::string(78, ' ') + "1" + "2\n";
    FILE* in = streamWith(input);
    FILE* out = tmpfile();
    EXPECT_EQ(selectNumber(1, 3, in, out), 1);
    // Reads the "2" left in the stream. Had the first call thrown away the rest of its line, this
    // one would meet the end of input and end the program.
    EXPECT_EQ(selectNumber(1, 3, in, out), 2);
    fclose(in);
    fclose(out);
}

TEST(SelectNumberDeathTest, ExitEndsTheProgramWithStatusZero)
{
    // EXPECT_EXIT runs the statement in a child process, so the exit does not stop the tests. The
    // empty pattern accepts any error output.
    EXPECT_EXIT(ask(1, 3, "exit\n"), ::testing::ExitedWithCode(0), "");
    // Even when iMin is 0 the word is tested first.
    EXPECT_EXIT(ask(0, 3, "exit\n"), ::testing::ExitedWithCode(0), "");
}

// With no line left to read there is nobody to answer: the program ends as
// if "exit" had been typed.
TEST(SelectNumberDeathTest, EndOfInputEndsTheProgramWithStatusZero)
{
    EXPECT_EXIT(ask(1, 3, ""), ::testing::ExitedWithCode(0), "");
    // The same ending on a pipe: with its only write end closed and nothing written, the first
    // read finds the end of input. The abort after selectNumber turns a normal return into death
    // by signal, which cannot be mistaken for status 0.
    EXPECT_EXIT(
        {
            int pipeEnds[2];
            if (pipe(pipeEnds) != 0) {
                abort();
            }
            close(pipeEnds[1]);
            FILE* in = fdopen(pipeEnds[0], "r");
            selectNumber(1, 3, in, stdout);
            abort();
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(SelectNumber, ReadsFromAPipe)
{
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    ASSERT_EQ(write(pipeEnds[1], "3\n9\n", 4), 4);
    // Both lines are already in the pipe, so the reader can still take them after the write end is
    // closed.
    close(pipeEnds[1]);
    FILE* in = fdopen(pipeEnds[0], "r");
    FILE* out = tmpfile();
    EXPECT_EQ(selectNumber(1, 3, in, out), 3);
    // The second call gets "9", which is out of range, so it returns 3 + 1.
    EXPECT_EQ(selectNumber(1, 3, in, out), 4);
    fclose(in);
    fclose(out);
}

TEST(OpenFile, OpensOrSaysItCouldNot)
{
    ::testing::internal::CaptureStdout();
    FILE* missing = openFile("/nonexistent/holly/level.txt", "r");
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(out, "ERROR:  Failure in accessing file.\n");

    ::testing::internal::CaptureStdout();
    FILE* found = openFile("/dev/null", "r");
    // The capture is ended before the assertion below, which may leave the test early; otherwise
    // standard output would stay redirected.
    out = ::testing::internal::GetCapturedStdout();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(out, "");
    fclose(found);
}

TEST(CheckMemory, FalseWithAMessageOnlyForNone)
{
    int value = 0;
    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(checkMemory(&value));
    EXPECT_FALSE(checkMemory(nullptr));
    // One capture covers both calls, so a single message shows that the valid pointer printed
    // nothing.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "ERROR:  Failure in memory access.\n");
}

TEST(ReadLine, LinesOfEveryLength)
{
    const std::string forty = "0123456789abcdefghijklmnopqrstuvwxyzABCD";
    const std::string longLine = std::string(1000, 'q');
    // Starts with a line feed, so the first line is empty, and ends without one, so "last" is
    // closed by the end of the stream. The lengths are 0, 40, 15, 1000 and 4, going down as well
    // as up, so a long line must not leave anything behind in a shorter one.
    FILE* stream = streamWith("\n" + forty + "\n" + std::string(15, 'f') + "\n" + longLine + "\nlast");
    const std::string expected[] = {"", forty, std::string(15, 'f'), longLine, "last"};
    for (const std::string& line : expected) {
        char* text = readLine(stream);
        ASSERT_NE(text, nullptr) << "before \"" << line << "\"";
        EXPECT_EQ(std::string(text), line);
        // Each line is allocated for the caller, who has to free it.
        free(text);
    }
    EXPECT_EQ(readLine(stream), nullptr);
    // Asked again to show that the end is lasting: a further call still gives null.
    EXPECT_EQ(readLine(stream), nullptr);
    fclose(stream);
}

TEST(ReadLine, EmptyStreamGivesNone)
{
    FILE* stream = streamWith("");
    // Null means that no line was left, which a caller must tell apart from an empty line,
    // returned as an allocated "".
    EXPECT_EQ(readLine(stream), nullptr);
    fclose(stream);
}

TEST(ReadLine, ALineFeedAloneIsAnEmptyLine)
{
    FILE* stream = streamWith("\n");
    char* text = readLine(stream);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "");
    free(text);
    EXPECT_EQ(readLine(stream), nullptr);
    fclose(stream);
}

TEST(ReadLine, ReadsFromAPipe)
{
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    ASSERT_EQ(write(pipeEnds[1], "snow\nfall", 9), 9);
    // Without this close the second readLine would wait for more input, as "fall" has no line feed
    // and only the end of the pipe completes it.
    close(pipeEnds[1]);
    FILE* in = fdopen(pipeEnds[0], "r");
    char* first = readLine(in);
    // Read before the first result is checked, so the test also shows that a later call leaves an
    // earlier line untouched.
    char* second = readLine(in);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(first, "snow");
    EXPECT_STREQ(second, "fall");
    EXPECT_EQ(readLine(in), nullptr);
    free(first);
    free(second);
    fclose(in);
}
