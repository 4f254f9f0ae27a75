// One frame of the game: the world composed layer by layer in the back
// buffer (or straight on the ground picture), the panel with the minimap
// below it, then one copy to the screen. Drawing only draws: it changes
// nothing the game's passes read.
#include <allegro.h>

#include "game/Game.h"
#include "support/DepthColour.h"
#include "support/Display.h"
#include "support/NamedColour.h"
#include "world/Block.h"
#include "world/Cell.h"
#include "world/Npc.h"

namespace {

const int CHARACTER_WIDTH = 32;
const int CHARACTER_HEIGHT = 64;

bool holdsMaskColour(BITMAP* picture)
{
    int mask = bitmap_mask_color(picture);
    for (int y = 0; y < picture->h; y++) {
        for (int x = 0; x < picture->w; x++) {
            if (getpixel(picture, x, y) == mask) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

void Game::drawFrame()
{
    BITMAP* frame = composeFrame(drawInPlace);
    presentFrame(frame);
    stage.putBack();
}

BITMAP* Game::composeFrame(bool onGround)
{
    // The ground is drawn once per map into a picture of the whole map. A
    // frame copies its visible part into the back buffer, or, drawing in
    // place, is drawn on the ground picture itself. The tops of tall trees,
    // which cover the characters and are in the ground picture already, are
    // drawn again over what the frame drew under them.
    int left = cameraX - viewCentreX;
    int top = cameraY - viewCentreY;
    ground.refresh(*this, bitmap_color_depth(view));
    composePanel();
    BITMAP* bufferView = view;
    BITMAP* frame = backBuffer;
    composingOnGround = onGround && panelOpaque && stage.aim(backBuffer, view, ground.picture, left, top);
    if (composingOnGround) {
        view = stage.view;
        frame = stage.frame;
    } else {
        ground.drawView(view, left, top);
    }
    frameDrawn.clear();

    // What lies wholly outside the view would be clipped away: it is skipped.
    auto inView = [this](int x, int y, int width, int height) {
        return x < view->w && y < view->h && x + width > 0 && y + height > 0;
    };
    auto drawOver = [this](BITMAP* picture, int frameX, int frameY, int x, int y, int width, int height) {
        coverAt(view, x, y, width, height);
        if (composingOnGround) {
            stage.sprites.draw(picture, frameX, frameY, view, x, y, width, height);
        } else {
            masked_blit(picture, view, frameX, frameY, x, y, width, height);
        }
    };
    drawLanterns(left, top);
    for (ListNode* node = blocks; node != nullptr; node = node->link) {
        const Block* block = static_cast<const Block*>(node->data);
        if (inView(block->x - left, block->y - top, TILE_SIZE, TILE_SIZE)) {
            drawOver(block->image, block->frameX, block->frameY, block->x - left, block->y - top, TILE_SIZE,
                     TILE_SIZE);
        }
    }

    // Characters lower on the screen cover those above them; on equal y the
    // player covers the Npc. A character stands on the cell of the point
    // (x - 16, y): its frame is centred on x - 16, and its bottom row, where
    // the soles are, is the cell's lower edge (characterSoleY), so one
    // resting in a cell is drawn inside it and only its head may reach up.
    auto drawCharacter = [left, top, inView, drawOver](BITMAP* sprite, int frameX, int frameY, int x, int y) {
        int screenX = x - left - CHARACTER_WIDTH;
        int screenY = characterSoleY(y) - top - (CHARACTER_HEIGHT - 1);
        if (inView(screenX, screenY, CHARACTER_WIDTH, CHARACTER_HEIGHT)) {
            drawOver(sprite, frameX, frameY, screenX, screenY, CHARACTER_WIDTH, CHARACTER_HEIGHT);
        }
    };
    bool playerDrawn = false;
    for (ListNode* node = npcs; node != nullptr; node = node->link) {
        const Npc* npc = static_cast<const Npc*>(node->data);
        if (!playerDrawn && player.y < npc->y) {
            drawCharacter(player.sprite, player.frameX, player.frameY, player.x, player.y);
            playerDrawn = true;
        }
        drawCharacter(npc->sprite, npc->frameX, npc->frameY, npc->x, npc->y);
    }
    if (!playerDrawn) {
        drawCharacter(player.sprite, player.frameX, player.frameY, player.x, player.y);
    }

    // So far the frame drew only the blocks and the characters.
    ground.drawTallTopsWithin(*this, view, left, top, frameDrawn);
    drawSnowball();
    drawNoAnswer();
    drawMessageBox();
    drawReward();
    drawLevelName();
    drawPanel();
    drawMinimapMarker();
    if (!composingOnGround) {
        // The marker stays in the back buffer's panel.
        stage.panelInBuffer = false;
    }
    view = bufferView;
    composingOnGround = false;
    return frame;
}

BITMAP* Game::lastPicture()
{
    if (drawInPlace && frameShown) {
        // Drawn on the ground, which holds it no more: drawn again in the
        // back buffer.
        composeFrame(false);
    }
    return backBuffer;
}

void Game::coverAt(BITMAP* picture, int x, int y, int w, int h)
{
    // The frame's picture and the view share their corner.
    frameDrawn.push_back(PictureRect{x, y, w, h});
    if (composingOnGround) {
        stage.covered.keep(picture, x, y, w, h);
    }
}

// A frame differs from the last one, over the same ground and panel, only
// where either of them drew something (a character's step, a block's slide,
// the marker's blink, a message) and, when the camera moved, in the whole
// view. Only those parts go to the screen while it still shows the last
// frame: under a still camera a few small rectangles, and the panel never
// whole once it is there.
void Game::presentFrame(BITMAP* frame)
{
    bool shownBelow = frameShown && screenChanges() == shownScreenChanges && panelBuilds == shownPanelBuilds;
    bool still = shownBelow && cameraX == shownCameraX && cameraY == shownCameraY &&
                 ground.builds == shownGroundBuilds;
    if (shownBelow) {
        lastFrameDrawn.insert(lastFrameDrawn.end(), frameDrawn.begin(), frameDrawn.end());
        if (!still) {
            lastFrameDrawn.push_back(PictureRect{0, 0, frame->w, view->h});
        }
        presentOpaquePictureRects(frame, lastFrameDrawn);
    } else {
        presentOpaquePicture(frame);
    }
    frameShown = true;
    shownCameraX = cameraX;
    shownCameraY = cameraY;
    shownScreenChanges = screenChanges();
    shownGroundBuilds = ground.builds;
    shownPanelBuilds = panelBuilds;
    lastFrameDrawn.swap(frameDrawn);
}

// The panel with the minimap in it is composed once per panel and minimap
// (the minimap never changes during play; the elf's marker goes on top of
// the finished panel).
void Game::composePanel()
{
    if (panelComposed) {
        return;
    }
    // The minimap is centred in the panel's slot, whatever its size.
    if (minimap != nullptr) {
        masked_blit(minimap, panelImage, 0, 0, MINIMAP_X + (MINIMAP_WIDTH - minimap->w) / 2,
                    MINIMAP_Y + (MINIMAP_HEIGHT - minimap->h) / 2, minimap->w, minimap->h);
    }
    panelOpaque = !holdsMaskColour(panelImage);
    panelComposed = true;
    panelBuilds++;
    stage.panelInBuffer = false;
}

// A panel with no transparent pixel is copied plainly (drawing in place,
// only when the back buffer's panel rows do not hold it already); one with
// some is still laid over what the rows below the view held, as every frame
// did.
void Game::drawPanel()
{
    if (composingOnGround && stage.panelInBuffer) {
        return;
    }
    if (panelOpaque) {
        blit(panelImage, backBuffer, 0, 0, 0, PANEL_Y, panelImage->w, panelImage->h);
        stage.panelInBuffer = true;
    } else {
        draw_sprite(backBuffer, panelImage, 0, PANEL_Y);
    }
}

void Game::drawMessageBox()
{
    if (messageBox.created) {
        coverAt(view, messageBox.x, messageBox.y, messageBox.width, messageBox.height);
        masked_blit(messageBox.bitmap, view, 0, 0, messageBox.x, messageBox.y, messageBox.width, messageBox.height);
    }
}
