// Run-length copies of the sprite frames a frame drawn on the ground uses,
// made the first time each is drawn: the library draws such a copy in
// whole runs of opaque pixels, where a masked copy tests every pixel, and
// it leaves exactly the same pixels. Made again for nothing while the
// sheets stay as they are; forgotten (release) when they may not, at the
// end of each play of a level.
#pragma once

#include <map>
#include <tuple>

struct BITMAP;
struct RLE_SPRITE;

class SpriteRuns {
public:
    SpriteRuns() = default;
    SpriteRuns(const SpriteRuns&) = delete;
    SpriteRuns& operator=(const SpriteRuns&) = delete;
    ~SpriteRuns();

    // Draws the width x height frame of sheet at (frameX, frameY) onto
    // target with its corner at (x, y), as masked_blit would.
    void draw(BITMAP* sheet, int frameX, int frameY, BITMAP* target, int x, int y, int width, int height);
    void release();

private:
    using Frame = std::tuple<BITMAP*, int, int, int, int>;
    std::map<Frame, RLE_SPRITE*> runs;  // nullptr: no copy could be made

    RLE_SPRITE* runsOf(BITMAP* sheet, int frameX, int frameY, int width, int height);
};
