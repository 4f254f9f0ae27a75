// Recording and replaying: the recording file's lines, the input seam in
// both directions, and replays of the shipped level run through the real
// program headless, checked for their key facts and for repeating exactly.
#include <gtest/gtest.h>

#include <allegro.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "ScratchPath.h"
#include "ShippedLevels.h"
#include "game/ReplayTrace.h"
#include "support/Display.h"
#include "support/InputSeam.h"
#include "support/RecordingFile.h"
#include "support/Timing.h"

namespace {

std::string readWhole(const std::string& path)
{
    std::string text;
    FILE* file = fopen(path.c_str(), "r");
    if (file == nullptr) {
        return text;
    }
    char cBuffer[4096];
    size_t iRead;
    while ((iRead = fread(cBuffer, 1, sizeof cBuffer, file)) > 0) {
        text.append(cBuffer, iRead);
    }
    fclose(file);
    return text;
}

std::string scratchFile(const char* name, const std::string& text)
{
    std::string path = scratchPath(name);
    FILE* file = fopen(path.c_str(), "wb");
    fwrite(text.data(), 1, text.size(), file);
    fclose(file);
    return path;
}

bool readText(const std::string& text, std::vector<InputEvent>& events, std::string& error,
              std::string* warning = nullptr)
{
    std::string path = scratchFile("recording.txt", text);
    FILE* file = fopen(path.c_str(), "r");
    bool read = readRecording(file, "rec.txt", events, error, warning);
    fclose(file);
    return read;
}

void clearInput()
{
    for (int k = 0; k < KEY_MAX; k++) {
        key[k] = 0;
    }
    mouse_x = 0;
    mouse_y = 0;
    mouse_b = 0;
}

class InputSeamTest : public testing::Test {
protected:
    void SetUp() override
    {
        clearInput();
        msClock = 0;
    }
    void TearDown() override
    {
        stopInput();
        clearInput();
    }

    // One pass of a loop as the game runs it.
    static void pass()
    {
        inputPass();
        finishPass();
    }
};

} // namespace

TEST(RecordingFile, ReadsEveryKindOfLineAndWritesThemBackTheSame)
{
    const char* text = "# holly-hollow recording 1\n"
                       "\n"
                       "0 down ENTER\n"
                       "30 up ENTER   # let go\n"
                       "100 pointer 330 400 1\n"
                       "120 down Q\n"
                       "120 down 7\n"
                       "121 down 75\n"
                       "500 clock 900\n"
                       "950 end\n";
    std::vector<InputEvent> events;
    std::string error;
    ASSERT_TRUE(readText(text, events, error)) << error;
    ASSERT_EQ(events.size(), 8u);
    EXPECT_EQ(events[0].kind, InputEvent::PRESS);
    EXPECT_EQ(events[0].key, KEY_ENTER);
    EXPECT_EQ(events[1].kind, InputEvent::RELEASE);
    EXPECT_EQ(events[1].stamp, 30);
    EXPECT_EQ(events[2].kind, InputEvent::POINTER);
    EXPECT_EQ(events[2].x, 330);
    EXPECT_EQ(events[2].y, 400);
    EXPECT_EQ(events[2].buttons, 1);
    EXPECT_EQ(events[3].key, KEY_Q);
    EXPECT_EQ(events[4].key, KEY_7);
    EXPECT_EQ(events[5].key, 75);
    EXPECT_EQ(events[6].kind, InputEvent::CLOCK);
    EXPECT_EQ(events[6].x, 900);
    EXPECT_EQ(events[7].kind, InputEvent::END);

    std::string written;
    for (const InputEvent& event : events) {
        written += formatEvent(event);
    }
    std::vector<InputEvent> again;
    ASSERT_TRUE(readText(written, again, error)) << error;
    ASSERT_EQ(again.size(), events.size());
    for (size_t i = 0; i < events.size(); i++) {
        EXPECT_EQ(formatEvent(again[i]), formatEvent(events[i]));
    }
}

