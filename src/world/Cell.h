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

// A character's (x, y) is its frame's bottom-right corner: it stands on the
// cell holding the point (x - 16, y), the middle of its feet.
inline Cell characterCell(int x, int y)
{
    return Cell{(x - 16) / CELL_SIZE, y / CELL_SIZE};
}

// A block's (x, y) is its top-left corner.
inline Cell blockCell(int x, int y)
{
    return Cell{x / CELL_SIZE, y / CELL_SIZE};
}

// Where a character put on a cell stands, by the rule the level loader
// places characters with: its frame's right edge on the cell's right edge,
// its feet on the cell's top row.
inline int characterXOn(Cell cell)
{
    return cell.column * CELL_SIZE + CELL_SIZE;
}

inline int characterYOn(Cell cell)
{
    return cell.row * CELL_SIZE;
}
