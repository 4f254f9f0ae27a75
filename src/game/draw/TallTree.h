// The tall fir tree: map code 4 stands its trunk in its own cell and its
// boughs and top in the two cells above, drawn over the characters. The
// tile pass and the ground picture both draw it from these tiles.
#pragma once

const int TALL_CODE = 4;
const int TALL_TRUNK_TILE = 29;
const int TALL_MIDDLE_TILE = 19;
const int TALL_TOP_TILE = 9;