TEST(RecordingFile, AFaultyLineIsReportedWithTheFileAndLineNumber)
{
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"0 down ENTER\n5 jump ENTER\n", "rec.txt:2: cannot read '5 jump ENTER'"},
        {"", "rec.txt: no input to replay: a recording holds at least its end line (\"0 end\")"},
        {"# holly-hollow recording 1\n# nothing else\n",
         "rec.txt: no input to replay: a recording holds at least its end line (\"0 end\")"},
        {"# holly-hollow recording 1\r0 down ENTER\r40 end\r",
         "rec.txt:1: lines ending in a carriage return alone: a recording's lines end with a line feed"},
        {"0 down ENTER\n40 up ENTER\r50 end\n",
         "rec.txt:2: lines ending in a carriage return alone: a recording's lines end with a line feed"},
        {"0 down NOSUCHKEY\n", "rec.txt:1: cannot read"},
        {"0 down -3\n", "rec.txt:1: cannot read"},
        {"0 down 9999\n", "rec.txt:1: cannot read"},
        {"0 down ENTER extra\n", "rec.txt:1: cannot read"},
        {"0 pointer 1 2\n", "rec.txt:1: cannot read"},
        {"0 pointer 1 2 3 4\n", "rec.txt:1: cannot read"},
        {"0 end now\n", "rec.txt:1: cannot read"},
        {"down ENTER\n", "rec.txt:1: not a stamp from 0 to 2147483647 'down ENTER'"},
        {"50 down ENTER\n40 up ENTER\n", "rec.txt:2: the stamp goes back in time"},
        {"-1 down ENTER\n", "rec.txt:1: the stamp goes back in time"},
        {"50 clock 50\n", "rec.txt:1: a clock jump must go forward"},
        {"50 clock 900\n600 up ENTER\n", "rec.txt:2: the stamp goes back in time"},
        // Numbers past the range of a stamp are no stamps, not wrapped ones.
        {"99999999999 down ENTER\n", "rec.txt:1: not a stamp from 0 to 2147483647 '99999999999"},
        {"2147483648 down ENTER\n", "rec.txt:1: not a stamp from 0 to 2147483647 '2147483648"},
        {"0 pointer 99999999999 1 0\n", "rec.txt:1: cannot read '0 pointer 99999999999 1 0'"},
        {"0 clock 4294967296\n", "rec.txt:1: cannot read '0 clock 4294967296'"},
        {"0x10 down ENTER\n", "rec.txt:1: not a stamp"},
        {"+5 down ENTER\n", "rec.txt:1: not a stamp"},
        // Bytes that are no text: a NUL is named, the rest shown escaped,
        // never sent raw to the terminal.
        {std::string("0 down ENTER\n5 d\0wn\n", 21), "rec.txt:2: a NUL byte: this is no recording"},
        {"0 \x1b[2J\x07\xff\n", "rec.txt:1: cannot read '0 \\x1B[2J\\x07\\xFF'"},
        {std::string(70, 'x') + "\n", "rec.txt:1: cannot read '" + std::string(60, 'x') + "...'"},
    };
    for (const Case& c : cases) {
        std::vector<InputEvent> events;
        std::string error;
        EXPECT_FALSE(readText(c.text, events, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " gave: " << error;
    }
    std::vector<InputEvent> events;
    std::string error;
    EXPECT_FALSE(readText(std::string(70000, '1') + " end\n", events, error));
    EXPECT_NE(error.find("rec.txt:1: line too long"), std::string::npos) << error;
}

// Editors may start a file with a byte-order mark and end lines with CR LF.
TEST(RecordingFile, AByteOrderMarkAndCarriageReturnLineFeedsAreRead)
{
    std::vector<InputEvent> events;
    std::string error;
    ASSERT_TRUE(readText("\xEF\xBB\xBF# holly-hollow recording 1\r\n0 down ENTER\r\n40 end\r\n", events, error))
        << error;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(formatEvent(events[0]), "0 down ENTER\n");
    ASSERT_TRUE(readText("\xEF\xBB\xBF" "0 down ENTER\n40 end\n", events, error)) << error;
    EXPECT_EQ(formatEvent(events[0]), "0 down ENTER\n");
}

TEST(RecordingFile, ACommentMayBeLongAndAnythingMayFollowIt)
{
    std::vector<InputEvent> events;
    std::string error;
    std::string comment = "# " + std::string(5000, 'c') + " 5 down \x01\xff\n";
    ASSERT_TRUE(readText(comment + "0 down ENTER\n7 end\n", events, error)) << error;
    EXPECT_EQ(events.size(), 2u);
}

// A game killed while it recorded leaves its last line cut anywhere: the
// replay reads every whole line before it and warns of the cut.
TEST(RecordingFile, ARecordingCutAtAnyByteReadsUpToItsLastWholeLine)
{
    const std::string whole = "# holly-hollow recording 1\n0 down ENTER\n40 up ENTER\n"
                              "100 pointer 330 404 1\n1500 clock 15000\n15200 down 75\n";
    std::vector<size_t> lineEnds;
    for (size_t i = 0; i < whole.size(); i++) {
        if (whole[i] == '\n') {
            lineEnds.push_back(i + 1);
        }
    }
    std::vector<InputEvent> all;
    std::string error;
    ASSERT_TRUE(readText(whole, all, error)) << error;
    for (size_t cut = 0; cut <= whole.size(); cut++) {
        SCOPED_TRACE("cut after byte " + std::to_string(cut));
        size_t wholeLines = 0;
        while (wholeLines < lineEnds.size() && lineEnds[wholeLines] <= cut) {
            wholeLines++;
        }
        bool cutInLine = wholeLines == 0 ? cut > 0 : lineEnds[wholeLines - 1] != cut;
        std::vector<InputEvent> events;
        std::string warning;
        // The events of the whole lines, the header being none; a cut before
        // the first change leaves nothing to replay, which is refused.
        size_t expected = wholeLines == 0 ? 0 : wholeLines - 1;
        bool read = readText(whole.substr(0, cut), events, error, &warning);
        if (expected == 0) {
            EXPECT_FALSE(read);
            EXPECT_EQ(error, "rec.txt: no input to replay: a recording holds at least its end line (\"0 end\")");
            continue;
        }
        ASSERT_TRUE(read) << error;
        ASSERT_EQ(events.size(), expected);
        for (size_t i = 0; i < events.size(); i++) {
            EXPECT_EQ(formatEvent(events[i]), formatEvent(all[i]));
        }
        if (cutInLine) {
            EXPECT_EQ(warning, "rec.txt:" + std::to_string(wholeLines + 1)
                                   + ": the recording is cut here; replaying up to line "
                                   + std::to_string(wholeLines));
        } else {
            EXPECT_EQ(warning, "");
        }
    }
}

TEST_F(InputSeamTest, AMissingRecordingIsNamedInTheError)
{
    std::string error;
    EXPECT_FALSE(startReplay("/nonexistent/holly.rec", error));
    EXPECT_NE(error.find("/nonexistent/holly.rec"), std::string::npos) << error;
    EXPECT_EQ(inputMode(), InputMode::LIVE);
    EXPECT_FALSE(startRecording("/nonexistent/dir/holly.rec", error));
    EXPECT_NE(error.find("/nonexistent/dir/holly.rec"), std::string::npos) << error;
    EXPECT_EQ(inputMode(), InputMode::LIVE);
}

TEST_F(InputSeamTest, RecordingWritesOnlyTheChangesWithTheClockOfThePassThatSawThem)
{
    std::string path = scratchPath("recorded.txt");
    std::string error;
    ASSERT_TRUE(startRecording(path.c_str(), error)) << error;
    mouse_x = 10;
    mouse_y = 20;
    pass();                 // clock 0: the pointer's first place
    pass();                 // clock 1: nothing changed
    key[KEY_LEFT] = 1;
    key[KEY_SPACE] = 1;
    pass();                 // clock 2
    pass();
    key[KEY_SPACE] = 0;
    mouse_b = 1;
    pass();                 // clock 4
    stopInput();            // at clock 5
    EXPECT_EQ(readWhole(path), "# holly-hollow recording 1\n"
                               "0 pointer 10 20 0\n"
                               "2 down SPACE\n"
                               "2 down LEFT\n"
                               "4 up SPACE\n"
                               "4 pointer 10 20 1\n"
                               "5 end\n");
}

TEST_F(InputSeamTest, ReplayPutsEachChangeInPlaceAtItsStampAndHoldsEscapeAtTheEnd)
{
    std::string path = scratchFile("replayed.txt", "3 down RIGHT\n"
                                                   "3 pointer 300 200 1\n"
                                                   "5 up RIGHT\n"
                                                   "6 clock 40\n"
                                                   "41 end\n");
    std::string error;
    ASSERT_TRUE(startReplay(path.c_str(), error)) << error;
    mouse_x = 77;  // the real pointer no longer counts
    std::vector<int> right;
    std::vector<int> clocks;
    for (int i = 0; i < 10 && !key[KEY_ESC]; i++) {
        inputPass();
        clocks.push_back(msClock);
        right.push_back(key[KEY_RIGHT]);
        if (msClock == 3) {
            EXPECT_EQ(pointerX(), 300);
            EXPECT_EQ(pointerY(), 200);
            EXPECT_EQ(pointerButtons(), 1);
        }
        finishPass();
    }
    EXPECT_EQ(clocks, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 40, 41}));
    EXPECT_EQ(right, (std::vector<int>{0, 0, 0, 1, 1, 0, 0, 0, 0}));
    EXPECT_TRUE(key[KEY_ESC]) << "the replay's end holds Escape";
}

