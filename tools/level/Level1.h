// The first level of Holly Hollow: a snowy village with a frozen pond, a
// meadow of bouncing imps and rams, and the Wild Wood behind the hedge with
// its archers and the hunters' yard, where the stolen presents are and the
// quest ends. make-level turns this into the level file and the map file
// the game reads.
//
// The way through, each leg ending where something stops the elf: east
// along the start row to the hedge, down beside the ice block (a rock stops
// the elf there) and push it east; it slides up to the archer and shields
// its row. East along that row behind the ice, down the clear lane to the
// yard fence, west to the hedge, down to the bottom lane, and east along it
// pushing the crate ahead, cell by cell, out of the lane archer's sight, to
// the yard's door, where the old elf keeping the hoard ends the quest.
#pragma once

namespace level1 {

// The map, one character per cell (64 columns, 48 rows); LEGEND below gives
// each character's tile code.
const char* const ART[] = {
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",  // 0
    "T........................................h.....................T",  // 1
    "T........................................h..............,,,,,,.T",  // 2
    "T.......T.......T.........T..............h.T............,,,,s,.T",  // 3
    "T..RRRCR..RCRRR.....RRRCR.....T..RRRCR...h....T.........,,,,,G.T",  // 4
    "T..RRRRR..RRRRR.....RRRRR........RRRRR.T.h.........T...T,,,,,,.T",  // 5
    "T..WLDLWw.WLDLWb....WLDLW.s......WLDLW...h..T...........,,,,,,.T",  // 6
    "T...======================......|..=..|..h.....................T",  // 7
    "T,,..............==................=.s...h..............T......T",  // 8
    "T,,......fffffff.==.........T..T...=.....h.....T..............TT",  // 9
    "T,,......f,,,,,,.==fff.............=..T..h................o....T",  // 10
    "T,,RRRCR.f,,,,,,.==....RCRRR.......=.....h........o............T",  // 11
    "T,,RRRRR.f,,,,,T.==....RRRRR.T...~~~~~...h......#####......T...T",  // 12
    "T,,WLDLWT........==..T.WLDLW...~~~~~~~~~.h...........T.........T",  // 13
    "T,,..=.......==========..=.....~~~~~~~~~.h...T.............##..T",  // 14
    "T,,..=....MM.===GXG=nn=..=....~~~~~~~~~~.h.......T.....o....#..T",  // 15
    "T,,..=.......==========..=....~~~~~~~~~~.h..................#..T",  // 16
    "T....=..P...P==========P.=.P|.~~~~~~~~~~.h.o......T.......T.#..T",  // 17
    "T.=============================~~~~~~~~~.h..........T.......#..T",  // 18
    "T.=============================~~~~o~~~~.h.....................T",  // 19
    "T.......P...P==========P...P|.~~~~~~~~~~..============..o......T",  // 20
    "T.........M..=O========.......~~~~~~~~~~oh.....................T",  // 21
    "T..RRRCR.....==========RCRRR..~~~~~~~~~~.h.....................T",  // 22
    "T..RRRRR...............RRRRR..~~~~~~~~~~.h.....o............T..T",  // 23
    "T.TWLDLW...............WLDLW..~~~~~~~~~~.h..........T..........T",  // 24
    "T....=.............T.....=.....~~~~~~~~~.h..T..................T",  // 25
    "T....=.....T.............=.....~~~~~~~~~.h...............T.....T",  // 26
    "T....=...................=.......~~~~~...h....o.T.o....T.......T",  // 27
    "T...=======================..............h.....................T",  // 28
    "T...............?==?.....................h..T...............T..T",  // 29
    "Thhhhhhhhhhhhhhhh==hhhhhhhhhhhhhhhhhhhhhhh............T..T.....T",  // 30
    "T,,,,,,,,,,,,,,,,,,,,,,,,,,,=,,,,,,,,,,,,h....T.....T..........T",  // 31
    "T,,,,,,,,,,,,,,,,,,,,,,,,,,,=,,,,,,,,,,,,h.................T...T",  // 32
    "T,,,,,,,,,,,,,,,,======================,,h.T.....T.............T",  // 33
    "T,,ffffffgffffff,o,,,,,,,,,,=,,,,,,,,,,,,h....................oT",  // 34
    "T,,f...........f,,,,,,,,,,,,=,,,,,,,,,T,,h......ffffffgfffffff.T",  // 35
    "T,,f...........f,,,,,,o,,,,,=,,,,,,,,,,,,h.....Tf,,,,,,,,,,,,f.T",  // 36
    "T,,f...........f,,,,,,,,,,,,=,,,,T,,,,,,,h..o...f,,,,,,,,,,,,f.T",  // 37
    "T,,f...........f,,,,T,,,,,,,=,,,,,,,,,,,,h......f,,,,,,,,,,,,f.T",  // 38
    "T,,f............,,,,,,,,,,,,=,,,,,,,,,,,,h......f,,,,,,,,,G,,f.T",  // 39
    "T,,f...........f,,,,,,,,,,,,=,,T,,,S,,,,,h...T..f,,,,,,,,G,,,f.T",  // 40
    "T,,f...........f,,,,,,,,,,,,=,,,,,,,,,,,,h......f,,,,,,,,,G,,f.T",  // 41
    "T,,f...........f,,,,,,,,T,,,=,,,,,,,,,,,,h....bwf,,,,,,,,,,,,f.T",  // 42
    "T,,f...........f,,,,,,,,,,,,=,,,,,,,T,,,,h......f,,,,,,,,,,,,f.T",  // 43
    "T,,fffffffffffff,,,,,,,,,,,,=,,,,,,,,,,,,h.T....f,,,,,,,,,,,,f.T",  // 44
    "T,,,,,,,,,,,,,,,,,,,,,,,,,,,=,,,,,,,,,,,,h......ffffffffff.fff.T",  // 45
    "T,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,h.....................T",  // 46
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",  // 47
};

struct LegendEntry {
    char symbol;
    int code;
};

const LegendEntry LEGEND[] = {
    {'.', 0},   // snow ground
    {',', 1},   // frozen grass
    {'~', 2},   // ice pond
    {'=', 3},   // packed-snow path
    {'T', 4},   // tall fir tree (walk behind it: the two cells above stay free)
    {'f', 10},  // wooden fence
    {'#', 14},  // stone wall
    {'W', 18},  // log-cabin wall
    {'L', 20},  // cabin wall with a lit window
    {'D', 24},  // cabin door
    {'R', 28},  // snowy roof
    {'P', 30},  // lamp post
    {'G', 35},  // pile of presents
    {'S', 36},  // snowman
    {'o', 37},  // snowy rock
    {'X', 38},  // small decorated Christmas tree
    {'s', 39},  // sled
    {'O', 40},  // stone well
    {'|', 48},  // candy-cane post
    {'b', 49},  // barrel
    {'n', 54},  // bench
    {'C', 55},  // roof with chimney
    {'h', 56},  // snowy hedge
    {'w', 57},  // woodpile
    {'?', 50},  // signpost
    {'M', 58},  // market stall
    {'g', 59},  // closed gate
};

// The player starts at (576, 592), in the middle of this cell.
const int START_COLUMN = 17;
const int START_ROW = 18;

// Blocks, by the cell they rest on.
struct BlockPlacement {
    int column;
    int row;
    int tile;       // 44 crate, 45 red gift, 46 green gift, 47 ice
    int moveDelay;  // ms per 4-pixel step
    bool slides;
};

const BlockPlacement BLOCKS[] = {
    {41, 20, 47, 20, true},   // plugs the gap in the hedge; pushed east it slides to the archer
    {37, 14, 47, 20, true},   // skating blocks on the pond
    {33, 22, 47, 20, true},
    {49, 46, 44, 25, false},  // the crate to push ahead along the archer's lane
    {15, 39, 44, 25, false},  // sits in the way into the ram field
    {15, 16, 45, 25, false},  // gifts under the village tree
    {19, 16, 46, 25, false},
    {9, 7, 44, 25, false},    // by the woodpile
};

// Characters, by the cell they stand on; the level file gives an Npc's
// column one more than its cell's, since its x is its frame's right edge.
struct NpcPlacement {
    const char* keyword;
    int column;
    int row;
    int talk;       // 1 friendly (can talk), 0 hostile, 2 friendly and ends the quest
    int moveDelay;  // ms per 5-pixel step
    int animDelay;  // ms per frame
    const char* message;  // one word: words joined by '_', shown in the message box
};

const NpcPlacement NPCS[] = {
    // The village: friendly folk with advice. The elf beside the start says
    // what the quest is; its message is the first one a player meets.
    {"WALL_LEFT", 17, 17, 1, 40, 250,
     "Hunters_stole_our_presents!_Find_their_yard_in_the_far_south-east."},
    {"RANDOM", 6, 25, 1, 45, 200,
     "Arrows_walk._Space_talks_to_folk_and_pushes_crates_and_ice_blocks."},
    {"RANDOM", 12, 8, 1, 50, 220,
     "Psst!_You_can_walk_behind_the_tall_firs._Their_trunks_stop_snowballs,_too."},
    {"WALL_LEFT", 29, 17, 1, 40, 250,
     "East_lies_the_frozen_pond._The_ice_is_thick:_skate_across_it!"},
    {"WALL_RIGHT", 29, 20, 1, 40, 250,
     "Past_the_hedge,_archers_watch_their_row_and_column._Keep_something_between!"},
    // The pond.
    {"FROZEN", 33, 16, 1, 40, 200,
     "Brrr..._That_ice_block_in_the_hedge?_Push_it_east:_it_slides_till_it_hits."},
    {"BOUNCE_HORIZONTAL", 31, 24, 1, 35, 150,
     "Wheee!_I_could_skate_on_this_pond_all_winter_long!"},
    // The meadow gateway and the ram field.
    {"WALL_LEFT", 16, 31, 1, 40, 250,
     "Imps_bounce_along_the_lanes_below._Wait_till_they_pass,_then_cross!"},
    {"WALL_RIGHT", 19, 31, 1, 40, 250,
     "Never_line_up_with_a_ram:_it_charges_straight_at_you!"},
    {"RANDOM", 9, 42, 1, 55, 230,
     "Shh,_the_rams_are_resting._Keep_out_of_their_rows_and_columns."},
    // The Wild Wood.
    {"WALL_RIGHT", 43, 22, 1, 40, 250,
     "Hunters_roam_the_south-east_yard._An_archer_guards_its_lane:_push_the_crate!"},
    {"WALL_LEFT", 58, 4, 1, 40, 250,
     "A_ram_rests_in_this_corner._The_hunters'_yard_is_far_to_the_south."},
    // The quest's end: the old elf who kept the hunters penned in their yard
    // with the hoard (talk flag 2: talking to her completes the level).
    {"WALL_LEFT", 58, 45, 2, 40, 250,
     "You_found_the_hoard!_I_kept_the_hunters_penned_in._Take_the_gifts_home!"},
    // Hostile: imps bouncing along the meadow lanes and wandering the grass
    // (a hostile wanderer keeps within 6 cells of its place).
    {"BOUNCE_HORIZONTAL", 22, 33, 0, 40, 180, "Gotcha!_Imps_rule_the_lanes!"},
    {"BOUNCE_VERTICAL", 28, 40, 0, 40, 180, "Gotcha!_Imps_rule_the_lanes!"},
    {"RANDOM", 35, 44, 0, 45, 200, "Gotcha!"},
    {"RANDOM", 24, 45, 0, 45, 200, "Gotcha!"},
    // Hostile: rams in their field and one in the wood.
    {"RAM", 6, 37, 0, 30, 200, "Baa!_Never_line_up_with_a_ram."},
    {"RAM", 12, 41, 0, 30, 200, "Baa!_Never_line_up_with_a_ram."},
    {"RAM", 52, 3, 0, 30, 200, "Baa!_Never_line_up_with_a_ram."},
    // Hostile: archers with their lines of sight.
    {"ARCHER", 55, 20, 0, 50, 250, "Spotted!_Keep_something_between_us."},
    {"ARCHER", 45, 8, 0, 50, 250, "Spotted!_Keep_something_between_us."},
    {"ARCHER", 62, 46, 0, 50, 250, "Spotted!_Keep_something_between_us."},
    // Hostile: the hunters in their yard.
    {"HUNT", 52, 38, 0, 50, 180, "Caught_you!"},
    {"HUNT", 54, 42, 0, 55, 180, "Caught_you!"},
};

// Lanterns between the village's parts, on cells of the way: the gap in
// the hedge east of the pond, the lane south past the archer, and the way
// down to the hunters' yard. After a catch the elf starts again at the last
// one it reached.
struct Lantern {
    int column;
    int row;
};

const Lantern LANTERNS[] = {
    {40, 19},
    {53, 28},
    {42, 40},
};

}  // namespace level1
