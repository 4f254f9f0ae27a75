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
    Rgb body{30, 102, 60};
    Rgb shade{18, 72, 44};
    Rgb light{50, 130, 74};
    Rgb snow{244, 248, 253};
    Rgb snowShade{196, 212, 238};
    // trunk
    box(tall, 14, 82, 18, 93, Rgb{96, 60, 34});
    vline(tall, 14, 82, 93, Rgb{128, 84, 50});
    vline(tall, 18, 82, 93, Rgb{66, 40, 22});
    // tiers from the bottom up; each upper tier overlaps the one below, and a
    // band of snow lies on every tier just under the next one
    const int tiers = 6;
    const double ground = 86;
    const double tierH = 82.0 / (1 + (tiers - 1) * 0.55);
    static int owner[96][32];
    for (auto& row : owner)
        for (int& o : row)
            o = -1;
    for (int i = 0; i < tiers; ++i) {
        double bottom = ground - i * tierH * 0.55;
        double top = bottom - tierH;
        double half = 14.0 * (1.0 - 0.7 * i / (tiers - 1));
        for (int y = int(top); y <= int(bottom) + 2; ++y) {
            double t = (y - top) / tierH;
            int w = int(half * std::min(1.0, t) + 0.5);
            for (int px = 16 - w; px <= 16 + w; ++px) {
                double droop = 1.6 * std::fabs(std::sin((px - 16) * 0.8 + i));
                if (y > bottom + droop)
                    continue;
                Rgb c = px > 16 + w / 4 ? shade : (px < 16 - w / 2 ? light : body);
                dot(tall, px, y, c);
                if (y >= 0 && y < 96)
                    owner[y][px] = i;
            }
        }
    }
    // snow lying on the upper surface of every bough that shows
    for (int x = 0; x < 32; ++x)
        for (int y = 1; y < 90; ++y) {
            int o = owner[y][x];
            if (o < 0 || owner[y - 1][x] == o)
                continue;
            int depth = 2 + int(hashUnit(x, y, 71) * 1.6);
            for (int d = 0; d < depth && y + d < 96 && owner[y + d][x] == o; ++d)
                dot(tall, x, y + d, d == 0 ? snow : (x > 18 ? snowShade : mix(snow, snowShade, 0.4)));
        }
    // snow on the tip
    dot(tall, 16, 3, snow);
    dot(tall, 16, 4, snow);
    outline(tall, 0, 0, 31, 95, Rgb{14, 44, 30});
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

// The pushable blocks slide over ice and cobbles as sprites of their own,
// so everything around the object is magenta and the ground shows through.
inline void drawBlockPictures(BITMAP* sheet)
{
    struct Block { int number; void (*draw)(BITMAP*); };
    const Block blocks[] = {{44, drawCrate}, {45, drawRedGiftBlock}, {46, drawGreenGiftBlock}, {47, drawIceBlock}};
    for (const Block& b : blocks) {
        BITMAP* t = tileCell(sheet, b.number);
        clear_to_color(t, maskColour());
        b.draw(t);
        destroy_bitmap(t);
    }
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
        {57, drawWoodpile},       {58, drawMarketStall}, {59, drawGate},
    };
    for (const Prop& p : props) {
        BITMAP* t = tileCell(sheet, p.number);
        fillSnow(t);
        p.draw(t);
        destroy_bitmap(t);
    }
    drawBlockPictures(sheet);
}

}  // namespace art
