// The 320 x 192 tile sheet: snow, the three terrain sets with their edge
// pieces, the tall fir tree, props and block pictures.
#pragma once

#include "Paint.h"
#include "Props.h"
#include "Terrain.h"

namespace art {

inline BITMAP* tileCell(BITMAP* sheet, int number)
{
    return create_sub_bitmap(sheet, (number % 10) * 32, (number / 10) * 32, 32, 32);
}

// One terrain set: centre, all-sides piece and the eight neighbour pieces,
// placed around the centre so that the piece for a neighbour at (dx, dy) is
// tile centre - dx - 10 * dy.
inline void drawTerrainSet(BITMAP* sheet, int centre, Rgb (*texture)(int, int), int waveSalt, bool wholeStones)
{
    Waves waves(waveSalt);
    auto paint = [&](int number, int dx, int dy) {
        BITMAP* t = tileCell(sheet, number);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
            {
                int qx = x;
                int qy = y;
                if (wholeStones) {
                    int u, v;
                    cobbleUnit(x, y, qx, qy, u, v);
                    qx = std::min(31, std::max(0, qx));
                    qy = std::min(31, std::max(0, qy));
                }
                putpixel(t, x, y, pieceCovers(waves, dx, dy, qx, qy) ? pack(texture(x, y)) : maskColour());
            }
        destroy_bitmap(t);
    };
    paint(centre, 0, 0);
    paint(centre - 8, 2, 2);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0)
                paint(centre - dx - 10 * dy, dx, dy);
}

// The tall fir: one 32 x 96 picture cut into tiles 9 (top), 19 and 29
// (trunk, with snow behind it since it lies on the ground layer).
inline void drawFirTree(BITMAP* sheet)
{
    BITMAP* tall = create_bitmap(32, 96);
    clear_to_color(tall, maskColour());
    Rgb dark{18, 74, 46};
    Rgb mid{28, 98, 58};
    Rgb light{46, 128, 74};
    // trunk
    box(tall, 13, 80, 18, 93, Rgb{96, 60, 34});
    vline(tall, 13, 80, 93, Rgb{128, 84, 50});
    vline(tall, 18, 80, 93, Rgb{70, 42, 24});
    struct Tier { int top, bottom, half; };
    Tier tiers[] = {{48, 84, 15}, {34, 68, 13}, {20, 52, 11}, {9, 36, 8}, {1, 20, 5}};
    for (const Tier& tier : tiers) {
        int cx = 16;
        tri(tall, cx, tier.top, cx - tier.half, tier.bottom, cx + tier.half, tier.bottom, mid);
        tri(tall, cx, tier.top, cx - tier.half, tier.bottom, cx - 2, tier.bottom, light);
        tri(tall, cx + 3, tier.top + 8, cx + tier.half, tier.bottom, cx + 2, tier.bottom, dark);
        // jagged bough tips along the lower edge
        for (int x = cx - tier.half; x <= cx + tier.half; ++x) {
            int drop = (x % 3 == 0) ? 2 : ((x % 3 == 1) ? 1 : 0);
            vline(tall, x, tier.bottom, tier.bottom + drop, x < cx ? mid : dark);
        }
        // snow resting on the bough: a band along the upper edge of the tier's skirt
        int band = tier.bottom - 3;
        for (int x = cx - tier.half + 1; x <= cx + tier.half - 1; ++x) {
            int edgeY = tier.top + (tier.bottom - tier.top) * std::abs(x - cx) / std::max(1, tier.half);
            int y0 = std::min(band, edgeY);
            int thick = 2 + int(hashUnit(x, tier.bottom, 5) * 2);
            if (std::abs(x - cx) < tier.half - 1)
                for (int y = y0; y < y0 + thick && y <= tier.bottom; ++y)
                    dot(tall, x, y, y == y0 ? Rgb{250, 252, 255} : Rgb{214, 228, 246});
        }
        // snow along the left slope of the tier
        for (int y = tier.top + 2; y < tier.bottom - 3; ++y) {
            int x = 16 - (tier.half * (y - tier.top)) / std::max(1, tier.bottom - tier.top);
            dot(tall, x + 1, y, Rgb{240, 246, 253});
        }
    }
    // a dusting of snow on the very top
    dot(tall, 16, 1, Rgb{250, 252, 255});
    hline(tall, 15, 2, 17, Rgb{250, 252, 255});
    for (int i = 0; i < 3; ++i) {
        BITMAP* t = tileCell(sheet, 9 + 10 * i);
        if (i == 2) {
            // the trunk cell is drawn over the snow ground
            fillSnow(t);
            shadow(t, 16, 26, 14, 4);
            masked_blit(tall, t, 0, 64, 0, 0, 32, 32);
        } else {
            blit(tall, t, 0, 32 * i, 0, 0, 32, 32);
        }
        destroy_bitmap(t);
    }
    destroy_bitmap(tall);
}

inline void drawTileSheet(BITMAP* sheet)
{
    clear_to_color(sheet, maskColour());
    BITMAP* ground = tileCell(sheet, 0);
    fillSnow(ground);
    destroy_bitmap(ground);

    drawTerrainSet(sheet, 12, frozenGrassAt, 1, false);
    drawTerrainSet(sheet, 16, iceAt, 2, false);
    drawTerrainSet(sheet, 42, cobbleAt, 4, true);
    drawFirTree(sheet);

    struct Prop { int number; void (*draw)(BITMAP*); };
    const Prop props[] = {
        {10, drawFence},          {14, drawStoneWall},   {18, drawLogWall},    {20, drawWindowWall},
        {24, drawDoor},           {28, drawRoof},        {30, drawLampPost},   {35, drawPresents},
        {36, drawSnowman},        {37, drawRock},        {38, drawSmallChristmasTree},
        {39, drawSled},           {40, drawWell},        {48, drawCandyCane},  {49, drawBarrel},
        {50, drawSignpost},       {54, drawBench},       {55, drawChimneyRoof}, {56, drawHedge},
        {57, drawWoodpile},       {58, drawMarketStall}, {59, drawGate},       {44, drawCrate},
        {47, drawIceBlock},
    };
    for (const Prop& p : props) {
        BITMAP* t = tileCell(sheet, p.number);
        fillSnow(t);
        p.draw(t);
        destroy_bitmap(t);
    }
    BITMAP* red = tileCell(sheet, 45);
    fillSnow(red);
    drawGiftBlock(red, Rgb{204, 34, 44}, Rgb{250, 214, 80});
    destroy_bitmap(red);
    BITMAP* green = tileCell(sheet, 46);
    fillSnow(green);
    drawGiftBlock(green, Rgb{36, 128, 64}, Rgb{230, 36, 48});
    destroy_bitmap(green);
}

}  // namespace art