TEST_F(InputSeamTest, SeveralPassesPerMillisecondSeeOneClockAndOnePicture)
{
    std::string path = scratchFile("unpaced.txt", "40 end\n");
    std::string error;
    ASSERT_TRUE(startReplay(path.c_str(), error)) << error;
    setPassesPerMillisecond(3);
    std::vector<int> pictureClocks;
    for (int i = 0; i < 3 * 40; i++) {
        inputPass();
        if (pictureDue()) {
            pictureClocks.push_back(msClock);
        }
        finishPass();
    }
    EXPECT_EQ(msClock.load(), 40);
    EXPECT_EQ(pictureClocks, (std::vector<int>{0, 16, 32}));
}

// Where a replay ends: at its end line; at --until when that comes first;
// and a minute after the last input when the end lies further off.
TEST_F(InputSeamTest, AReplayEndsAtItsEndAtUntilOrAMinuteAfterItsLastInput)
{
    struct Case {
        const char* what;
        std::string text;
        int until;
        int endsAt;      // the clock of the first pass holding Escape
        bool noted;      // the player is told
    };
    const Case cases[] = {
        {"an end soon after the input", "5 down RIGHT\n900 end\n", -1, 900, false},
        {"--until before the end", "5 down RIGHT\n900 end\n", 300, 300, true},
        {"--until after the end", "5 down RIGHT\n900 end\n", 5000, 900, false},
        {"an end far after the last input", "5 down RIGHT\n2147483647 end\n", -1, 5 + REPLAY_IDLE_TAIL_MS, true},
        {"--until past that minute", "5 down RIGHT\n2147483647 end\n", 70000, 70000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        msClock = 0;
        clearInput();
        std::string error;
        ASSERT_TRUE(startReplay(scratchFile("tail.txt", c.text).c_str(), error)) << error;
        EXPECT_EQ(!limitReplay(c.until).empty(), c.noted);
        int endedAt = -1;
        for (int i = 0; i < 100000 && endedAt < 0; i++) {
            inputPass();
            if (key[KEY_ESC]) {
                endedAt = msClock;
            }
            finishPass();
        }
        EXPECT_EQ(endedAt, c.endsAt);
        stopInput();
    }
}

namespace {

// One line of a replay's trace.
struct TraceLine {
    int frame = 0;
    int clock = 0;
    int elfX = 0;
    int elfY = 0;
    int elfDirection = 0;
    int alive = 0;
    int stage = 0;
    int talking = 0;
    int box = 0;
    std::vector<int> npcs;    // x, y, direction of each
    std::vector<int> blocks;  // x, y of each
    std::string picture;
    std::string text;
};

bool parseTrace(const std::string& text, TraceLine& line)
{
    std::istringstream in(text);
    std::string word;
    int iCount = 0;
    line.text = text;
    in >> word >> line.frame >> word >> line.clock >> word >> line.elfX >> line.elfY >> line.elfDirection
        >> line.alive >> line.stage >> word >> line.talking >> word >> line.box >> word >> iCount;
    if (!in || word != "npcs") {
        return false;
    }
    line.npcs.resize(3 * iCount);
    for (int& value : line.npcs) {
        in >> value;
    }
    in >> word >> iCount;
    if (!in || word != "blocks") {
        return false;
    }
    line.blocks.resize(2 * iCount);
    for (int& value : line.blocks) {
        in >> value;
    }
    in >> word >> line.picture;
    return static_cast<bool>(in) && word == "picture";
}

// Runs the real program headless on a recording from the fixtures and
// returns its trace (and the raw output, for messages).
std::vector<TraceLine> replayFile(const std::string& path, const std::string& extra, std::string& output)
{
    std::string command = std::string("cd '") + HOLLY_SOURCE_DIR + "' && timeout 120 '" + HOLLY_GAME_PATH
                          + "' --headless --replay '" + path + "' " + extra + " 2>&1";
    std::vector<TraceLine> lines;
    output.clear();
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return lines;
    }
    char cBuffer[8192];
    while (fgets(cBuffer, sizeof cBuffer, pipe) != nullptr) {
        output += cBuffer;
        TraceLine line;
        std::string text(cBuffer);
        if (!text.empty() && text.back() == '\n') {
            text.pop_back();
        }
        if (parseTrace(text, line)) {
            lines.push_back(line);
        }
    }
    int status = pclose(pipe);
    if (status != 0) {
        output += "\n(exit status " + std::to_string(status) + ")";
        lines.clear();
    }
    return lines;
}

std::vector<TraceLine> replay(const std::string& name, const std::string& extra, std::string& output)
{
    return replayFile(std::string(HOLLY_FIXTURE_DIR) + "/replays/" + name, extra, output);
}

int cellColumn(int characterX)
{
    return (characterX - 16) / 32;
}

int cellRow(int characterY)
{
    return characterY / 32;
}

bool hasBlockInCell(const TraceLine& line, int column, int row)
{
    for (size_t i = 0; i + 1 < line.blocks.size(); i += 2) {
        if (line.blocks[i] / 32 == column && line.blocks[i + 1] / 32 == row) {
            return true;
        }
    }
    return false;
}

} // namespace

