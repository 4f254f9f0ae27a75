// The campaign's closing picture: the greeting and the run's totals.
#pragma once

struct BITMAP;
struct RunTotals;

// Writes the greeting and the totals over picture: "Time: H:MM:SS",
// "Times caught: N" and "Friends talked to: N" in white below the gold
// greeting, and the way back to the menu at the bottom when asked.
void drawRunTotals(BITMAP* picture, const RunTotals& totals, bool wayBackShown);
