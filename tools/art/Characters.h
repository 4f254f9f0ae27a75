// The 384 x 640 character sheet: the player elf, the friendly elf, the
// snowball-throwing elf, the ram and the imp (every hostile character that
// has no look of its own), every frame 32 x 64 with the feet on the frame's
// bottom row and magenta around; and the thrown snowball, 16 x 16 at
// (352, 0).
#pragma once

#include "Paint.h"

namespace art {

struct ElfLook {
    Rgb coat, coatDark, coatLight;
    Rgb hat, hatDark;
    Rgb trim;
    Rgb hair;
    Rgb legA, legB;  // striped tights
    Rgb boots;
    Rgb belt, buckle;
    Rgb skin{250, 212, 178};
    Rgb skinDark{224, 170, 136};
    bool scarf = false;
    Rgb scarfA{}, scarfB{};
    bool frown = false;  // the mischievous elves look cross
    bool snowball = false;  // carries a snowball ready to throw
    bool shockMark = true;
    bool mask = false;  // a bandit's kerchief over nose and mouth
    Rgb maskColour{150, 30, 40};
};

enum class Facing { DOWN, LEFT, UP };

enum class Pose {
    WALK,      // uses the step value -1, 0, 1
    BLINK,     // standing with closed eyes
    STARTLED,  // arms up, eyes wide, hat hopping
    YAWN,      // arms stretched, mouth wide open
    SLEEPY,    // eyes shut, arms down
    THROW,     // arm raised behind the head with a snowball
};

inline const Rgb EYE{34, 26, 40};
inline const Rgb OUTLINE{40, 30, 44};

// The pointed cap: a cone from the brim up to a floppy tip that leans to
// `lean` (-1 left, +1 right), and the white pompom on the end.
inline void drawHat(BITMAP* f, const ElfLook& look, int brimY, int lean, int lift, bool fromBehind)
{
    brimY -= lift;
    int tipX = 16 + lean * 7;
    int tipY = brimY - 11;
    poly(f, {9, brimY, 23, brimY, 16 + lean * 5, brimY - 10, 16 + lean * 2, brimY - 12}, look.hat);
    poly(f, {16 + lean * 2, brimY - 12, 16 + lean * 5, brimY - 10, tipX, tipY + 3}, look.hat);
    // shading on the side away from the light
    tri(f, 23, brimY, 16 + lean * 5, brimY - 10, 19, brimY, look.hatDark);
    if (!fromBehind)
        seg(f, 12, brimY - 2, 15 + lean * 2, brimY - 10, lighter(look.hat, 40));
    // fur brim
    box(f, 9, brimY - 1, 23, brimY + 1, look.trim);
    hline(f, 9, brimY + 1, 23, lighter(look.trim, -36));
    dot(f, 8, brimY, look.trim);
    dot(f, 24, brimY, look.trim);
    // pompom
    disc(f, tipX, tipY + 3, 2, look.trim);
    dot(f, tipX - 1, tipY + 2, Rgb{255, 255, 255});
    dot(f, tipX + 1, tipY + 4, lighter(look.trim, -40));
}

inline void drawEars(BITMAP* f, const ElfLook& look, int headY, bool both)
{
    poly(f, {11, headY - 1, 11, headY + 2, 5, headY - 4}, look.skin);
    dot(f, 9, headY - 1, look.skinDark);
    if (both) {
        poly(f, {21, headY - 1, 21, headY + 2, 27, headY - 4}, look.skin);
        dot(f, 23, headY - 1, look.skinDark);
    }
}

// The body from the shoulders down, seen from the front or the back.
inline void drawFrontBody(BITMAP* f, const ElfLook& look, int step, Pose pose, bool back)
{
    // legs and boots; the stepping leg is lifted a pixel
    for (int side = 0; side < 2; ++side) {
        int lx = side == 0 ? 12 : 18;
        int lift = (step == -1 && side == 0) || (step == 1 && side == 1) ? 2 : 0;
        for (int y = 56; y <= 60 - lift; ++y)
            hline(f, lx, y, lx + 2, ((y + lift) % 2) ? look.legA : look.legB);
        int by = 61 - lift;
        box(f, lx - 1, by, lx + 3, by + 2, look.boots);
        dot(f, side == 0 ? lx - 2 : lx + 4, by, look.boots);
        dot(f, side == 0 ? lx - 2 : lx + 4, by - 1, look.boots);
        hline(f, lx, by, lx + 2, lighter(look.boots, 40));
    }
    // tunic with a zigzag hem
    poly(f, {11, 43, 21, 43, 23, 55, 9, 55}, look.coat);
    for (int x = 9; x <= 23; x += 3)
        tri(f, x, 55, x + 3, 55, x + 1, 57, look.coat);
    poly(f, {18, 43, 21, 43, 23, 55, 19, 55}, look.coatDark);
    vline(f, 12, 44, 54, look.coatLight);
    hline(f, 9, 55, 23, look.trim);
    // belt
    box(f, 10, 50, 22, 51, look.belt);
    if (!back) {
        rect(f, 15, 49, 17, 52, pack(look.buckle));
        dot(f, 16, 46, look.trim);
        dot(f, 16, 47, look.coatLight);
    }
    // arms
    int leftUp = 0;
    int rightUp = 0;
    if (pose == Pose::WALK) {
        leftUp = step == 1 ? 2 : (step == -1 ? -1 : 0);
        rightUp = step == -1 ? 2 : (step == 1 ? -1 : 0);
    }
    auto arm = [&](int x, int up) {
        box(f, x, 44, x + 2, 51 - up, look.coat);
        dot(f, x + (x < 16 ? 0 : 2), 44, look.coatDark);
        box(f, x, 52 - up, x + 2, 53 - up, look.trim);
        box(f, x, 54 - up, x + 2, 55 - up, look.skin);
    };
    if (pose == Pose::STARTLED || pose == Pose::YAWN) {
        // arms thrown up beside the head
        for (int side = 0; side < 2; ++side) {
            int sx = side == 0 ? 8 : 22;
            int hx = side == 0 ? 5 : 25;
            int hy = pose == Pose::YAWN ? 30 : 36;
            seg(f, sx, 45, hx, hy + 3, look.coat);
            seg(f, sx + (side == 0 ? 1 : -1), 45, hx + (side == 0 ? 1 : -1), hy + 3, look.coat);
            seg(f, sx + (side == 0 ? 2 : -2), 46, hx + (side == 0 ? 2 : -2), hy + 4, look.coatDark);
            box(f, hx - 1, hy + 1, hx + 1, hy + 2, look.trim);
            box(f, hx - 1, hy - 1, hx + 1, hy, look.skin);
        }
    } else if (pose == Pose::THROW) {
        arm(20, 0);
        // throwing arm raised high behind the shoulder
        seg(f, 9, 45, 6, 36, look.coat);
        seg(f, 10, 45, 7, 36, look.coat);
        seg(f, 8, 45, 5, 37, look.coatDark);
        box(f, 5, 34, 7, 35, look.skin);
        disc(f, 5, 31, 3, Rgb{250, 252, 255});
        dot(f, 4, 30, Rgb{255, 255, 255});
        dot(f, 7, 33, Rgb{200, 214, 236});
    } else {
        arm(8, leftUp);
        arm(22, rightUp);
        if (look.snowball && !back) {
            disc(f, 23, 56 - rightUp, 2, Rgb{250, 252, 255});
            dot(f, 24, 57 - rightUp, Rgb{200, 214, 236});
        }
    }
    if (look.scarf && !back) {
        box(f, 11, 42, 21, 44, look.scarfA);
        for (int x = 12; x <= 20; x += 3)
            vline(f, x, 42, 44, look.scarfB);
        box(f, 17, 45, 19, 50, look.scarfA);
        hline(f, 17, 47, 19, look.scarfB);
        hline(f, 17, 50, 19, look.scarfB);
    } else if (look.scarf) {
        box(f, 11, 42, 21, 44, look.scarfA);
        for (int x = 12; x <= 20; x += 3)
            vline(f, x, 42, 44, look.scarfB);
    } else {
        hline(f, 12, 43, 20, look.trim);
    }
}

inline void drawFace(BITMAP* f, const ElfLook& look, int headY, Pose pose)
{
    int ey = headY;
    bool closed = pose == Pose::BLINK || pose == Pose::SLEEPY || pose == Pose::YAWN;
    if (closed) {
        hline(f, 12, ey + 1, 14, look.skinDark);
        hline(f, 18, ey + 1, 20, look.skinDark);
        dot(f, 12, ey, look.skinDark);
        dot(f, 20, ey, look.skinDark);
    } else if (pose == Pose::STARTLED) {
        box(f, 12, ey - 1, 14, ey + 1, Rgb{255, 255, 255});
        box(f, 18, ey - 1, 20, ey + 1, Rgb{255, 255, 255});
        dot(f, 13, ey, EYE);
        dot(f, 19, ey, EYE);
    } else {
        vline(f, 13, ey - 1, ey + 1, EYE);
        vline(f, 19, ey - 1, ey + 1, EYE);
        dot(f, 13, ey - 1, Rgb{255, 255, 255});
        dot(f, 19, ey - 1, Rgb{255, 255, 255});
    }
    if (look.frown) {
        seg(f, 11, ey - 3, 14, ey - 2, EYE);
        seg(f, 21, ey - 3, 18, ey - 2, EYE);
    }
    // rosy cheeks and nose
    dot(f, 11, ey + 2, Rgb{240, 140, 140});
    dot(f, 21, ey + 2, Rgb{240, 140, 140});
    dot(f, 16, ey + 2, look.skinDark);
    // mouth
    Rgb lip{170, 50, 56};
    if (pose == Pose::YAWN) {
        oval(f, 16, ey + 5, 2, 2, Rgb{120, 30, 40});
        dot(f, 16, ey + 6, Rgb{230, 110, 120});
    } else if (pose == Pose::STARTLED) {
        oval(f, 16, ey + 5, 1, 1, Rgb{120, 30, 40});
    } else if (pose == Pose::SLEEPY) {
        hline(f, 15, ey + 4, 17, lip);
    } else if (look.frown) {
        hline(f, 14, ey + 4, 18, lip);
        dot(f, 18, ey + 3, lip);
    } else {
        dot(f, 14, ey + 3, lip);
        hline(f, 15, ey + 4, 17, lip);
        dot(f, 18, ey + 3, lip);
    }
}

inline void drawElfFront(BITMAP* f, const ElfLook& look, int step, Pose pose, bool back)
{
    int bob = (pose == Pose::WALK && step != 0) ? 1 : 0;
    int headY = 37 + bob;
    drawFrontBody(f, look, step, pose, back);
    // head
    drawEars(f, look, headY, true);
    oval(f, 16, headY, 6, 5, look.skin);
    if (back) {
        oval(f, 16, headY, 6, 5, look.hair);
        for (int x = 11; x <= 21; x += 2)
            dot(f, x, headY + 4, lighter(look.hair, -30));
        vline(f, 16, headY - 3, headY + 3, lighter(look.hair, -20));
    } else {
        // fringe under the cap
        hline(f, 11, headY - 4, 21, look.hair);
        for (int x = 11; x <= 21; x += 2)
            dot(f, x, headY - 3, look.hair);
        dot(f, 10, headY - 2, look.hair);
        dot(f, 22, headY - 2, look.hair);
        drawFace(f, look, headY, pose);
        if (look.mask && pose != Pose::YAWN) {
            poly(f, {10, headY + 1, 22, headY + 1, 21, headY + 4, 16, headY + 7, 11, headY + 4}, look.maskColour);
            hline(f, 11, headY + 1, 21, lighter(look.maskColour, 40));
            dot(f, 14, headY + 4, lighter(look.maskColour, 60));
            dot(f, 18, headY + 3, lighter(look.maskColour, 60));
        }
    }
    if (pose == Pose::SLEEPY) {
        Rgb z{150, 190, 240};
        hline(f, 5, 19, 8, z);
        seg(f, 8, 19, 5, 22, z);
        hline(f, 5, 22, 8, z);
        hline(f, 2, 14, 4, z);
        dot(f, 3, 15, z);
        hline(f, 2, 16, 4, z);
    }
    int lift = pose == Pose::STARTLED ? 4 : 0;
    drawHat(f, look, headY - 5, back ? -1 : 1, lift, back);
    if (pose == Pose::STARTLED && look.shockMark) {
        // a little shock mark over the hopping cap
        vline(f, 27, 14, 18, Rgb{250, 200, 40});
        dot(f, 27, 20, Rgb{250, 200, 40});
    }
}

// Profile facing left; the right-facing frames are its mirror image.
inline void drawElfSide(BITMAP* f, const ElfLook& look, int step, Pose pose)
{
    int bob = (pose == Pose::WALK && step != 0) ? 1 : 0;
    int headY = 37 + bob;
    // legs: one forward, one back
    int spread = pose == Pose::WALK ? step * 4 : 0;
    auto leg = [&](int hipX, int footX, bool far) {
        Rgb a = far ? lighter(look.legA, -30) : look.legA;
        Rgb b = far ? lighter(look.legB, -30) : look.legB;
        for (int y = 54; y <= 60; ++y) {
            int x = hipX + (footX - hipX) * (y - 54) / 6;
            hline(f, x, y, x + 2, y % 2 ? a : b);
        }
        Rgb boot = far ? lighter(look.boots, -25) : look.boots;
        box(f, footX - 1, 61, footX + 3, 63, boot);
        dot(f, footX - 2, 61, boot);
        dot(f, footX - 3, 60, boot);  // curled toe
        hline(f, footX, 61, footX + 2, lighter(boot, 40));
    };
    leg(15, 15 + spread, true);
    leg(15, 15 - spread, false);
    // tunic
    poly(f, {12, 43, 20, 43, 22, 53, 10, 53}, look.coat);
    for (int x = 10; x <= 22; x += 3)
        tri(f, x, 53, x + 3, 53, x + 1, 55, look.coat);
    poly(f, {18, 43, 20, 43, 22, 53, 19, 53}, look.coatDark);
    hline(f, 10, 53, 22, look.trim);
    box(f, 11, 50, 21, 51, look.belt);
    box(f, 11, 49, 12, 52, look.buckle);
    if (look.scarf) {
        box(f, 12, 42, 20, 44, look.scarfA);
        box(f, 19, 44, 22, 47, look.scarfA);
        vline(f, 20, 44, 47, look.scarfB);
        vline(f, 14, 42, 44, look.scarfB);
    } else {
        hline(f, 12, 43, 20, look.trim);
    }
    // head: face to the left, pointed ear behind the cheek
    oval(f, 16, headY, 5, 5, look.skin);
    // hair at the back of the head
    for (int y = headY - 4; y <= headY + 3; ++y)
        hline(f, 18, y, 21 - (y > headY + 1 ? 1 : 0), look.hair);
    hline(f, 12, headY - 4, 20, look.hair);
    // the pointed ear, sweeping back and up
    poly(f, {16, headY, 18, headY + 3, 26, headY - 3}, look.skin);
    seg(f, 18, headY + 1, 23, headY - 1, look.skinDark);
    // nose
    dot(f, 10, headY + 1, look.skin);
    dot(f, 10, headY + 2, look.skinDark);
    dot(f, 11, headY + 2, look.skin);
    // eye and mouth
    bool closed = pose == Pose::BLINK || pose == Pose::SLEEPY;
    if (closed)
        hline(f, 12, headY + 1, 13, look.skinDark);
    else {
        vline(f, 12, headY - 1, headY + 1, EYE);
        dot(f, 12, headY - 1, Rgb{255, 255, 255});
    }
    if (look.frown)
        seg(f, 11, headY - 3, 14, headY - 2, EYE);
    dot(f, 14, headY + 2, Rgb{240, 140, 140});
    dot(f, 12, headY + 4, Rgb{170, 50, 56});
    dot(f, 13, headY + 4, Rgb{170, 50, 56});
    if (look.mask) {
        poly(f, {9, headY + 1, 18, headY + 1, 18, headY + 4, 12, headY + 6, 9, headY + 4}, look.maskColour);
        hline(f, 9, headY + 1, 18, lighter(look.maskColour, 40));
        // the knot at the back
        tri(f, 18, headY + 2, 22, headY + 1, 21, headY + 5, look.maskColour);
    }
    // swinging arm in front of the body
    int reach = pose == Pose::WALK ? -step * 3 : 0;
    if (pose == Pose::THROW) {
        seg(f, 16, 45, 22, 37, look.coat);
        seg(f, 17, 45, 23, 37, look.coat);
        box(f, 22, 35, 24, 36, look.skin);
        disc(f, 24, 32, 3, Rgb{250, 252, 255});
    } else {
        int handX = 15 + reach;
        seg(f, 15, 44, handX, 51, look.coat);
        seg(f, 16, 44, handX + 1, 51, look.coat);
        seg(f, 17, 44, handX + 2, 51, look.coatDark);
        box(f, handX, 52, handX + 2, 52, look.trim);
        box(f, handX, 53, handX + 2, 54, look.skin);
        if (look.snowball) {
            disc(f, handX + 1, 56, 2, Rgb{250, 252, 255});
            dot(f, handX + 2, 57, Rgb{200, 214, 236});
        }
    }
    // cap with its tip flopping backwards
    drawHat(f, look, headY - 5, 1, 0, false);
}

inline void drawElf(BITMAP* f, const ElfLook& look, Facing facing, int step, Pose pose)
{
    clear_to_color(f, maskColour());
    if (facing == Facing::LEFT)
        drawElfSide(f, look, step, pose);
    else
        drawElfFront(f, look, step, pose, facing == Facing::UP);
    outline(f, 0, 0, 31, 63, OUTLINE);
}

// The caught elf sits in the snow, dazed, cap knocked askew, stars circling.
inline void drawElfSitting(BITMAP* f, const ElfLook& look)
{
    clear_to_color(f, maskColour());
    // snow drift under the elf
    oval(f, 16, 61, 14, 2, Rgb{236, 242, 250});
    hline(f, 4, 63, 28, Rgb{206, 218, 238});
    // legs stuck out towards us: short striped shins and upturned boots
    for (int side = 0; side < 2; ++side) {
        int x = side == 0 ? 11 : 19;
        box(f, x, 54, x + 2, 57, look.legA);
        hline(f, x, 55, x + 2, look.legB);
        hline(f, x, 57, x + 2, look.legB);
        oval(f, x + 1, 60, 3, 2, look.boots);
        hline(f, x - 1, 59, x + 3, lighter(look.boots, 40));
        dot(f, x + 1, 57, look.boots);
    }
    // body, lower than when standing
    poly(f, {11, 44, 21, 44, 24, 55, 8, 55}, look.coat);
    poly(f, {18, 44, 21, 44, 24, 55, 19, 55}, look.coatDark);
    hline(f, 8, 55, 24, look.trim);
    box(f, 10, 50, 22, 51, look.belt);
    rect(f, 15, 49, 17, 52, pack(look.buckle));
    hline(f, 12, 43, 20, look.trim);
    // arms propped on the snow
    for (int side = 0; side < 2; ++side) {
        int sx = side == 0 ? 10 : 22;
        int hx = side == 0 ? 5 : 27;
        seg(f, sx, 45, hx, 55, look.coat);
        seg(f, sx + (side == 0 ? 1 : -1), 45, hx + (side == 0 ? 1 : -1), 55, look.coat);
        seg(f, sx + (side == 0 ? -1 : 1), 46, hx + (side == 0 ? -1 : 1), 55, look.coatDark);
        box(f, hx - 1, 56, hx + 1, 56, look.trim);
        box(f, hx - 1, 57, hx + 1, 58, look.skin);
    }
    // head with crossed-out eyes
    int headY = 38;
    drawEars(f, look, headY, true);
    oval(f, 16, headY, 6, 5, look.skin);
    hline(f, 11, headY - 4, 21, look.hair);
    dot(f, 10, headY - 2, look.hair);
    for (int ex : {13, 19}) {
        dot(f, ex, headY, EYE);
        dot(f, ex - 1, headY - 1, EYE);
        dot(f, ex + 1, headY - 1, EYE);
        dot(f, ex - 1, headY + 1, EYE);
        dot(f, ex + 1, headY + 1, EYE);
    }
    dot(f, 11, headY + 2, Rgb{240, 140, 140});
    dot(f, 21, headY + 2, Rgb{240, 140, 140});
    // wobbly mouth
    dot(f, 14, headY + 4, Rgb{170, 50, 56});
    dot(f, 15, headY + 3, Rgb{170, 50, 56});
    dot(f, 16, headY + 4, Rgb{170, 50, 56});
    dot(f, 17, headY + 3, Rgb{170, 50, 56});
    dot(f, 18, headY + 4, Rgb{170, 50, 56});
    // cap slipped over to one side
    poly(f, {9, headY - 3, 22, headY - 6, 12, headY - 12, 5, headY - 11}, look.hat);
    poly(f, {22, headY - 6, 16, headY - 5, 12, headY - 12}, look.hatDark);
    for (int i = 0; i < 3; ++i)
        seg(f, 9, headY - 3 - i + 1, 22, headY - 6 - i + 1, look.trim);
    disc(f, 4, headY - 9, 2, look.trim);
    // the snowball that did it, burst on top of the cap
    disc(f, 18, headY - 9, 2, Rgb{250, 252, 255});
    dot(f, 21, headY - 11, Rgb{250, 252, 255});
    dot(f, 15, headY - 12, Rgb{250, 252, 255});
    dot(f, 21, headY - 7, Rgb{250, 252, 255});
    // circling stars
    Rgb star{255, 214, 60};
    for (auto p : {std::pair<int, int>{7, 22}, {16, 19}, {25, 23}}) {
        dot(f, p.first, p.second, star);
        dot(f, p.first - 1, p.second, star);
        dot(f, p.first + 1, p.second, star);
        dot(f, p.first, p.second - 1, star);
        dot(f, p.first, p.second + 1, star);
    }
    outline(f, 0, 0, 31, 63, OUTLINE);
}

// The last capture frame: the elf frozen stiff inside a block of ice.
inline void drawElfFrozen(BITMAP* f, ElfLook look)
{
    look.shockMark = false;
    drawElf(f, look, Facing::DOWN, 0, Pose::STARTLED);
    Rgb ice{150, 206, 240};
    for (int y = 17; y <= 63; ++y)
        for (int x = 3; x <= 28; ++x) {
            int under = getpixel(f, x, y);
            Rgb c = under == maskColour() ? Rgb{196, 228, 248} : mix(unpack(under), ice, 0.45);
            if (((x - y) % 14 + 14) % 14 < 2)
                c = mix(c, Rgb{255, 255, 255}, 0.5);
            dot(f, x, y, c);
        }
    rect(f, 3, 17, 28, 63, pack(Rgb{90, 150, 210}));
    hline(f, 4, 18, 27, Rgb{245, 252, 255});
    vline(f, 4, 18, 62, Rgb{235, 248, 255});
    vline(f, 27, 18, 62, Rgb{120, 176, 224});
    // frost on the top
    hline(f, 3, 16, 28, Rgb{250, 252, 255});
    hline(f, 5, 15, 25, Rgb{250, 252, 255});
    outline(f, 0, 0, 31, 63, OUTLINE);
}

// ---- the ram ----

inline const Rgb WOOL{238, 230, 214};
inline const Rgb WOOL_SHADE{200, 190, 172};
inline const Rgb RAM_FACE{112, 96, 88};
inline const Rgb HORN{196, 164, 112};
inline const Rgb HORN_DARK{150, 118, 76};
inline const Rgb HOOF{58, 48, 46};

inline void woolBlob(BITMAP* f, int cx, int cy, int rx, int ry)
{
    oval(f, cx, cy, rx, ry, WOOL);
    // curly texture: little arcs of shade
    for (int y = cy - ry + 2; y <= cy + ry - 1; y += 3)
        for (int x = cx - rx + 2 + ((y / 3) % 2); x <= cx + rx - 2; x += 3)
            if (getpixel(f, x, y) == pack(WOOL)) {
                dot(f, x, y, WOOL_SHADE);
                dot(f, x + 1, y - 1, Rgb{252, 248, 240});
            }
    // shade along the bottom
    for (int x = cx - rx; x <= cx + rx; ++x)
        for (int y = cy + ry / 2; y <= cy + ry; ++y)
            if (getpixel(f, x, y) == pack(WOOL))
                dot(f, x, y, mix(WOOL, WOOL_SHADE, 0.6));
}

// A ram's horn curling round on itself (dir: which way the curl opens).
inline void curledHorn(BITMAP* f, int cx, int cy, int dir)
{
    circlefill(f, cx, cy, 4, pack(HORN));
    // the spiral groove
    for (int a = 0; a < 540; a += 15) {
        double r = 3.6 - a / 200.0;
        double rad = a * PI / 180.0;
        dot(f, cx + int(std::lround(dir * r * std::cos(rad))), cy + int(std::lround(r * std::sin(rad))), HORN_DARK);
    }
    dot(f, cx - dir * 2, cy - 3, Rgb{236, 212, 160});
    dot(f, cx - dir * 4, cy + 4, HORN);
}

inline void ramLeg(BITMAP* f, int x, int top, int lift)
{
    box(f, x, top, x + 1, 61 - lift, RAM_FACE);
    box(f, x, 62 - lift, x + 1, 63 - lift, HOOF);
}

inline void drawRamSide(BITMAP* f, int step)
{
    // legs behind the body first (far side darker)
    int a = step;
    ramLeg(f, 11 + a, 52, step == 1 ? 1 : 0);
    ramLeg(f, 23 - a, 52, step == -1 ? 1 : 0);
    ramLeg(f, 13 - a, 52, step == -1 ? 1 : 0);
    ramLeg(f, 25 + a, 52, step == 1 ? 1 : 0);
    woolBlob(f, 19, 48, 10, 7);
    // tail tuft
    disc(f, 29, 45, 2, WOOL);
    // head low and forward
    int bob = step != 0 ? 1 : 0;
    oval(f, 8, 47 + bob, 4, 4, RAM_FACE);
    poly(f, {4, 47 + bob, 2, 51 + bob, 7, 52 + bob, 9, 49 + bob}, RAM_FACE);
    dot(f, 3, 50 + bob, Rgb{50, 40, 40});
    // wool cap on the head and the horn curl
    disc(f, 10, 43 + bob, 3, WOOL);
    curledHorn(f, 11, 47 + bob, -1);
    dot(f, 6, 45 + bob, Rgb{250, 250, 240});
    dot(f, 6, 46 + bob, EYE);
    seg(f, 5, 44 + bob, 7, 44 + bob, EYE);
    outline(f, 0, 0, 31, 63, OUTLINE);
}

inline void drawRamFront(BITMAP* f, int step, bool back)
{
    int liftL = step == -1 ? 1 : 0;
    int liftR = step == 1 ? 1 : 0;
    ramLeg(f, 11, 52, liftL);
    ramLeg(f, 19, 52, liftR);
    woolBlob(f, 16, 48, 10, 8);
    if (back) {
        // rump with a tail, horns peeking over the top
        curledHorn(f, 9, 40, 1);
        curledHorn(f, 23, 40, -1);
        disc(f, 16, 40, 4, WOOL);
        woolBlob(f, 16, 49, 10, 8);
        oval(f, 16, 52, 2, 3, WOOL_SHADE);
        disc(f, 16, 51, 2, Rgb{252, 248, 240});
        ramLeg(f, 12, 56, liftL);
        ramLeg(f, 18, 56, liftR);
    } else {
        int bob = step != 0 ? 1 : 0;
        oval(f, 16, 50 + bob, 4, 6, RAM_FACE);
        oval(f, 16, 55 + bob, 3, 2, Rgb{150, 124, 116});
        dot(f, 15, 55 + bob, Rgb{60, 44, 44});
        dot(f, 17, 55 + bob, Rgb{60, 44, 44});
        disc(f, 16, 43 + bob, 4, WOOL);
        dot(f, 15, 42 + bob, WOOL_SHADE);
        dot(f, 17, 44 + bob, WOOL_SHADE);
        curledHorn(f, 9, 47 + bob, 1);
        curledHorn(f, 23, 47 + bob, -1);
        // eyes under cross brows: the ram charges
        dot(f, 14, 49 + bob, Rgb{250, 250, 240});
        dot(f, 18, 49 + bob, Rgb{250, 250, 240});
        dot(f, 14, 50 + bob, EYE);
        dot(f, 18, 50 + bob, EYE);
        seg(f, 13, 47 + bob, 15, 48 + bob, EYE);
        seg(f, 19, 47 + bob, 17, 48 + bob, EYE);
    }
    outline(f, 0, 0, 31, 63, OUTLINE);
}

// ---- the whole sheet ----

inline ElfLook playerLook()
{
    ElfLook l;
    l.coat = {46, 150, 70};
    l.coatDark = {30, 108, 50};
    l.coatLight = {86, 186, 100};
    l.hat = {214, 36, 44};
    l.hatDark = {160, 20, 32};
    l.trim = {246, 246, 250};
    l.hair = {150, 90, 44};
    l.legA = {214, 36, 44};
    l.legB = {246, 246, 250};
    l.boots = {120, 70, 40};
    l.belt = {44, 34, 30};
    l.buckle = {250, 206, 70};
    return l;
}

inline ElfLook friendLook()
{
    ElfLook l;
    l.coat = {54, 110, 200};
    l.coatDark = {36, 76, 150};
    l.coatLight = {100, 150, 230};
    l.hat = {54, 110, 200};
    l.hatDark = {36, 76, 150};
    l.trim = {246, 246, 250};
    l.hair = {236, 196, 100};
    l.legA = {246, 246, 250};
    l.legB = {54, 110, 200};
    l.boots = {90, 60, 44};
    l.belt = {40, 40, 56};
    l.buckle = {220, 220, 230};
    l.scarf = true;
    l.scarfA = {220, 40, 50};
    l.scarfB = {250, 250, 250};
    return l;
}

inline ElfLook throwerLook()
{
    ElfLook l;
    l.coat = {110, 60, 130};
    l.coatDark = {76, 38, 92};
    l.coatLight = {146, 92, 168};
    l.hat = {54, 48, 62};
    l.hatDark = {34, 30, 40};
    l.trim = {190, 190, 200};
    l.hair = {30, 28, 34};
    l.legA = {54, 48, 62};
    l.legB = {130, 120, 140};
    l.boots = {40, 36, 44};
    l.belt = {30, 26, 30};
    l.buckle = {170, 170, 180};
    l.skin = {236, 206, 180};
    l.skinDark = {204, 160, 132};
    l.frown = true;
    l.snowball = true;
    l.mask = true;
    return l;
}

// The imps: green-skinned, in dark crimson with black caps, scowling, so a
// hostile character is told from a friend at a glance.
inline ElfLook impLook()
{
    ElfLook l;
    l.coat = {140, 24, 40};
    l.coatDark = {96, 14, 28};
    l.coatLight = {186, 56, 70};
    l.hat = {34, 30, 38};
    l.hatDark = {18, 16, 22};
    l.trim = {226, 196, 60};
    l.hair = {24, 22, 26};
    l.legA = {34, 30, 38};
    l.legB = {226, 196, 60};
    l.boots = {30, 26, 30};
    l.belt = {24, 20, 24};
    l.buckle = {226, 196, 60};
    l.skin = {150, 196, 120};
    l.skinDark = {104, 150, 84};
    l.frown = true;
    return l;
}

// A snowball in flight, lit from the top left, with a dark rim two pixels
// wide so it reads against the white of the snow it flies over.
inline void drawSnowball(BITMAP* sheet, int x, int y)
{
    rectfill(sheet, x, y, x + 15, y + 15, maskColour());
    circlefill(sheet, x + 7, y + 8, 7, pack(Rgb{34, 42, 72}));
    circlefill(sheet, x + 7, y + 8, 6, pack(Rgb{72, 90, 128}));
    circlefill(sheet, x + 7, y + 8, 5, pack(Rgb{214, 226, 244}));
    circlefill(sheet, x + 6, y + 7, 4, pack(Rgb{244, 248, 255}));
    dot(sheet, x + 5, y + 5, Rgb{255, 255, 255});
    dot(sheet, x + 4, y + 6, Rgb{255, 255, 255});
    dot(sheet, x + 9, y + 11, Rgb{176, 194, 226});
}

inline void elfFrame(BITMAP* sheet, int x, int y, const ElfLook& look, Facing facing, int step, Pose pose,
                     bool mirror)
{
    BITMAP* frame = create_bitmap(32, 64);
    drawElf(frame, look, facing, step, pose);
    if (facing == Facing::LEFT && pose == Pose::WALK && step != 0 && false)
        (void)0;
    rectfill(sheet, x, y, x + 31, y + 63, maskColour());
    if (mirror)
        draw_sprite_h_flip(sheet, frame, x, y);
    else
        blit(frame, sheet, 0, 0, x, y, 32, 64);
    destroy_bitmap(frame);
}

// Four facings (down, left, up, right) of three walking frames, the middle
// one standing, starting at (x, y); the player adds a blink frame per row.
inline void elfRows(BITMAP* sheet, int x, int y, const ElfLook& look, bool blinkFrames)
{
    const Facing facings[4] = {Facing::DOWN, Facing::LEFT, Facing::UP, Facing::LEFT};
    for (int row = 0; row < 4; ++row) {
        bool mirror = row == 3;
        for (int col = 0; col < 3; ++col)
            elfFrame(sheet, x + col * 32, y + row * 64, look, facings[row], col - 1, Pose::WALK, mirror);
        if (blinkFrames)
            elfFrame(sheet, x + 96, y + row * 64, look, facings[row], 0, Pose::BLINK, mirror);
    }
}

inline void ramRows(BITMAP* sheet, int x, int y)
{
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            BITMAP* frame = create_bitmap(32, 64);
            clear_to_color(frame, maskColour());
            int step = col - 1;
            if (row == 0)
                drawRamFront(frame, step, false);
            else if (row == 2)
                drawRamFront(frame, step, true);
            else
                drawRamSide(frame, step);
            if (row == 3)
                draw_sprite_h_flip(sheet, frame, x + col * 32, y + row * 64);
            else
                blit(frame, sheet, 0, 0, x + col * 32, y + row * 64, 32, 64);
            destroy_bitmap(frame);
        }
}