// A window drawn in the display's 32-bit pixels and a headless replay at 24
// bits make the same picture: their hashes must agree, or a recording made
// in a window never ends where its replay does.
TEST(PictureHash, TheSameColoursHashTheSameAt24And32Bits)
{
    // Both packed as the X11 modes pack them: red in bits 16-23.
    int savedShifts[6] = {_rgb_r_shift_24, _rgb_g_shift_24, _rgb_b_shift_24,
                          _rgb_r_shift_32, _rgb_g_shift_32, _rgb_b_shift_32};
    _rgb_r_shift_24 = _rgb_r_shift_32 = 16;
    _rgb_g_shift_24 = _rgb_g_shift_32 = 8;
    _rgb_b_shift_24 = _rgb_b_shift_32 = 0;
    BITMAP* deep = create_bitmap_ex(32, 7, 3);
    BITMAP* packed = create_bitmap_ex(24, 7, 3);
    for (int y = 0; y < 3; y++) {
        for (int x = 0; x < 7; x++) {
            int r = 37 * x + y, g = 255 - 30 * x, b = 80 * y + x;
            putpixel(deep, x, y, makecol_depth(32, r, g, b));
            putpixel(packed, x, y, makecol_depth(24, r, g, b));
        }
    }
    // Whatever the unused fourth byte holds.
    reinterpret_cast<unsigned char*>(deep->line[1])[3] = 0xAB;
    EXPECT_EQ(pictureHash(deep), pictureHash(packed));
    // One colour changed anywhere, in a row's first eight bytes or its last
    // few, changes the hash; so do two pixels trading places.
    uint32_t same = pictureHash(packed);
    for (int x : {0, 2, 6}) {
        int was = getpixel(packed, x, 2);
        putpixel(packed, x, 2, was ^ 1);
        EXPECT_NE(pictureHash(packed), same) << "pixel " << x;
        putpixel(packed, x, 2, was);
    }
    int first = getpixel(packed, 0, 0), second = getpixel(packed, 1, 1);
    putpixel(packed, 0, 0, second);
    putpixel(packed, 1, 1, first);
    EXPECT_NE(pictureHash(packed), same);
    putpixel(packed, 0, 0, first);
    putpixel(packed, 1, 1, second);
    putpixel(deep, 6, 2, makecol_depth(32, 1, 2, 3));
    EXPECT_NE(pictureHash(deep), pictureHash(packed));
    destroy_bitmap(deep);
    destroy_bitmap(packed);
    _rgb_r_shift_24 = savedShifts[0];
    _rgb_g_shift_24 = savedShifts[1];
    _rgb_b_shift_24 = savedShifts[2];
    _rgb_r_shift_32 = savedShifts[3];
    _rgb_g_shift_32 = savedShifts[4];
    _rgb_b_shift_32 = savedShifts[5];
}

