// The one object that holds the whole state of a running game. Its members
// are split by concern over the files of src/game.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "game/Checkpoints.h"
#include "game/draw/GroundPicture.h"
#include "game/draw/GroundStage.h"
#include "game/play/Occupancy.h"
#include "game/RunState.h"
#include "support/LinkedList.h"
#include "ui/MessageBox.h"
#include "world/Player.h"

struct BITMAP;
class Npc;
class Block;
struct MinimapArea;

const int MAP_COLUMNS = 100;
const int MAP_ROWS = 100;
const int TILE_SIZE = 32;
const int TILE_COUNT = 60;
const int LEVEL_ENTRY_COUNT = 4;

// The panel fills the screen below the 640 x 400 view (80 rows of a 480-row
// screen); its minimap lies in a slot of MINIMAP_WIDTH x MINIMAP_HEIGHT
// pixels at (MINIMAP_X, MINIMAP_Y) in the panel (game/Minimap.h).
const int PANEL_Y = 400;
const int MINIMAP_X = 492;
const int MINIMAP_Y = 6;
const int MINIMAP_WIDTH = 96;
const int MINIMAP_HEIGHT = 66;

// One header record of a level file.
struct LevelEntry {
    char name[32];
    int firstValue;
    int secondValue;
};

// A snowball an archer has thrown: it flies from the archer's hand to where
// the elf stood, and the elf's capture shows once it lands.
struct Snowball {
    bool flying = false;
    int fromX = 0;      // world pixels of the throw
    int fromY = 0;
    int toX = 0;        // world pixels where it lands
    int toY = 0;
    int thrownAt = 0;   // msClock at the throw
    int flightTime = 0; // ms from the throw to the landing
    int heldFrameX = 0; // the elf's picture until the snowball lands
    int heldFrameY = 0;
};

// The sign that Space found nothing to act on: a puff in the cell in front
// of the elf, for a moment.
struct NoAnswer {
    bool shown = false;
    Cell cell = Cell{0, 0};
    int at = 0;  // msClock when Space found nothing
};

// What a run of the campaign adds up to, for its closing picture.
struct RunTotals {
    int startClock = 0;       // msClock when the campaign began
    int time = 0;             // ms from its start to its end
    int timesCaught = 0;
    int friendsTalkedTo = 0;  // each friend of each level counted once
    std::vector<std::pair<int, int>> friendsMet;  // home cells of the friends met in this level
};

// Where the tile pass draws: the ground into `ground`, the tops of tall
// trees into `overlay` (none: left out), the world point (left, top) at the
// bitmaps' corner; cells are drawn when their corner lies within
// -32 <= x < width and -32 <= y < height.
struct TileTarget {
    BITMAP* ground;
    BITMAP* overlay;
    int left;
    int top;
    int width;
    int height;
};

// Tile codes of the world, indexed [column][row]; -1 is no tile.
typedef int TileMap[MAP_COLUMNS][MAP_ROWS];

class Game {
public:
    LevelEntry levelEntries[LEVEL_ENTRY_COUNT];
    TileMap map;
    BITMAP* tileSheet;
    BITMAP* tiles[TILE_COUNT];
    FILE* levelFile;
    int cameraX;
    int cameraY;
    int viewCentreX;
    int viewCentreY;
    int mapWidth;
    int mapHeight;
    BITMAP* backBuffer;
    BITMAP* panelImage;
    BITMAP* characterSheet;  // one for all characters of the level; freed with the level
    BITMAP* view;
    BITMAP* overlay;
    BITMAP* minimap;
    MessageBox messageBox;
    Player player;
    ListNode* npcs;    // data: Npc*
    ListNode* blocks;  // data: Block*
    bool quitRequested;
    // The level file being played, as the game opens it (levelPathOf).
    std::string levelPath;
    // A level file named on the command line, opened as given (relative to
    // the working folder) instead of the village; empty: the village.
    std::string chosenLevelPath;
    // The level file (in Data/Levels) the menu's choice starts with: the
    // first level for "New Game", the saved one for "Load Game"; empty: the
    // village.
    std::string startLevel;
    // Where the run of this level is (RunState.h): playing, talking, caught
    // by a character, or the quest done; Enter then goes on.
    Run run;
    Snowball snowball;
    NoAnswer noAnswer;
    GroundPicture ground;  // the map's ground drawn once, for the frames
    // The campaign (CampaignPlay.cpp): the place of the level being played
    // in the levels New Game plays in order (-1: a level of its own, named on
    // the command line), and the run's totals.
    int campaignLevel;
    RunTotals totals;
    bool levelShown;       // that first picture has been drawn
    // The minimap is in panelImage (a new panel or minimap clears it).
    bool panelComposed;
    // Frames are drawn straight onto the ground picture where the view lies
    // wholly on it (the play in a window; never while pictures are traced,
    // whose hashes read the back buffer), instead of in the back buffer.
    bool drawInPlace;
    GroundStage stage;
    // The level's lanterns (its CHECKPOINT records), and the lantern whose
    // cell the elf stood in at the last pass (-1: none), so a lantern is
    // reached on stepping in.
    std::vector<Checkpoint> checkpoints;
    // The level's characters in the order of its file, as loaded (their
    // records stay where they are for the play of the level).
    std::vector<Npc*> charactersInFileOrder;
    int checkpointUnderElf;

