// A frame drawn straight onto the ground picture, where the view lies
// wholly on it: the frame's rows above the panel are the ground's own rows
// under the camera and its panel rows are the back buffer's, so no copy of
// the ground is made. What the frame draws over them is kept first and put
// back once the frame has been presented, so the ground stays the ground.
#pragma once

#include "game/draw/SpriteRuns.h"
#include "support/CoveredPixels.h"

struct BITMAP;

class GroundStage {
public:
    BITMAP* frame = nullptr;     // the whole frame (the back buffer's size)
    BITMAP* view = nullptr;      // its rows above the panel
    BITMAP* madeFor = nullptr;   // the back buffer both were made from
    CoveredPixels covered;       // what this frame drew over
    bool panelInBuffer = false;  // the back buffer's panel rows hold the plain panel
    SpriteRuns sprites;          // the characters' and blocks' frames it drew

    GroundStage() = default;
    GroundStage(const GroundStage&) = delete;
    GroundStage& operator=(const GroundStage&) = delete;
    ~GroundStage();

    // Points frame and view at the ground with world (left, top) at the
    // view's corner. False, and nothing done, unless the view (bufferView's
    // size, as wide as the back buffer) lies wholly on the ground and the
    // pictures are memory bitmaps of one depth.
    bool aim(BITMAP* backBuffer, BITMAP* bufferView, BITMAP* ground, int left, int top);
    // Puts back what the frame drew over.
    void putBack();
    void release();
};