TEST(ShippedLevelReplay, SpaceScenariosKeepTheirFacts)
{
    std::string output;

    // Talking to the elf on the pond opens the message; Space closes it.
    std::vector<TraceLine> talk = replay("talk-and-close.txt", "", output);
    ASSERT_FALSE(talk.empty()) << output;
    bool opened = false;
    for (const TraceLine& line : talk) {
        opened = opened || (line.talking == 1 && line.box == 1);
    }
    EXPECT_TRUE(opened) << "a conversation opened";
    EXPECT_EQ(talk.back().talking, 0) << talk.back().text;
    EXPECT_EQ(talk.back().box, 0);
    EXPECT_EQ(talk.back().alive, 1);

    // The ice block south on the pond slides east across the ice to its bank.
    std::vector<TraceLine> ice = replay("ice-across-pond.txt", "", output);
    ASSERT_FALSE(ice.empty()) << output;
    EXPECT_TRUE(hasBlockInCell(ice.front(), 33, 22));
    EXPECT_FALSE(hasBlockInCell(ice.back(), 33, 22)) << ice.back().text;
    EXPECT_TRUE(hasBlockInCell(ice.back(), 40, 22)) << ice.back().text;

    // The hedge's ice block pushed out of the gap shields the row; the elf
    // walks through alive, and is shot on stepping into the other archer's
    // column.
    std::vector<TraceLine> shot = replay("hedge-gap-shot.txt", "", output);
    ASSERT_FALSE(shot.empty()) << output;
    EXPECT_FALSE(hasBlockInCell(shot.back(), 41, 20)) << "the gap is open";
    bool aliveBesideTheColumn = false;
    for (const TraceLine& line : shot) {
        if (line.alive == 1 && cellColumn(line.elfX) == 44 && cellRow(line.elfY) == 13) {
            aliveBesideTheColumn = true;
        }
    }
    EXPECT_TRUE(aliveBesideTheColumn) << "walked through the gap and north unharmed";
    EXPECT_EQ(shot.back().alive, 0) << shot.back().text;
    EXPECT_EQ(cellColumn(shot.back().elfX), 45);
}

