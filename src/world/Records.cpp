// Construction values of the three movers.
#include "world/Block.h"
#include "world/Npc.h"
#include "world/Player.h"

#include "support/RecordPool.h"

Player::Player()
    : x(0), y(0), frameX(0), frameY(0), lastMoveTime(0), moveDelay(20), blinkTime(0),
      yawnTime(0), sheetColumn(0), sheetRow(0), lastAnimTime(0), animDelay(250),
      animForward(false), idleToggle(false), idle(false), touched(false), alive(true),
      deathStage(0), sprite(nullptr), direction(NONE), facing(DOWN),
      state(ElfState::RESTING), stepFrom{0, 0}, stepTo{0, 0}, turnedBack(false), blockedSince(-1)
{
}

// savedBehaviour starts as RANDOM like behaviour, so a character that starts
// out talking (keyword "TEMP" in a level file) resumes as a wanderer.
Npc::Npc()
    : canTalk(false), animForward(false), endsQuest(false), behaviour(RANDOM), direction(NONE), x(0), y(0),
      moveDelay(0), lastMoveTime(0), stepsLeft(0), lastAnimTime(0), animDelay(0), occupancySlot(-1),
      roamRange(0), homeColumn(0), homeRow(0), frameX(0), frameY(0), sheetColumn(0), sheetRow(0),
      savedBehaviour(RANDOM), messages(nullptr), sprite(nullptr)
{
}

Block::Block()
    : x(0), y(0), frameX(0), frameY(0), stepsLeft(0), lastMoveTime(0), moveDelay(0),
      slides(false), direction(NONE), image(nullptr), occupancySlot(-1)
{
}

// Both classes are final, so every record made with new is of their own
// size.
namespace {

// A character's fields of every pass fit in the first 64 bytes; starting
// each record on a cache line keeps them in one.
const std::size_t CACHE_LINE = 64;

} // namespace

// Made on first use and kept for the whole run, so a record freed as the
// program ends still finds its pool.
RecordPool& Npc::pool()
{
    static RecordPool& pool = *new RecordPool(sizeof(Npc), CACHE_LINE);
    return pool;
}

void* Npc::operator new(std::size_t)
{
    return pool().take();
}

void Npc::operator delete(void* record)
{
    pool().give(record);
}

RecordPool& Block::pool()
{
    return poolOf<Block>();
}

void* Block::operator new(std::size_t)
{
    return pool().take();
}

void Block::operator delete(void* record)
{
    pool().give(record);
}