// A lantern standing on the snow inside its cell: dark glass until the elf
// reaches it, then a warm flame with a glow of light around it.
inline void drawLantern(BITMAP* sheet, int x, int y, bool lit)
{
    rectfill(sheet, x, y, x + 31, y + 31, maskColour());
    Rgb iron{44, 46, 58};
    Rgb ironLight{92, 96, 116};
    if (lit) {
        // the glow: rings of pale gold, brightest near the glass
        disc(sheet, x + 16, y + 17, 13, Rgb{255, 236, 170});
        disc(sheet, x + 16, y + 17, 11, Rgb{255, 224, 130});
        for (int i = 0; i < 8; ++i) {
            double a = i * 3.14159265 / 4;
            dot(sheet, x + 16 + int(std::lround(std::cos(a) * 14)), y + 17 + int(std::lround(std::sin(a) * 14)),
                Rgb{255, 246, 200});
        }
    }
    // shadow and foot
    oval(sheet, x + 16, y + 29, 9, 2, Rgb{168, 182, 212});
    box(sheet, x + 10, y + 26, x + 22, y + 28, iron);
    hline(sheet, x + 10, y + 26, x + 22, ironLight);
    // the glass between four posts
    box(sheet, x + 10, y + 11, x + 22, y + 25, iron);
    Rgb glass = lit ? Rgb{255, 214, 96} : Rgb{70, 82, 110};
    Rgb glassLight = lit ? Rgb{255, 248, 214} : Rgb{104, 118, 148};
    box(sheet, x + 12, y + 12, x + 20, y + 24, glass);
    box(sheet, x + 14, y + 15, x + 18, y + 22, glassLight);
    vline(sheet, x + 16, y + 12, y + 24, iron);
    if (lit) {
        // the flame
        oval(sheet, x + 16, y + 19, 2, 4, Rgb{255, 160, 40});
        oval(sheet, x + 16, y + 20, 1, 2, Rgb{255, 250, 230});
    } else {
        dot(sheet, x + 16, y + 21, Rgb{30, 30, 36});  // the cold wick
    }
    // the roof, its snow and the ring to carry it by
    tri(sheet, x + 8, y + 11, x + 24, y + 11, x + 16, y + 5, iron);
    hline(sheet, x + 11, y + 9, x + 21, ironLight);
    hline(sheet, x + 13, y + 7, x + 19, Rgb{244, 248, 253});
    hline(sheet, x + 14, y + 6, x + 18, Rgb{244, 248, 253});
    circle(sheet, x + 16, y + 3, 2, pack(iron));
}

