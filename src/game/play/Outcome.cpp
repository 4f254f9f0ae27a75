// How a run of the level ends and how the next one starts: a hostile
// character (or an archer's snowball) catches the elf, or the elf talks to
// the character that ends the quest. Either way the message box says what
// happened and how to go on; Enter then reloads the level with a fresh elf
// (at the last lantern reached, Backspace at the start), or after the quest
// goes on to the campaign's next level (or back to the
// menu after the last, or a level played alone). Escape leaves as always.
#include <allegro.h>
#include <cmath>
#include <string>

#include "game/Game.h"
#include "support/ScreenSwitch.h"
#include "support/Sound.h"

#include "game/level/Cells.h"
#include "game/campaign/LevelOrder.h"
#include "game/campaign/SavedProgress.h"
#include "support/Timing.h"
#include "world/Npc.h"

namespace {

const char* const RETRY_HINT = "Enter: try again   Escape: leave";
// Once a lantern is lit: Enter goes back to it, Backspace to the start. On
// two lines where the message leaves room, else on its last line.
const char* const LANTERN_HINT = "Enter: back to the lantern";
const char* const WHOLE_LEVEL_HINT = "Backspace: the whole level";
const char* const SHORT_LANTERN_HINT = "Enter: lantern  Backspace: restart";
const char* const MENU_HINT = "Enter: back to the menu";
const char* const NEXT_LEVEL_HINT = "Enter: on to the next level";
const char* const LAST_LEVEL_HINT = "Enter: go on";

// A snowball covers this many pixels per second, and is in the air at least
// this long, so even a throw at close range can be seen.
const int SNOWBALL_SPEED = 400;
const int SHORTEST_FLIGHT = 150;

// Where a character's snowball leaves or hits it: the middle of its cell,
// half a cell up.
int throwX(int characterX) { return characterCell(characterX, 0).column * CELL_SIZE + 16; }
int throwY(int characterY) { return characterCell(0, characterY).row * CELL_SIZE; }

int flightTime(int dx, int dy)
{
    int distance = static_cast<int>(std::lround(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy)));
    int time = distance * 1000 / SNOWBALL_SPEED;
    return time < SHORTEST_FLIGHT ? SHORTEST_FLIGHT : time;
}

const char* messageOf(const Npc* npc)
{
    if (npc == nullptr || npc->messages == nullptr || npc->messages[0] == nullptr) {
        return "";
    }
    return npc->messages[0];
}

bool enterHeld()
{
    return enterDown();
}

bool backspaceHeld()
{
    return key[KEY_BACKSPACE] != 0;
}

// The message, a blank line, then how to go on; after a message of three
// lines the hint follows at once, on the box's last line.
const int LAST_LINE = 4;

// A line for the player (progress that could not be kept) goes between the
// message and the hint, in a box taller by its lines.
const int NOTICE_BOX_Y = 300;
const int NOTICE_BOX_WIDTH = 640;
const int NOTICE_BOX_HEIGHT = 100;
const int READABLE_LINE_PITCH = 18;

void showEnding(MessageBox& box, const char* message, const char* hint, const std::string& notice = "")
{
    if (notice.empty()) {
        box.createDefault();
        int next = box.printText(message);
        box.printText(hint, next + 1 <= LAST_LINE ? next + 1 : LAST_LINE);
        return;
    }
    int extra = messageLineCount(notice.c_str());
    int grow = extra * READABLE_LINE_PITCH;
    box.create(0, NOTICE_BOX_Y - grow, NOTICE_BOX_WIDTH, NOTICE_BOX_HEIGHT + grow);
    int lastLine = LAST_LINE + extra;
    int next = box.printText(message);
    next = box.printText(notice.c_str(), next + extra + 1 <= lastLine ? next : lastLine - extra);
    box.printText(hint, next + 1 <= lastLine ? next + 1 : lastLine);
}

// A catch with a lantern lit says both ways back.
void showCaughtAtLantern(MessageBox& box, const char* message)
{
    box.createDefault();
    int next = box.printText(message);
    if (next + 2 <= LAST_LINE) {
        box.printText(LANTERN_HINT, next + 1);
        box.printText(WHOLE_LEVEL_HINT, next + 2);
    } else {
        box.printText(SHORT_LANTERN_HINT, LAST_LINE);
    }
}

} // namespace

