// One frame of the game: the world composed layer by layer in the back
// buffer, the panel with the minimap below it, then one copy to the screen.
// Drawing only draws: it changes nothing the game's passes read.
#include <allegro.h>

#include "game/Game.h"
#include "support/DepthColour.h"
#include "support/Display.h"
#include "support/NamedColour.h"
#include "world/Block.h"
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
    // The ground is drawn once per map into a picture of the whole map; a
    // frame copies its visible part. The tops of tall trees, which cover the
    // characters, are drawn straight over them afterwards, in the order the
    // tile pass would have put them on the overlay.
    int left = cameraX - viewCentreX;
    int top = cameraY - viewCentreY;
    ground.refresh(*this, bitmap_color_depth(view));
    ground.drawView(view, left, top);

    // What lies wholly outside the view would be clipped away: it is skipped.
    auto inView = [this](int x, int y, int width, int height) {
        return x < view->w && y < view->h && x + width > 0 && y + height > 0;
    };
    for (ListNode* node = blocks; node != nullptr; node = node->link) {
        const Block* block = static_cast<const Block*>(node->data);
        if (inView(block->x - left, block->y - top, TILE_SIZE, TILE_SIZE)) {
            masked_blit(block->image, view, block->frameX, block->frameY, block->x - left, block->y - top,
                        TILE_SIZE, TILE_SIZE);
        }
    }

    // Characters lower on the screen cover those above them; on equal y the
    // player covers the Npc. A character stands on the cell of the point
    // (x - 16, y): its frame is centred on x - 16, and its bottom row, where
    // the feet are, is row y, so the feet are always inside that cell.
    auto drawCharacter = [this, left, top, inView](BITMAP* sprite, int frameX, int frameY, int x, int y) {
        int screenX = x - left - CHARACTER_WIDTH;
        int screenY = y - top - (CHARACTER_HEIGHT - 1);
        if (inView(screenX, screenY, CHARACTER_WIDTH, CHARACTER_HEIGHT)) {
            masked_blit(sprite, view, frameX, frameY, screenX, screenY, CHARACTER_WIDTH, CHARACTER_HEIGHT);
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

    ground.drawTallTops(*this, view, left, top);
    drawSnowball();
    drawMessageBox();
    drawReward();
    drawLevelName();
    drawPanel();
    drawMinimapMarker();
    presentFrame();
}

// A camera that moved changes nearly every pixel of the view: the whole frame
// goes to the screen. Under a still camera only a character's step, a block's
// slide or the marker's blink changes, and only those parts go.
void Game::presentFrame()
{
    if (frameShown && cameraX == shownCameraX && cameraY == shownCameraY) {
        presentOpaquePictureChanges(backBuffer);
    } else {
        presentOpaquePicture(backBuffer);
    }
    frameShown = true;
    shownCameraX = cameraX;
    shownCameraY = cameraY;
}

// The panel with the minimap in it is composed once per panel and minimap
// (the minimap never changes during play; the elf's marker goes on top of
// the finished panel). A panel with no transparent pixel is then copied
// plainly; one with some is still laid over what the rows below the view
// held, as every frame did.
void Game::drawPanel()
{
    if (!panelComposed) {
        // The minimap is centred in the panel's slot, whatever its size.
        if (minimap != nullptr) {
            masked_blit(minimap, panelImage, 0, 0, MINIMAP_X + (MINIMAP_WIDTH - minimap->w) / 2,
                        MINIMAP_Y + (MINIMAP_HEIGHT - minimap->h) / 2, minimap->w, minimap->h);
        }
        panelOpaque = !holdsMaskColour(panelImage);
        panelComposed = true;
    }
    if (panelOpaque) {
        blit(panelImage, backBuffer, 0, 0, 0, PANEL_Y, panelImage->w, panelImage->h);
    } else {
        draw_sprite(backBuffer, panelImage, 0, PANEL_Y);
    }
}

void Game::drawMessageBox()
{
    if (messageBox.created) {
        masked_blit(messageBox.bitmap, view, 0, 0, messageBox.x, messageBox.y, messageBox.width, messageBox.height);
    }
}