// A press and release one pass saw (both at one stamp, as a game wrote a
// short press before every change had a pass of its own) act as the
// played game acted: the press in its pass, the release in the next.
TEST(ShippedLevelReplay, APressAndReleaseWithinOnePassActAsTheyDidInPlay)
{
    std::string output;
    // Escape ends the game and the program in the pass that saw it: one end
    // line, at 2000, and the walk written after it never comes.
    std::vector<TraceLine> escape = replay("escape-one-pass.txt", "", output);
    ASSERT_FALSE(escape.empty()) << output;
    EXPECT_LE(escape.back().clock, 2000);
    size_t ends = 0;
    for (size_t at = output.find("end frame"); at != std::string::npos; at = output.find("end frame", at + 1)) {
        ends++;
    }
    EXPECT_EQ(ends, 1u) << output.substr(output.size() > 2000 ? output.size() - 2000 : 0);
    EXPECT_NE(output.find("end frame 0 clock 2000 elf 832 592 "), std::string::npos)
        << "the game ended where Escape was pressed, the elf where the walk east left it";

    // Space: the conversation opens as for a longer press.
    std::vector<TraceLine> talk = replay("space-one-pass.txt", "", output);
    ASSERT_FALSE(talk.empty()) << output;
    EXPECT_EQ(talk.back().talking, 1) << talk.back().text;
    EXPECT_EQ(talk.back().box, 1);
}

// Frost Mill's pond cannot be lost for good: an ice block pushed the wrong
// way shuts a door, and the catch the second basin's archer is always near
// for starts the level again with every block where the level put it.
// The stray block shuts the door, the second basin's archer catches the elf
// on its way back, and a key starts again: Backspace the whole level (every
// block where it began), Enter the last lantern reached, with the world it
// kept there (passed before the wrong push: the door open, the third basin's
// block back where it was) and the same every time.
TEST(ShippedLevelReplay, ADoorOfTheMillPondShutByAStrayBlockIsOpenAgainAfterACatch)
{
    const int pondBlocks[][2] = {{43, 36}, {90, 33}, {48, 31}, {89, 22}, {69, 18}};
    for (const char* fixture : {"level2-door-shut-restart.txt", "level2-door-shut-retry.txt"}) {
        SCOPED_TRACE(fixture);
        bool wholeLevel = std::string(fixture) == "level2-door-shut-restart.txt";
        std::string output;
        std::vector<TraceLine> lines = replay(fixture, "--level Data/Levels/level2.txt --trace-every 10", output);
        ASSERT_FALSE(lines.empty()) << output;
        for (const auto& cell : pondBlocks) {
            EXPECT_TRUE(hasBlockInCell(lines.front(), cell[0], cell[1])) << cell[0] << "," << cell[1];
        }
        size_t shut = 0;
        while (shut < lines.size() && !hasBlockInCell(lines[shut], 89, 20)) {
            shut++;
        }
        ASSERT_LT(shut, lines.size()) << "the block never stuck in the door";
        EXPECT_EQ(lines[shut].alive, 1) << lines[shut].text;
        size_t caught = shut;
        while (caught < lines.size() && lines[caught].alive == 1) {
            caught++;
        }
        ASSERT_LT(caught, lines.size()) << "the archer never caught the elf";
        EXPECT_EQ(cellColumn(lines[caught].elfX), 43) << lines[caught].text;
        EXPECT_EQ(cellRow(lines[caught].elfY), 30) << lines[caught].text;
        EXPECT_TRUE(hasBlockInCell(lines[caught], 89, 20));

        const TraceLine& again = lines.back();
        EXPECT_EQ(again.alive, 1) << again.text;
        if (wholeLevel) {
            EXPECT_EQ(again.elfX, 576);
            EXPECT_EQ(again.elfY, 592);
            EXPECT_FALSE(hasBlockInCell(again, 89, 20)) << again.text;
            for (const auto& cell : pondBlocks) {
                EXPECT_TRUE(hasBlockInCell(again, cell[0], cell[1])) << cell[0] << "," << cell[1] << ": " << again.text;
            }
        } else {
            // The third basin's lantern, passed on the way there.
            EXPECT_EQ(cellColumn(again.elfX), 43) << again.text;
            EXPECT_EQ(cellRow(again.elfY), 25) << again.text;
            EXPECT_FALSE(hasBlockInCell(again, 89, 20)) << again.text;
            EXPECT_TRUE(hasBlockInCell(again, 89, 22)) << again.text;
            std::vector<TraceLine> unpaced =
                replay(fixture, "--level Data/Levels/level2.txt --trace-every 10 --unpaced", output);
            ASSERT_EQ(unpaced.size(), lines.size()) << output;
            for (size_t i = 0; i < lines.size(); i++) {
                ASSERT_EQ(unpaced[i].text, lines[i].text) << "frame " << i;
            }
        }
    }
}