inline void drawCharacterSheet(BITMAP* sheet)
{
    clear_to_color(sheet, maskColour());
    ElfLook player = playerLook();
    elfRows(sheet, 0, 0, player, true);
    // startled, then the two yawning frames
    elfFrame(sheet, 32, 256, player, Facing::DOWN, 0, Pose::STARTLED, false);
    elfFrame(sheet, 64, 256, player, Facing::DOWN, 0, Pose::YAWN, false);
    elfFrame(sheet, 96, 256, player, Facing::DOWN, 0, Pose::SLEEPY, false);
    BITMAP* frame = create_sub_bitmap(sheet, 32, 320, 32, 64);
    drawElfSitting(frame, player);
    destroy_bitmap(frame);
    frame = create_sub_bitmap(sheet, 64, 320, 32, 64);
    drawElfFrozen(frame, player);
    destroy_bitmap(frame);

    elfRows(sheet, 128, 0, friendLook(), false);
    ElfLook thrower = throwerLook();
    elfRows(sheet, 128, 384, thrower, false);
    elfFrame(sheet, 224, 320, thrower, Facing::DOWN, 0, Pose::THROW, false);
    ramRows(sheet, 0, 384);
    elfRows(sheet, 256, 0, impLook(), false);
    drawSnowball(sheet, 352, 0);
    // the lantern between a level's sections, dark and lit (world/WalkFrames.h)
    drawLantern(sheet, 256, 576, false);
    drawLantern(sheet, 288, 576, true);
}

}  // namespace art
