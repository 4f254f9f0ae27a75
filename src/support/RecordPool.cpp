#include "support/RecordPool.h"

#include <cstdlib>
#include <new>

namespace {

// The first block holds this many records; each further block twice as many
// as the one before, up to the largest.
const std::size_t FIRST_BLOCK_RECORDS = 64;
const std::size_t LARGEST_BLOCK_RECORDS = 8192;

// Under the address sanitizer every record is its own allocation, so the
// sanitizer still sees a record used after it was freed, or never freed.
#if defined(__SANITIZE_ADDRESS__)
const bool ONE_ALLOCATION_A_RECORD = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
const bool ONE_ALLOCATION_A_RECORD = true;
#else
const bool ONE_ALLOCATION_A_RECORD = false;
#endif
#else
const bool ONE_ALLOCATION_A_RECORD = false;
#endif

} // namespace

RecordPool::RecordPool(std::size_t recordSize, std::size_t alignment)
    : recordStride(0), alignment(alignment < alignof(FreeRoom) ? alignof(FreeRoom) : alignment), blockInUse(0),
      nextInBlock(0), freed(nullptr), used(0)
{
    std::size_t size = recordSize < sizeof(FreeRoom) ? sizeof(FreeRoom) : recordSize;
    recordStride = (size + this->alignment - 1) & ~(this->alignment - 1);
}

RecordPool::~RecordPool()
{
    for (char* block : blocks) {
        std::free(block);
    }
}

std::size_t RecordPool::blockRecords(std::size_t block)
{
    std::size_t records = FIRST_BLOCK_RECORDS;
    for (std::size_t i = 0; i < block && records < LARGEST_BLOCK_RECORDS; i++) {
        records *= 2;
    }
    return records;
}

void* RecordPool::take()
{
    if (ONE_ALLOCATION_A_RECORD) {
        void* record = std::malloc(recordStride);
        if (record == nullptr) {
            throw std::bad_alloc();
        }
        used++;
        return record;
    }
    if (freed != nullptr) {
        FreeRoom* room = freed;
        freed = room->next;
        used++;
        return room;
    }
    while (blockInUse < blocks.size() && nextInBlock == blockRecords(blockInUse)) {
        blockInUse++;
        nextInBlock = 0;
    }
    if (blockInUse == blocks.size()) {
        std::size_t bytes = blockRecords(blockInUse) * recordStride;
        // aligned_alloc wants a size that is a multiple of the alignment:
        // every block holds a multiple of 64 records.
        char* block = static_cast<char*>(std::aligned_alloc(alignment < 64 ? 64 : alignment, bytes));
        if (block == nullptr) {
            throw std::bad_alloc();
        }
        blocks.push_back(block);
        nextInBlock = 0;
    }
    char* record = blocks[blockInUse] + nextInBlock * recordStride;
    nextInBlock++;
    used++;
    return record;
}

void RecordPool::give(void* record)
{
    if (record == nullptr) {
        return;
    }
    used--;
    if (ONE_ALLOCATION_A_RECORD) {
        std::free(record);
        return;
    }
    if (used == 0) {
        // Nothing lives in the pool: lay the next records out from the start.
        freed = nullptr;
        blockInUse = 0;
        nextInBlock = 0;
        return;
    }
    FreeRoom* room = static_cast<FreeRoom*>(record);
    room->next = freed;
    freed = room;
}