TEST(ShippedLevelReplay, WalkingSouthIntoTheImpsLaneGetsTheElfCaughtTheSameEveryTime)
{
    // One replay of the recording, read for what happens in it, then
    // compared with the other runs of it.
    std::string output;
    std::vector<TraceLine> first = replay("meadow-imp-catch.txt", "", output);
    ASSERT_FALSE(first.empty()) << output;

    // Safely through the village and the hedge's gate: alive on the lane,
    // then caught there.
    bool reachedLane = false;
    for (const TraceLine& line : first) {
        if (line.clock == 2672) {
            reachedLane = true;
            EXPECT_EQ(line.alive, 1);
            EXPECT_EQ(cellRow(line.elfY), 33);
        }
    }
    EXPECT_TRUE(reachedLane);
    const TraceLine& last = first.back();
    EXPECT_EQ(last.alive, 0) << last.text;
    EXPECT_EQ(last.elfDirection, 9) << "the capture sequence runs";
    EXPECT_EQ(cellRow(last.elfY), 33);
    EXPECT_GE(last.stage, 2) << "the capture went on for seconds";
    // The trace is of a game that moves: characters and pictures change.
    EXPECT_NE(first.front().npcs, first.back().npcs);
    EXPECT_NE(first.front().picture, first.back().picture);

    // The same recording gives the same states and pictures every time, and
    // three passes per millisecond (as a loop with no pacing ran) change
    // nothing: every gate counts whole milliseconds.
    std::vector<TraceLine> second = replay("meadow-imp-catch.txt", "", output);
    std::vector<TraceLine> unpaced = replay("meadow-imp-catch.txt", "--unpaced", output);
    ASSERT_EQ(second.size(), first.size());
    ASSERT_EQ(unpaced.size(), first.size()) << output;
    for (size_t i = 0; i < first.size(); i++) {
        ASSERT_EQ(second[i].text, first[i].text) << "frame " << i;
        ASSERT_EQ(unpaced[i].text, first[i].text) << "frame " << i;
    }

    // Every 25th line of the trace, and only those.
    std::vector<TraceLine> some = replay("meadow-imp-catch.txt", "--trace-every 25", output);
    ASSERT_FALSE(some.empty()) << output;
    ASSERT_EQ(some.size(), (first.size() + 24) / 25);
    for (size_t i = 0; i < some.size(); i++) {
        EXPECT_EQ(some[i].text, first[25 * i].text);
    }
}

