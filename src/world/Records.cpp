// Construction values of the three movers.
#include "world/Block.h"
#include "world/Npc.h"
#include "world/Player.h"

Player::Player()
    : x(0), y(0), frameX(0), frameY(0), lastMoveTime(0), moveDelay(20), blinkTime(0),
      yawnTime(0), sheetColumn(0), sheetRow(0), lastAnimTime(0), animDelay(250),
      animForward(false), idleToggle(false), idle(false), touched(false), alive(true),
      deathStage(0), sprite(nullptr), direction(NONE), facing(DOWN)
{
}

// savedBehaviour starts as RANDOM like behaviour, so a character that starts
// out talking (keyword "TEMP" in a level file) resumes as a wanderer.
Npc::Npc()
    : canTalk(false), x(0), y(0), moveDelay(0), stepsLeft(0), frameX(0), frameY(0),
      sheetColumn(0), sheetRow(0), lastAnimTime(0), animDelay(0), animForward(false),
      messages(nullptr), behaviour(RANDOM), savedBehaviour(RANDOM), sprite(nullptr),
      direction(NONE), lastMoveTime(0), endsQuest(false), homeColumn(0), homeRow(0),
      roamRange(0), occupancySlot(-1)
{
}

Block::Block()
    : x(0), y(0), frameX(0), frameY(0), stepsLeft(0), lastMoveTime(0), moveDelay(0),
      slides(false), direction(NONE), image(nullptr), occupancySlot(-1)
{
}