    Game();
    ~Game();

    // Views of the run's state.
    bool talking() const { return run.talking(); }
    bool controlsEnabled() const { return run.controlsEnabled(); }
    bool questDone() const { return run.questDone(); }
    bool playOver() const { return run.state == RunState::PLAY_OVER; }
    const Npc* caughtBy() const { return run.catcher; }

    // Play sequence and game loop (GameLoop.cpp).
    void playSequence();
    void gameLoop();
    void afterGameLoop();
    void newGame();
    void loadGame();
    // Whether there is a save for "Load Game" to load: the menu then opens
    // on it. A recording notes the level it offers, so a replay opens the
    // menu as the recording did.
    bool saveToLoad();

    // The campaign (CampaignPlay.cpp, CampaignDraw.cpp).
    void startRun();
    void chooseLevel();
    void goOnAfterQuest();
    void noteFriendTalkedTo(const Npc* npc);
    bool moreLevelsAfterThis() const;
    int campaignLevelCount() const;
    void drawLevelName();
    void showCampaignEnd();

    // Main menu (MainMenu.cpp): true when the user leaves.
    bool mainMenu();

    // Level loading (LevelLoad.cpp, MapLoad.cpp).
    void loadLevel();
    void loadTileSet();
    void loadMap(const char* path);
    void buildMinimap();
    // Frees what the previous level load made and nothing else frees: the
    // characters and blocks with their images and texts, the list nodes, the
    // character sheet, the panel image and the level file.
    void releaseLevel();

    // Lays the characters' records and list nodes out in memory in depth
    // order, the order the characters' pass walks them in, keeping the list's
    // order (CharacterLayout.cpp). Loading a level does it once its
    // characters are read, before the occupancy grid or anything else holds
    // a record by its address.
    void layOutCharacters();

    // Collision (Collision.cpp).
    bool isBlocked(const void* mover, int x, int y);
    // Holds every character and block in the occupancy grid at the cell it
    // stands in now. Loading a level does it once; from then on the passes
    // keep the grid as they move things (placeOccupant after each move), so
    // no pass sweeps the lists. Whoever moves a record by hand (a test, a
    // benchmark) calls it afterwards.
    void placeOccupants();
    void placeOccupant(Npc* npc);
    void placeOccupant(Block* block);

    // One pass of the game (GamePass.cpp): the elf, the characters, the
    // blocks, the outcome, the elf's animation and the lanterns, in that
    // order. The game
    // loop, the tests and the benchmarks all step the world with it, and
    // nothing else sequences the passes below.
    void pass();

