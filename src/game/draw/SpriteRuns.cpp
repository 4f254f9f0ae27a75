/*
 * Draws sprite frames through a cache keyed by sheet address and frame rectangle; draw falls back
 * to masked_blit whenever runsOf gives it null.
 */
#include "game/draw/SpriteRuns.h"

#include <allegro.h>

SpriteRuns::~SpriteRuns()
{
    release();
}

RLE_SPRITE* SpriteRuns::runsOf(BITMAP* sheet, int frameX, int frameY, int width, int height)
{
    Frame frame{sheet, frameX, frameY, width, height};
    auto found = runs.find(frame);
    if (found != runs.end()) {
        return found->second;
    }
    RLE_SPRITE* made = nullptr;
    // Only a frame wholly on its sheet: masked_blit's clipping of the rest
    // is left to masked_blit.
    if (frameX >= 0 && frameY >= 0 && width > 0 && height > 0 && frameX + width <= sheet->w &&
        frameY + height <= sheet->h) {
        BITMAP* part = create_sub_bitmap(sheet, frameX, frameY, width, height);
        if (part != nullptr) {
            made = get_rle_sprite(part);
            // The run-length sprite holds its own pixels, so this view into the sheet's memory can
            // go at once.
            destroy_bitmap(part);
        }
    }
    // Null is stored too, so a failed frame is not tried again until release.
    runs[frame] = made;
    return made;
}

void SpriteRuns::draw(BITMAP* sheet, int frameX, int frameY, BITMAP* target, int x, int y, int width, int height)
{
    // An RLE sprite can only be drawn onto a bitmap of its own colour depth.
    RLE_SPRITE* sprite = bitmap_color_depth(sheet) == bitmap_color_depth(target)
                             ? runsOf(sheet, frameX, frameY, width, height)
                             : nullptr;
    if (sprite == nullptr) {
        masked_blit(sheet, target, frameX, frameY, x, y, width, height);
        return;
    }
    draw_rle_sprite(target, sprite, x, y);
}

void SpriteRuns::release()
{
    for (auto& entry : runs) {
        if (entry.second != nullptr) {
            destroy_rle_sprite(entry.second);
        }
    }
    // Without this, later lookups and the destructor's release would reach freed sprites.
    runs.clear();
}
