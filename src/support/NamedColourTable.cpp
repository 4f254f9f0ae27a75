/*
 * Builds the named colours as packed integers and lists their addresses in one table, so a colour
 * can be reached by its constant or by its index. Each constant passes its three channels through
 * colourValue, which gives red * 65536 + green * 256 + blue, and splitColour takes such a value
 * apart again. The constants may get their values only while the program starts, so a global in
 * another file whose own initialiser reads one could run first and find 0.
 */
#include "support/NamedColour.h"

// Each entry is worked out once, in this order, before main runs, and never
// changes.
const int SNOW = colourValue(255, 250, 250);
// 248 * 65536 + 248 * 256 + 255 is 16316671, or f8f8ff in hexadecimal: each channel fills two hex
// digits, with red highest.
const int GHOST_WHITE = colourValue(248, 248, 255);
const int WHITE_SMOKE = colourValue(245, 245, 245);
const int GAINSBORO = colourValue(220, 220, 220);
const int FLORAL_WHITE = colourValue(255, 250, 240);
const int OLD_LACE = colourValue(253, 245, 230);
const int LINEN = colourValue(250, 240, 230);
const int ANTIQUE_WHITE = colourValue(250, 235, 215);
const int PAPAYA_WHIP = colourValue(255, 239, 213);
const int BLANCHED_ALMOND = colourValue(255, 235, 205);
const int BISQUE = colourValue(255, 228, 196);
const int PEACH_PUFF = colourValue(255, 218, 185);
const int NAVAJO_WHITE = colourValue(255, 222, 173);
const int MOCCASIN = colourValue(255, 228, 181);
const int CORNSILK = colourValue(255, 248, 220);
const int IVORY = colourValue(255, 255, 240);
const int LEMON_CHIFFON = colourValue(255, 250, 205);
const int SEASHELL = colourValue(255, 245, 238);
const int HONEYDEW = colourValue(240, 255, 240);
const int MINT_CREAM = colourValue(245, 255, 250);
const int AZURE = colourValue(240, 255, 255);
const int ALICE_BLUE = colourValue(240, 248, 255);
const int LAVENDER = colourValue(230, 230, 250);
const int LAVENDER_BLUSH = colourValue(255, 240, 245);
const int MISTY_ROSE = colourValue(255, 228, 225);
// The largest value in the table, 16777215. With channels kept in 0 to 255 no entry is negative,
// which redOf, greenOf and blueOf rely on, as % keeps the sign of a negative number.
const int WHITE = colourValue(255, 255, 255);
// Black packs to 0, so 0 is a real colour here and cannot also stand for no colour.
const int BLACK = colourValue(0, 0, 0);
const int DARK_SLATE_GRAY = colourValue(47, 79, 79);
// Both spellings have their own constant and their own table entry. A search of the table by value
// from the front meets index 27 first and stops before this one at 28.
const int DARK_SLATE_GREY = colourValue(47, 79, 79);
const int DIM_GRAY = colourValue(105, 105, 105);
const int DIM_GREY = colourValue(105, 105, 105);
const int SLATE_GRAY = colourValue(112, 128, 144);
const int SLATE_GREY = colourValue(112, 128, 144);
const int LIGHT_SLATE_GRAY = colourValue(119, 136, 153);
const int LIGHT_SLATE_GREY = colourValue(119, 136, 153);
// Plain grey, at 190, is lighter than DARK_GREY at 169 and darker than LIGHT_GREY at 211. Equal
// channels v pack to v * 65793, so this is 12500670.
const int GREY = colourValue(190, 190, 190);
const int GRAY = colourValue(190, 190, 190);
const int LIGHT_GREY = colourValue(211, 211, 211);
const int LIGHT_GRAY = colourValue(211, 211, 211);
const int MIDNIGHT_BLUE = colourValue(25, 25, 112);
const int NAVY = colourValue(0, 0, 128);
// Same value as NAVY, 128: with red and green at 0 the packed value is the blue channel itself.
const int NAVY_BLUE = colourValue(0, 0, 128);
const int CORNFLOWER_BLUE = colourValue(100, 149, 237);
const int DARK_SLATE_BLUE = colourValue(72, 61, 139);
const int SLATE_BLUE = colourValue(106, 90, 205);
const int MEDIUM_SLATE_BLUE = colourValue(123, 104, 238);
const int LIGHT_SLATE_BLUE = colourValue(132, 112, 255);
const int MEDIUM_BLUE = colourValue(0, 0, 205);
const int ROYAL_BLUE = colourValue(65, 105, 225);
const int BLUE = colourValue(0, 0, 255);
const int DODGER_BLUE = colourValue(30, 144, 255);
const int DEEP_SKY_BLUE = colourValue(0, 191, 255);
const int SKY_BLUE = colourValue(135, 206, 235);
const int LIGHT_SKY_BLUE = colourValue(135, 206, 250);
const int STEEL_BLUE = colourValue(70, 130, 180);
const int LIGHT_STEEL_BLUE = colourValue(176, 196, 222);
const int LIGHT_BLUE = colourValue(173, 216, 230);
const int POWDER_BLUE = colourValue(176, 224, 230);
const int PALE_TURQUOISE = colourValue(175, 238, 238);
const int DARK_TURQUOISE = colourValue(0, 206, 209);
const int MEDIUM_TURQUOISE = colourValue(72, 209, 204);
const int TURQUOISE = colourValue(64, 224, 208);
const int CYAN = colourValue(0, 255, 255);
const int LIGHT_CYAN = colourValue(224, 255, 255);
const int CADET_BLUE = colourValue(95, 158, 160);
const int MEDIUM_AQUAMARINE = colourValue(102, 205, 170);
const int AQUAMARINE = colourValue(127, 255, 212);
const int DARK_GREEN = colourValue(0, 100, 0);
const int DARK_OLIVE_GREEN = colourValue(85, 107, 47);
const int DARK_SEA_GREEN = colourValue(143, 188, 143);
const int SEA_GREEN = colourValue(46, 139, 87);
const int MEDIUM_SEA_GREEN = colourValue(60, 179, 113);
const int LIGHT_SEA_GREEN = colourValue(32, 178, 170);
const int PALE_GREEN = colourValue(152, 251, 152);
const int SPRING_GREEN = colourValue(0, 255, 127);
const int LAWN_GREEN = colourValue(124, 252, 0);
// Full green alone is 255 * 256, or 65280; DARK_GREEN has 100 in that channel, and LIGHT_GREEN
// mixes in red and blue.
const int GREEN = colourValue(0, 255, 0);
const int CHARTREUSE = colourValue(127, 255, 0);
const int MEDIUM_SPRING_GREEN = colourValue(0, 250, 154);
const int GREEN_YELLOW = colourValue(173, 255, 47);
const int LIME_GREEN = colourValue(50, 205, 50);
const int YELLOW_GREEN = colourValue(154, 205, 50);
const int FOREST_GREEN = colourValue(34, 139, 34);
const int OLIVE_DRAB = colourValue(107, 142, 35);
const int DARK_KHAKI = colourValue(189, 183, 107);
const int KHAKI = colourValue(240, 230, 140);
const int PALE_GOLDENROD = colourValue(238, 232, 170);
const int LIGHT_GOLDENROD_YELLOW = colourValue(250, 250, 210);
const int LIGHT_YELLOW = colourValue(255, 255, 224);
const int YELLOW = colourValue(255, 255, 0);
const int GOLD = colourValue(255, 215, 0);
const int LIGHT_GOLDENROD = colourValue(238, 221, 130);
const int GOLDENROD = colourValue(218, 165, 32);
const int DARK_GOLDENROD = colourValue(184, 134, 11);
const int ROSY_BROWN = colourValue(188, 143, 143);
const int INDIAN_RED = colourValue(205, 92, 92);
// Differs from INDIAN_RED only in name and index (96 against 95); changing the channels of one
// alone would make them two colours.
const int INDIAN_RED_ALT = colourValue(205, 92, 92);
const int SADDLE_BROWN = colourValue(139, 69, 19);
const int SIENNA = colourValue(160, 82, 45);
// Unpacking, traced: the value is 13468991; divided by 65536 it truncates to 205, divided by 256
// to 52613, whose remainder by 256 is 133, and its own remainder by 256 is 63.
const int PERU = colourValue(205, 133, 63);
const int BURLYWOOD = colourValue(222, 184, 135);
const int BEIGE = colourValue(245, 245, 220);
const int WHEAT = colourValue(245, 222, 179);
const int SANDY_BROWN = colourValue(244, 164, 96);
const int TAN = colourValue(210, 180, 140);
const int CHOCOLATE = colourValue(210, 105, 30);
const int FIREBRICK = colourValue(178, 34, 34);
const int BROWN = colourValue(165, 42, 42);
const int DARK_SALMON = colourValue(233, 150, 122);
const int SALMON = colourValue(250, 128, 114);
const int LIGHT_SALMON = colourValue(255, 160, 122);
const int ORANGE = colourValue(255, 165, 0);
const int DARK_ORANGE = colourValue(255, 140, 0);
const int CORAL = colourValue(255, 127, 80);
const int LIGHT_CORAL = colourValue(240, 128, 128);
const int TOMATO = colourValue(255, 99, 71);
const int ORANGE_RED = colourValue(255, 69, 0);
// Red weighs most in the packed value: 255 * 65536 is 16711680, far above LIGHT_GREEN's 9498256,
// so sorting by value orders by red first and not by brightness.
const int RED = colourValue(255, 0, 0);
const int HOT_PINK = colourValue(255, 105, 180);
const int DEEP_PINK = colourValue(255, 20, 147);
const int PINK = colourValue(255, 192, 203);
const int LIGHT_PINK = colourValue(255, 182, 193);
const int PALE_VIOLET_RED = colourValue(219, 112, 147);
const int MAROON = colourValue(176, 48, 96);
const int MEDIUM_VIOLET_RED = colourValue(199, 21, 133);
const int VIOLET_RED = colourValue(208, 32, 144);
const int MAGENTA = colourValue(255, 0, 255);
const int VIOLET = colourValue(238, 130, 238);
const int PLUM = colourValue(221, 160, 221);
const int ORCHID = colourValue(218, 112, 214);
const int MEDIUM_ORCHID = colourValue(186, 85, 211);
const int DARK_ORCHID = colourValue(153, 50, 204);
const int DARK_VIOLET = colourValue(148, 0, 211);
const int BLUE_VIOLET = colourValue(138, 43, 226);
const int PURPLE = colourValue(160, 32, 240);
const int MEDIUM_PURPLE = colourValue(147, 112, 219);
const int THISTLE = colourValue(216, 191, 216);
// These last seven stand apart from their related shades higher up. An entry added after them
// leaves the existing indices alone, while one put in among the others shifts the index of all
// that follow it.
const int DARK_GREY = colourValue(169, 169, 169);
const int DARK_GRAY = colourValue(169, 169, 169);
const int DARK_BLUE = colourValue(0, 0, 139);
const int DARK_CYAN = colourValue(0, 139, 139);
const int DARK_MAGENTA = colourValue(139, 0, 139);
const int DARK_RED = colourValue(139, 0, 0);
const int LIGHT_GREEN = colourValue(144, 238, 144);