    // Simulation passes (PlayerUpdate.cpp, NpcPass.cpp, BlockPass.cpp,
    // SightLines.cpp, Interaction.cpp).
    void updatePlayer();
    // The elf's steps on the grid (ElfSteps.cpp, FriendsMakeWay.cpp).
    void moveElf();
    void restOrStepOn(int pixels);
    bool elfMayEnter(Cell cell);
    bool friendMakesWay(Cell cell, Direction way);
    Npc* friendAt(Cell cell);
    bool stepAside(Npc* friendly, Direction way);
    void updateNpcs();
    void updateBlocks();
    void checkSightLines();
    // Whether the cell (column, row), with the half cell above it where a
    // character's head and a snowball are, lies wholly in the view the
    // camera shows, at least margin pixels inside its edges (OnScreen.cpp).
    bool onScreen(int column, int row, int margin) const;
    // The camera where the elf's walk would have brought it: on the elf, or
    // at the nearest place of the range it follows in (OnScreen.cpp).
    void cameraOnElf();
    void archerShoot(Npc* archer);
    void ramCharge(Npc* ram);
    void onInteractKey();
    void interact();
    void closeConversation();
    bool blockCanMove(const Block& block, Direction way);
    // A talk or push that found nothing to answer it: a sound and a puff in
    // the cell (NoAnswerDraw.cpp draws it).
    void showNoAnswer(Cell cell);

    // The end of a run and a clean start (Outcome.cpp).
    void startLevelClean();
    void endConversation();
    void catchPlayer(const Npc* catcher);
    void throwSnowball(const Npc* archer);
    void completeQuest(const Npc* keeper);
    void updateOutcome();
    void animatePlayer();

    // Lanterns (CheckpointPass.cpp): reaching one keeps the world; after a
    // catch the level starts again from the last one reached, or, once that
    // is dropped (Backspace, a new level or run), from its beginning.
    void reachCheckpoints();
    void saveCheckpoint(int index);
    void startAtCheckpoint();
    void dropCheckpoint();
    bool checkpointKept() const;

    // Pausing (Pause.cpp): P or the window losing the focus pause the game
    // until P or a click.
    void pauseIfAsked();
    void runPause();

    // Drawing (TileRenderer.cpp, FrameDraw.cpp, OutcomeDraw.cpp).
    // The tile pass into the frame's view and overlay around the camera, or
    // into any target.
    void drawTiles();
    void drawTiles(const TileTarget& target);
    void drawTileEdges(BITMAP* destination, int column, int row, int screenX, int screenY, int centreTile,
                       int code);
    void drawFrame();
    // The frame drawn (in the back buffer, or on the ground when onGround
    // and the view lies on it), not yet presented; returns it.
    BITMAP* composeFrame(bool onGround);
    void presentFrame(BITMAP* frame);
    // The last frame presented, in the back buffer (for the pause's box).
    BITMAP* lastPicture();
    // About to draw over the rectangle of picture (the view or the frame):
    // noted for the present and, drawing on the ground, kept to be put
    // back once the frame is shown.
    void coverAt(BITMAP* picture, int x, int y, int w, int h);
    void composePanel();
    void drawMessageBox();
    void drawPanel();
    void drawSnowball();
    void drawNoAnswer();
    void drawLanterns(int left, int top);
    void drawMinimapMarker();
    void drawMinimapBlocks(const MinimapArea& area);
    void drawReward();

private:
    // What only the game's own passes and drawing keep between passes.
    bool pauseKeyHeld;     // P was down at the last pass (Pause.cpp)
    int levelShownAt;      // msClock of the level's first picture: its name shows a while
    Occupancy occupancy;   // who stands in each cell, for the collision test
    // Whether the composed panel holds no transparent pixel, so a frame can
    // copy it plainly.
    bool panelOpaque;
    // The camera of the last frame this play presented (frameShown: one
    // was), so a frame under a still camera sends only what changed.
    bool frameShown;
    int shownCameraX;
    int shownCameraY;
    // ... and what it was drawn over: the screen's state (screenChanges) after
    // it, the ground's and the panel's builds. And where it and the frame
    // being drawn drew over the ground and the panel (frame pixels).
    unsigned long shownScreenChanges;
    int shownGroundBuilds;
    int shownPanelBuilds;
    int panelBuilds;  // times a panel was composed
    std::vector<PictureRect> lastFrameDrawn;
    std::vector<PictureRect> frameDrawn;
    bool composingOnGround;  // the frame being drawn is the stage's
    CheckpointSave checkpointSave;  // the world kept at the last lantern reached
};
