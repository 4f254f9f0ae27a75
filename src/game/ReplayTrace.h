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
bool tracingPictures();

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

// A hash of the picture's colours, row by row: the bytes of each row that
// hold pixels, three a pixel at 32 bits (the fourth byte is unused), so the
// same colours hash the same at 24 and at 32 bits.
uint32_t pictureHash(BITMAP* picture);
