// One frame of the game: the world composed layer by layer in the back
// buffer, the panel with the minimap below it, then one copy to the screen.
#include <allegro.h>

#include "game/Game.h"
#include "support/DepthColour.h"
#include "support/Display.h"
#include "support/NamedColour.h"
#include "world/Block.h"
#include "world/Npc.h"

namespace {

const int PANEL_Y = 400;
const int MINIMAP_X = 500;
const int MINIMAP_Y = 5;
const int MINIMAP_SIZE = 80;
const int CHARACTER_WIDTH = 32;
const int CHARACTER_HEIGHT = 64;

} // namespace

void Game::drawFrame()
{
    clear_bitmap(view);
    rectfill(overlay, 0, 0, overlay->w, overlay->h, depthColour(MAGENTA, overlay));
    drawTiles();

    for (ListNode* node = blocks; node != nullptr; node = node->link) {
        const Block* block = static_cast<const Block*>(node->data);
        masked_blit(block->image, view, block->frameX, block->frameY, block->x + viewCentreX - cameraX,
                    block->y + viewCentreY - cameraY, TILE_SIZE, TILE_SIZE);
    }

    // Characters lower on the screen cover those above them; on equal y the
    // player covers the Npc.
    auto drawCharacter = [this](BITMAP* sprite, int frameX, int frameY, int x, int y) {
        masked_blit(sprite, view, frameX, frameY, x + viewCentreX - cameraX - CHARACTER_WIDTH,
                    y + viewCentreY - cameraY - CHARACTER_HEIGHT, CHARACTER_WIDTH, CHARACTER_HEIGHT);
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

    draw_sprite(backBuffer, overlay, 0, 0);
    drawMessageBox();
    masked_blit(minimap, panelImage, 0, 0, MINIMAP_X, MINIMAP_Y, MINIMAP_SIZE, MINIMAP_SIZE);
    draw_sprite(backBuffer, panelImage, 0, PANEL_Y);
    presentPicture(backBuffer);
}

void Game::drawMessageBox()
{
    if (messageBox.created) {
        masked_blit(messageBox.bitmap, view, 0, 0, messageBox.x, messageBox.y, messageBox.width, messageBox.height);
    }
}
