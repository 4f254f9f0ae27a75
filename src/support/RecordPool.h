// Records of one kind laid side by side in large blocks of memory, so a pass
// over many characters, blocks or list nodes reads memory that lies close
// together instead of following pointers all over the heap.
//
// A record keeps its address for as long as it lives (the occupancy grid and
// the lists hold records by address). A freed record's room is handed out
// again, the latest freed first; once every record of the pool is freed (a
// level is released), the next records are laid out from the start again, in
// the order they are made. The game makes and frees its records on one
// thread only.
#pragma once

#include <cstddef>
#include <vector>

class RecordPool {
public:
    // Records of recordSize bytes (rounded up to alignment, a power of two).
    RecordPool(std::size_t recordSize, std::size_t alignment);
    RecordPool(const RecordPool&) = delete;
    RecordPool& operator=(const RecordPool&) = delete;
    ~RecordPool();

    // Room for one record; never null (a failed block throws std::bad_alloc
    // as operator new does).
    void* take();
    // Gives back room take() handed out.
    void give(void* record);

    // Records handed out and not given back.
    std::size_t inUse() const { return used; }
    // The size each record takes in its block: records lie this far apart.
    std::size_t stride() const { return recordStride; }

private:
    struct FreeRoom {
        FreeRoom* next;
    };
    std::size_t recordStride;
    std::size_t alignment;
    std::vector<char*> blocks;   // each holds blockRecords(i) records
    std::size_t blockInUse;      // the block new records are laid out in
    std::size_t nextInBlock;     // the next unused record of that block
    FreeRoom* freed;             // freed rooms, the latest first
    std::size_t used;

    static std::size_t blockRecords(std::size_t block);
};

// The pool of one kind of record (list nodes, blocks), made on first use and
// kept for the whole run (a record freed as the program ends still finds its
// pool).
template <typename Record>
RecordPool& poolOf()
{
    static RecordPool& pool = *new RecordPool(sizeof(Record), alignof(Record));
    return pool;
}