// The pointers follow the order of the definitions above, from SNOW at 0 to LIGHT_GREEN at 143, so
// both lists have to change together. The table holds addresses, which do not depend on the
// constants having been computed yet. More entries than NAMED_COLOUR_COUNT would not compile;
// fewer would leave null pointers at the end for a loop over the count to follow.
const int* const namedColours[NAMED_COLOUR_COUNT] = {
    &SNOW, &GHOST_WHITE, &WHITE_SMOKE, &GAINSBORO, &FLORAL_WHITE, &OLD_LACE,
    &LINEN, &ANTIQUE_WHITE, &PAPAYA_WHIP, &BLANCHED_ALMOND, &BISQUE, &PEACH_PUFF,
    &NAVAJO_WHITE, &MOCCASIN, &CORNSILK, &IVORY, &LEMON_CHIFFON, &SEASHELL,
    &HONEYDEW, &MINT_CREAM, &AZURE, &ALICE_BLUE, &LAVENDER, &LAVENDER_BLUSH,
    &MISTY_ROSE, &WHITE, &BLACK, &DARK_SLATE_GRAY, &DARK_SLATE_GREY, &DIM_GRAY,
    &DIM_GREY, &SLATE_GRAY, &SLATE_GREY, &LIGHT_SLATE_GRAY, &LIGHT_SLATE_GREY, &GREY,
    &GRAY, &LIGHT_GREY, &LIGHT_GRAY, &MIDNIGHT_BLUE, &NAVY, &NAVY_BLUE,
    &CORNFLOWER_BLUE, &DARK_SLATE_BLUE, &SLATE_BLUE, &MEDIUM_SLATE_BLUE, &LIGHT_SLATE_BLUE, &MEDIUM_BLUE,
    &ROYAL_BLUE, &BLUE, &DODGER_BLUE, &DEEP_SKY_BLUE, &SKY_BLUE, &LIGHT_SKY_BLUE,
    &STEEL_BLUE, &LIGHT_STEEL_BLUE, &LIGHT_BLUE, &POWDER_BLUE, &PALE_TURQUOISE, &DARK_TURQUOISE,
    &MEDIUM_TURQUOISE, &TURQUOISE, &CYAN, &LIGHT_CYAN, &CADET_BLUE, &MEDIUM_AQUAMARINE,
    &AQUAMARINE, &DARK_GREEN, &DARK_OLIVE_GREEN, &DARK_SEA_GREEN, &SEA_GREEN, &MEDIUM_SEA_GREEN,
    &LIGHT_SEA_GREEN, &PALE_GREEN, &SPRING_GREEN, &LAWN_GREEN, &GREEN, &CHARTREUSE,
    &MEDIUM_SPRING_GREEN, &GREEN_YELLOW, &LIME_GREEN, &YELLOW_GREEN, &FOREST_GREEN, &OLIVE_DRAB,
    &DARK_KHAKI, &KHAKI, &PALE_GOLDENROD, &LIGHT_GOLDENROD_YELLOW, &LIGHT_YELLOW, &YELLOW,
    &GOLD, &LIGHT_GOLDENROD, &GOLDENROD, &DARK_GOLDENROD, &ROSY_BROWN, &INDIAN_RED,
    &INDIAN_RED_ALT, &SADDLE_BROWN, &SIENNA, &PERU, &BURLYWOOD, &BEIGE,
    &WHEAT, &SANDY_BROWN, &TAN, &CHOCOLATE, &FIREBRICK, &BROWN,
    &DARK_SALMON, &SALMON, &LIGHT_SALMON, &ORANGE, &DARK_ORANGE, &CORAL,
    &LIGHT_CORAL, &TOMATO, &ORANGE_RED, &RED, &HOT_PINK, &DEEP_PINK,
    &PINK, &LIGHT_PINK, &PALE_VIOLET_RED, &MAROON, &MEDIUM_VIOLET_RED, &VIOLET_RED,
    &MAGENTA, &VIOLET, &PLUM, &ORCHID, &MEDIUM_ORCHID, &DARK_ORCHID,
    &DARK_VIOLET, &BLUE_VIOLET, &PURPLE, &MEDIUM_PURPLE, &THISTLE, &DARK_GREY,
    &DARK_GRAY, &DARK_BLUE, &DARK_CYAN, &DARK_MAGENTA, &DARK_RED, &LIGHT_GREEN,
};
