// The play sequence (one game from the menu's choice until Escape) and the
// game loop that runs its frames.
#include <allegro.h>

#include "support/Display.h"
#include "game/Game.h"
#include "game/campaign/LevelOrder.h"
#include "game/campaign/SavedProgress.h"
#include "game/ReplayTrace.h"
#include "support/Bitmaps.h"
#include "support/DataPath.h"
#include "support/InputSeam.h"
#include "support/Keyboard.h"
#include "support/Music.h"
#include "support/ScreenSwitch.h"
#include "support/Timing.h"

namespace {

const char* const GAME_SONG_PATH = "./Data/Music/CarolOfTheBells1.mid";

} // namespace

void Game::playSequence()
{
    // A new game starts with a fresh elf even when no level is loaded.
    startLevelClean();
    levelPath = levelPathOf(VILLAGE_LEVEL);
    // New Game plays the campaign's levels in order, from its first.
    startRun();
    dropCheckpoint();

    MIDI* song = loadSong(dataPath(GAME_SONG_PATH).c_str());
    playSongLooped(song);

    // Each pass starts clean: a fresh elf at the start and no conversation,
    // whether the last run ended in a catch, a retry or a new game; after a
    // catch, at the last lantern reached with the world it kept.
    while (!key[KEY_ESC] && !playOver()) {
        startLevelClean();
        chooseLevel();
        loadLevel();
        startAtCheckpoint();
        gameLoop();
        afterGameLoop();
    }

    stopSong();
    destroy_midi(song);
}

void Game::gameLoop()
{
    backBuffer = create_bitmap(screenWidth, screenHeight);
    // Opaque from the start: a frame never holds the transparent colour.
    clear_bitmap(backBuffer);
    view = create_sub_bitmap(backBuffer, 0, 0, 640, 400);
    overlay = create_bitmap(640, 400);
    quitRequested = false;
    frameShown = false;
    // Live play in a window draws its frames on the ground picture itself.
    // A recording or a replay ends with the hash of the last picture (and a
    // trace hashes every one) from the back buffer: those draw there.
    drawInPlace = gfx_driver != nullptr && inputMode() == InputMode::LIVE && !tracingPictures();
    // A Space held down before the game began is no press of this game;
    // nor is a P.
    forgetKeyHits();
    pauseKeyHeld = true;

    // One pass per millisecond of game clock; a picture only when one is due.
    // The passes of a picture's interval run together and the game then
    // sleeps until the next is due, on the monotonic clock (as the title
    // and the menus do): no timer thread wakes it in between.
    restTimerOnMonotonicClock();
    inputPass();
    // The focus lost before play began (in the menus, or by the mode change
    // of full screen and back) pauses nothing: only a loss during play does.
    forgetFocusLoss();
    startLoop();
    while (!key[KEY_ESC] && !quitRequested) {
        // Alt+Enter: the next frame goes to the new screen whole.
        switchScreenIfAsked();
        pauseIfAsked();
        pass();
        if (pictureDue()) {
            drawFrame();
            traceFrame(*this);
        }
        finishPass();
        inputPass();
    }
    endLoop();
    traceEnd(*this);

    for (int i = 0; i < TILE_COUNT; i++) {
        releaseBitmap(tiles[i]);
    }
    releaseBitmap(tileSheet);
    stage.release();
    ground.release();
    releaseBitmap(view);
    releaseBitmap(overlay);
    releaseBitmap(minimap);
    releaseBitmap(backBuffer);
    releaseBitmap(player.sprite);
}

void Game::afterGameLoop()
{
    goOnAfterQuest();
}

void Game::newGame()
{
    startLevel = firstLevel();
    campaignLevel = 0;
}

bool Game::saveToLoad()
{
    if (inputMode() == InputMode::REPLAYING) {
        return replayedLoadedLevel() >= 0;
    }
    std::string level;
    if (!savedLevelToLoad(level)) {
        return false;
    }
    noteLoadedLevel(levelRank(level));
    return true;
}

// The furthest level reached, or the first when nothing was saved; the
// campaign goes on from there. A replay starts the level its recording
// noted.
void Game::loadGame()
{
    if (inputMode() == InputMode::REPLAYING) {
        startLevel = levelAt(replayedLoadedLevel());
    } else {
        startLevel = levelToLoad();
        noteLoadedLevel(levelRank(startLevel));
    }
    int rank = levelRank(startLevel);
    campaignLevel = rank < 0 ? 0 : rank;
}