// Every level load starts from here: a fresh elf at the start, no
// conversation, no box, and nothing left of how the last run ended. The
// elf's sprite belongs to the level and is kept for the loader to replace.
void Game::startLevelClean()
{
    BITMAP* sprite = player.sprite;
    player = Player();
    player.sprite = sprite;
    player.x = PLAYER_START_X;
    player.y = PLAYER_START_Y;
    run.enter(RunState::PLAYING);
    messageBox.release();
    quitRequested = false;
    snowball = Snowball();
    levelShown = false;
}

// The box closes and the controls come back; the character talked to takes
// up what it was doing at its next update.
void Game::endConversation()
{
    if (run.state != RunState::TALKING) {
        return;
    }
    messageBox.release();
    run.enter(RunState::PLAYING);
}

// The first catch of a run ends any conversation and names the catcher; the
// message shows at once, or once a snowball in the air lands. Later calls
// only go on with the capture sequence. Once the quest is done nobody
// catches the elf any more.
void Game::catchPlayer(const Npc* catcher)
{
    if (run.questDone()) {
        return;
    }
    if (!run.caught()) {
        totals.timesCaught++;
        endConversation();
        // The capture shows at once below, or once a snowball in the air
        // lands.
        run.enter(RunState::SNOWBALL_FLYING, catcher);
    }
    player.capture();
    if (snowball.flying) {
        player.frameX = snowball.heldFrameX;
        player.frameY = snowball.heldFrameY;
    }
    if (!snowball.flying && run.state == RunState::SNOWBALL_FLYING) {
        if (checkpointKept()) {
            showCaughtAtLantern(messageBox, messageOf(run.catcher));
        } else {
            showEnding(messageBox, messageOf(run.catcher), RETRY_HINT);
        }
        run.enter(RunState::CAUGHT, run.catcher);
        playEffect(Effect::CAUGHT);
    }
}

// The archer's shot catches the elf at once (it can no longer move and no
// other archer shoots), but the elf keeps its picture until the snowball
// has flown to it.
void Game::throwSnowball(const Npc* archer)
{
    if (run.questDone() || run.caught()) {
        return;
    }
    snowball.fromX = throwX(archer->x);
    snowball.fromY = throwY(archer->y);
    snowball.toX = throwX(player.x);
    snowball.toY = throwY(player.y);
    snowball.thrownAt = msClock.load();
    snowball.flightTime = flightTime(snowball.toX - snowball.fromX, snowball.toY - snowball.fromY);
    snowball.heldFrameX = player.frameX;
    snowball.heldFrameY = player.frameY;
    snowball.flying = true;
    playEffect(Effect::SNOWBALL_THROWN);
    catchPlayer(archer);
}

void Game::completeQuest(const Npc* keeper)
{
    if (run.questDone() || run.caught()) {
        return;
    }
    run.enter(RunState::QUEST_DONE);
    messageBox.release();
    // The next level is open now; a level from the command line opens none.
    // When that cannot be kept the box says so, once a run.
    std::string notice;
    if (chosenLevelPath.empty()) {
        notice = recordLevelDone(levelFileOf(levelPath));
    }
    const char* hint = campaignLevel < 0 ? MENU_HINT : moreLevelsAfterThis() ? NEXT_LEVEL_HINT : LAST_LEVEL_HINT;
    showEnding(messageBox, messageOf(keeper), hint, notice);
    playEffect(Effect::REWARD);
}

// Once a frame, after the world's passes: the snowball lands, and after a
// catch or the quest a fresh press of Enter goes on (one held since before
// the end does not count): after a catch to the last lantern reached, or
// with Backspace to the level's beginning.
void Game::updateOutcome()
{
    if (snowball.flying && clockDistance(msClock.load(), snowball.thrownAt) >=
                               static_cast<unsigned int>(snowball.flightTime)) {
        snowball.flying = false;
        playEffect(Effect::SNOWBALL_LANDS);
        // The capture pictures start now, the first one shown a full second.
        player.deathStage = 0;
        player.lastAnimTime = msClock.load();
        catchPlayer(run.catcher);
    }

    if (!run.ended()) {
        return;
    }
    bool wholeLevel = run.state == RunState::CAUGHT && backspaceHeld();
    if (!enterHeld() && !wholeLevel) {
        run.enterArmed = true;
    } else if (run.enterArmed) {
        quitRequested = true;
        if (wholeLevel) {
            dropCheckpoint();
        }
        if (run.state == RunState::QUEST_DONE) {
            run.enter(RunState::PLAY_OVER);
        }
    }
}

// The elf's picture for this frame: held still while a snowball flies at it.
void Game::animatePlayer()
{
    if (!snowball.flying) {
        player.animate();
    }
}
