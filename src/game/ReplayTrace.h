// The trace a replay prints: for every drawn picture (or every Nth), the
// game clock, the elf, every character and block, and a hash of the picture.
#pragma once

#include <cstdint>
#include <string>

struct BITMAP;
class Game;

// Tracing on, one line every `every` pictures, to standard output.
void startTrace(int every);
void stopTrace();

// Called after each drawn picture; prints a line when tracing wants one.
void traceFrame(const Game& game);

// At the end of every game loop while recording or replaying: "end " and the
// trace line of the last pass, so a recorded play and its replay can be
// compared.
void traceEnd(const Game& game);

// The trace line for the game as it stands (no line end).
std::string traceLine(const Game& game, int frame);

// After the campaign's last quest, during a replay: one line with the run's
// totals, "campaign-end time MS caught N friends N".
void traceCampaignEnd(const Game& game);

// FNV-1a over the picture's pixels, row by row (the bytes of each row that
// hold pixels, whatever the depth).
uint32_t pictureHash(BITMAP* picture);
