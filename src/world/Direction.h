// Directions shared by every mover, and the characters' behaviours.
#pragma once

enum Direction {
    NONE = 0,
    DOWN = 1,
    UP = 2,
    RIGHT = 3,
    LEFT = 4,
    DOWN_RIGHT = 5,
    DOWN_LEFT = 6,
    UP_RIGHT = 7,
    UP_LEFT = 8,
    CAUGHT = 9  // the player only: the capture sequence is running
};

// The names are the level file's behaviour keywords.
enum Behaviour {
    RANDOM = 0,
    HUNT = 1,
    TEMP = 2,  // also the state of a character while it is talking
    FROZEN = 3,
    BOUNCE_HORIZONTAL = 4,
    BOUNCE_VERTICAL = 5,
    WALL_LEFT = 6,
    WALL_RIGHT = 7,
    ARCHER = 8,
    RAM = 9
};
