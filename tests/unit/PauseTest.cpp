// Pausing: P and a lost focus stop the world and the game's clock until P
// or a click; a replay of a paused play ends exactly where the same play
// without its pauses does.
#include <gtest/gtest.h>

#include <allegro.h>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "ScratchPath.h"

namespace {

// The real program headless on a recording; its output.
std::string replayOutput(const std::string& path)
{
    std::string command = std::string("cd '") + HOLLY_SOURCE_DIR + "' && timeout 120 '" + HOLLY_GAME_PATH +
                          "' --headless --replay '" + path + "' --trace-every 40 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    char cBuffer[8192];
    while (pipe != nullptr && fgets(cBuffer, sizeof cBuffer, pipe) != nullptr) {
        output += cBuffer;
    }
    if (pipe != nullptr) {
        pclose(pipe);
    }
    return output;
}

std::string lineStarting(const std::string& output, const std::string& start)
{
    std::istringstream lines(output);
    std::string line;
    std::string found;
    while (std::getline(lines, line)) {
        if (line.compare(0, start.size(), start) == 0) {
            found = line;
        }
    }
    return found;
}

// The recording with every line of a pause taken out: the P presses, the
// focus loss, the markers, the clicks that went on.
std::string withoutPauses(const std::string& path)
{
    std::ifstream in(path);
    std::string out = scratchPath("no-pause.txt");
    std::ofstream copy(out);
    std::string line;
    while (std::getline(in, line)) {
        bool pauseLine = line.find(" P") != std::string::npos || line.find("pause") != std::string::npos ||
                         line.find("focus-lost") != std::string::npos || line.find("pointer 200 200") != std::string::npos;
        if (!pauseLine) {
            copy << line << "\n";
        }
    }
    return out;
}

} // namespace

TEST(Pause, APausedPlayReplaysToTheSameEndAsTheSamePlayWithoutItsPauses)
{
    std::string fixture = std::string(HOLLY_FIXTURE_DIR) + "/replays/pause-walk.txt";
    std::string paused = replayOutput(fixture);
    std::string plain = replayOutput(withoutPauses(fixture));
    std::string pausedEnd = lineStarting(paused, "end ");
    ASSERT_FALSE(pausedEnd.empty()) << paused;
    EXPECT_EQ(pausedEnd, lineStarting(plain, "end ")) << plain;
    // The elf walked, and the frames are the same ones: no picture was
    // traced while paused.
    EXPECT_EQ(pausedEnd.find(" elf 576 576 "), std::string::npos) << pausedEnd;
    EXPECT_EQ(lineStarting(paused, "frame"), lineStarting(plain, "frame"));
}

TEST(Pause, TheWorldAndTheClockStandStillUntilTheGameGoesOn)
{
    // P in mid-walk and never again: the rest of the recording is taken in
    // the pause, and the game ends there, at the clock of the pass that
    // paused, the elf no further east than it was then.
    std::string path = scratchPath("pause-forever.txt");
    std::ofstream(path) << "0 down ENTER\n30 up ENTER\n100 pointer 330 400 1\n130 pointer 330 400 0\n"
                           "500 down RIGHT\n1400 down P\n1450 up P\n3000 up RIGHT\n4000 end\n";
    std::string output = replayOutput(path);
    std::string end = lineStarting(output, "end ");
    int endClock = 0;
    ASSERT_EQ(sscanf(end.c_str(), "end frame %*d clock %d", &endClock), 1) << end;
    EXPECT_LE(endClock, 1401) << "the pass that paused ends; no other runs";
    std::string walking = lineStarting(output, "frame");
    int walkedX = 0;
    int endX = 0;
    ASSERT_EQ(sscanf(walking.c_str(), "frame %*d clock %*d elf %d", &walkedX), 1) << walking;
    ASSERT_EQ(sscanf(end.c_str(), "end frame %*d clock %*d elf %d", &endX), 1) << end;
    EXPECT_GT(walkedX, 576) << "walking east when paused";
    EXPECT_LE(endX, walkedX + 5) << "at most the step of the pass that paused";
}
