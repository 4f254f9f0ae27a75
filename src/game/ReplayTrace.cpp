// One trace line reads, for example:
//   frame 12 clock 192 elf 576 592 0 1 0 talking 0 box 0 npcs 3 800 432 1 ... blocks 2 64 96 ... picture 1c9e55a0 quest 0 level 0
// elf: x y direction alive captureStage; each character: x y direction;
// each block: x y; the picture hash is of the whole 640 x 480 picture;
// then "quest 1" once the level's quest is done and "level N", the level's
// place in the campaign (-1: a level named on the command line).
#include "game/ReplayTrace.h"

#include <allegro.h>
#include <cstdio>
#include <cstring>
#include <vector>

#include "game/Game.h"
#include "world/Block.h"
#include "world/Npc.h"
#include "support/InputSeam.h"
#include "support/Timing.h"

namespace {

bool tracing = false;
int traceEvery = 1;
int picturesDrawn = 0;

} // namespace

void startTrace(int every)
{
    tracing = true;
    traceEvery = every < 1 ? 1 : every;
    picturesDrawn = 0;
}

void stopTrace()
{
    tracing = false;
    fflush(stdout);
}

bool tracingPictures()
{
    return tracing;
}

void traceFrame(const Game& game)
{
    if (!tracing) {
        return;
    }
    if (picturesDrawn % traceEvery == 0) {
        puts(traceLine(game, picturesDrawn).c_str());
    }
    picturesDrawn++;
}

void traceEnd(const Game& game)
{
    if (inputMode() == InputMode::LIVE) {
        return;
    }
    printf("end %s\n", traceLine(game, 0).c_str());
    fflush(stdout);
}

void traceCampaignEnd(const Game& game)
{
    if (inputMode() == InputMode::LIVE) {
        return;
    }
    printf("campaign-end time %d caught %d friends %d\n", game.totals.time, game.totals.timesCaught,
           game.totals.friendsTalkedTo);
    fflush(stdout);
}

std::string traceLine(const Game& game, int frame)
{
    char cBuffer[128];
    const Player& elf = game.player;
    snprintf(cBuffer, sizeof cBuffer, "frame %d clock %d elf %d %d %d %d %d talking %d box %d", frame,
             msClock.load(), elf.x, elf.y, static_cast<int>(elf.direction), elf.alive ? 1 : 0, elf.deathStage,
             game.talking() ? 1 : 0, game.messageBox.created ? 1 : 0);
    std::string line = cBuffer;
    std::string npcs;
    int iCount = 0;
    for (const ListNode* node = game.npcs; node != nullptr; node = node->link) {
        const Npc* npc = static_cast<const Npc*>(node->data);
        snprintf(cBuffer, sizeof cBuffer, " %d %d %d", npc->x, npc->y, static_cast<int>(npc->direction));
        npcs += cBuffer;
        iCount++;
    }
    line += " npcs " + std::to_string(iCount) + npcs;
    std::string blocks;
    iCount = 0;
    for (const ListNode* node = game.blocks; node != nullptr; node = node->link) {
        const Block* block = static_cast<const Block*>(node->data);
        snprintf(cBuffer, sizeof cBuffer, " %d %d", block->x, block->y);
        blocks += cBuffer;
        iCount++;
    }
    line += " blocks " + std::to_string(iCount) + blocks;
    snprintf(cBuffer, sizeof cBuffer, " picture %08x", game.backBuffer ? pictureHash(game.backBuffer) : 0u);
    line += cBuffer;
    // The quest's state, and the level played (its place in the campaign).
    snprintf(cBuffer, sizeof cBuffer, " quest %d level %d", game.questDone() ? 1 : 0, game.campaignLevel);
    return line + cBuffer;
}

// The hash is of the picture's colours, three bytes a pixel (blue, green,
// red), so a window drawn in the display's 32-bit pixels hashes as the same
// picture drawn at 24 bits does in a headless replay. A replay hashes every
// picture it traces, so the hash takes a row eight bytes at a step: each
// step (rotate, xor the eight bytes in, multiply by an odd number) maps the
// 64-bit state one to one, so two rows that differ anywhere leave different
// states; the last step folds the state to 32 bits.
namespace {

const uint64_t HASH_MULTIPLIER = 0x9E3779B97F4A7C15ull;

uint64_t hashBytes(uint64_t hash, const unsigned char* bytes, size_t count)
{
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        uint64_t word;
        memcpy(&word, bytes + i, 8);
        hash = (((hash << 23) | (hash >> 41)) ^ word) * HASH_MULTIPLIER;
    }
    if (i < count) {
        // The row's last bytes, and how many there are.
        uint64_t word = 0;
        memcpy(&word, bytes + i, count - i);
        hash = (((hash << 23) | (hash >> 41)) ^ word ^ (uint64_t(count - i) << 56)) * HASH_MULTIPLIER;
    }
    return hash;
}

} // namespace

uint32_t pictureHash(BITMAP* picture)
{
    uint64_t hash = 14695981039346656037ull;
    int iPixelBytes = (bitmap_color_depth(picture) + 7) / 8;
    size_t rowBytes = static_cast<size_t>(picture->w) * (iPixelBytes == 4 ? 3 : iPixelBytes);
    std::vector<unsigned char> packed(iPixelBytes == 4 ? rowBytes : 0);
    for (int y = 0; y < picture->h; y++) {
        const unsigned char* row = picture->line[y];
        if (iPixelBytes == 4) {
            // The colour bytes of each pixel, without the unused fourth.
            for (int x = 0; x < picture->w; x++) {
                memcpy(&packed[3 * x], row + 4 * x, 3);
            }
            row = packed.data();
        }
        hash = hashBytes(hash, row, rowBytes);
    }
    return static_cast<uint32_t>(hash ^ (hash >> 32));
}
