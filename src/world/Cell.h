// The grid every mover lives on: 32 x 32-pixel cells, and the one rule that
// tells which cell a character or a block stands in.
#pragma once

const int CELL_SIZE = 32;

struct Cell {
    int column;
    int row;
};

inline bool operator==(const Cell& a, const Cell& b)
{
    return a.column == b.column && a.row == b.row;
}

inline bool operator!=(const Cell& a, const Cell& b)
{
    return !(a == b);
}

// A character's (x, y) is the right edge of its frame and the middle of its
// feet: it stands on the cell holding the point (x - 16, y).
inline Cell characterCell(int x, int y)
{
    return Cell{(x - 16) / CELL_SIZE, y / CELL_SIZE};
}

// A character placed on a row stands with its feet in the middle of that
// row's cells, so a step of the same length up or down takes it out of the
// cell.
inline int characterYOnRow(int iRowY)
{
    return iRowY + CELL_SIZE / 2;
}

// The row of pixels a character's soles are drawn on: its feet's y is the
// middle of its cell, and the picture stands on the cell's lower edge, so a
// character resting in a cell is drawn inside that cell.
inline int characterSoleY(int y)
{
    return y + CELL_SIZE / 2 - 1;
}

// A block's (x, y) is its top-left corner.
inline Cell blockCell(int x, int y)
{
    return Cell{x / CELL_SIZE, y / CELL_SIZE};
}

// Where a character put on a cell stands, by the rule the level loader
// places characters with: its frame's right edge on the cell's right edge,
// its feet in the middle of the cell.
inline int characterXOn(Cell cell)
{
    return cell.column * CELL_SIZE + CELL_SIZE;
}

inline int characterYOn(Cell cell)
{
    return characterYOnRow(cell.row * CELL_SIZE);
}