// The village's quest from the title to the campaign's next level, every
// leg walked until something stops the elf (the long walk of the
// real-window play-through, replayed without a window).
TEST(ShippedLevelReplay, TheQuestIsPlayedThroughAndEnterLeadsOnToTheNextLevel)
{
    std::string output;
    // Every 10th picture (one line in 160 ms) is enough to see each leg, and
    // the hashing of the others is saved.
    std::vector<TraceLine> lines = replay("quest-through.txt", "--trace-every 10", output);
    ASSERT_FALSE(lines.empty()) << output;
    // Each line ends with the campaign's level: 0 the village, 1 the next.
    std::vector<TraceLine> quest;
    std::vector<TraceLine> next;
    for (const TraceLine& line : lines) {
        const std::string& text = line.text;
        bool village = text.size() >= 8 && text.compare(text.size() - 8, 8, " level 0") == 0;
        (village ? quest : next).push_back(line);
    }
    ASSERT_FALSE(quest.empty()) << output;

    bool greeted = false;
    for (const TraceLine& line : quest) {
        EXPECT_EQ(line.alive, 1) << line.text;
        if (line.alive != 1) {
            break;
        }
        greeted = greeted || (line.clock < 3000 && line.talking == 1 && line.box == 1);
    }
    EXPECT_TRUE(greeted) << "the greeter above the start spoke";

    // The ice block left the hedge's gap for the archer's row; the crate
    // went along the bottom lane, ten cells east.
    EXPECT_TRUE(hasBlockInCell(quest.front(), 41, 20));
    EXPECT_TRUE(hasBlockInCell(quest.back(), 54, 20)) << quest.back().text;
    EXPECT_TRUE(hasBlockInCell(quest.front(), 49, 46));
    EXPECT_TRUE(hasBlockInCell(quest.back(), 59, 46)) << quest.back().text;

    // Below the yard's door, talking to the hoard's keeper.
    const TraceLine& last = quest.back();
    EXPECT_EQ(cellColumn(last.elfX), 58);
    EXPECT_EQ(cellRow(last.elfY), 46);
    EXPECT_EQ(last.talking, 1);

    // Enter at 111950 ended the village (the quest was done): the next
    // level's frames follow, its elf fresh at the start, until the
    // recording's Escape at 113650 ends the game.
    ASSERT_FALSE(next.empty()) << "no level after the village";
    EXPECT_GE(next.front().clock, 111950) << next.front().text;
    EXPECT_LT(next.front().clock, 112300) << next.front().text;
    EXPECT_TRUE(next.front().text.find(" level 1") != std::string::npos) << next.front().text;
    EXPECT_EQ(next.front().alive, 1);
    EXPECT_EQ(next.front().talking, 0);
}

namespace {

// A recording of the elf wandering at random from New Game: taps and holds
// of every length from 1 ms to 2 s, now and then a second arrow pressed over
// the first, and a rest at the end.
std::string randomWalk(unsigned seed)
{
    std::mt19937 random(seed);
    const char* arrows[] = {"LEFT", "RIGHT", "UP", "DOWN"};
    std::ostringstream out;
    out << "# holly-hollow recording 1\n0 down ENTER\n30 up ENTER\n100 pointer 330 400 1\n130 pointer 330 400 0\n";
    int t = 300;
    for (int i = 0; i < 40; i++) {
        const char* arrow = arrows[random() % 4];
        // Log-uniform from 1 ms to 2 s: as many taps as long holds.
        int held = static_cast<int>(std::exp(std::uniform_real_distribution<double>(0.0, std::log(2000.0))(random)));
        out << t << " down " << arrow << "\n";
        if (random() % 4 == 0 && held > 40) {
            const char* over = arrows[random() % 4];
            if (std::strcmp(over, arrow) != 0) {
                int from = t + 1 + static_cast<int>(random() % (held - 20));
                out << from << " down " << over << "\n" << from + 1 + random() % 400 << " up " << over << "\n";
                held = held < 500 ? 500 : held;
            }
        }
        out << t + held << " up " << arrow << "\n";
        t += held + 420 + static_cast<int>(random() % 600);
    }
    out << t + 1500 << " end\n";
    // Put the lines in time order.
    std::istringstream in(out.str());
    std::string header;
    std::getline(in, header);
    std::vector<std::pair<int, std::string>> lines;
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back({std::stoi(line), line});
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string text = header + "\n";
    for (const auto& entry : lines) {
        text += entry.second + "\n";
    }
    return text;
}

} // namespace

// The elf wandering at random over every shipped level, recorded and played
// back headless through the real program: every picture in which it stands
// (alive, not walking) shows it in the middle of a cell.
TEST(ShippedLevelReplay, ARandomWalkNeverRestsOffACellsMiddle)
{
    std::vector<std::string> paths = shipped::levelPaths(HOLLY_SOURCE_DIR);
    ASSERT_GE(paths.size(), 4u);
    unsigned seed = 11;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        std::string recording = scratchFile("random-walk.txt", randomWalk(seed++));
        std::string output;
        std::vector<TraceLine> lines = replayFile(recording, "--level '" + path + "'", output);
        ASSERT_FALSE(lines.empty()) << output;
        int resting = 0;
        int walking = 0;
        for (const TraceLine& line : lines) {
            if (line.alive != 1) {
                break;
            }
            if (line.elfDirection != 0) {
                walking++;
                continue;
            }
            resting++;
            ASSERT_EQ((line.elfX - 16) % 32, 16) << line.text;
            ASSERT_EQ(line.elfY % 32, 16) << line.text;
        }
        EXPECT_GT(resting, 0);
        EXPECT_GT(walking, 0) << "the elf walked";
    }
}
