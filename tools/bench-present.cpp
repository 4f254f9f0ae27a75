// The whole live frame on a real X server: the village with the elf walking
// east and west, 16 game passes and one picture every 16 ms as the game
// runs, presented to the screen; beside it, at the same time on the same X
// server, the peer (peer-present, built beside this program) showing a still
// picture at the same rate, depth and scale. Prints both shares of a core and
// their ratio.
// Run from the folder that holds Data, with an X server big enough for the
// scale:  build/bench-present [--stress] [seconds] [scale] [depth]
// (depth: 24 or 32 instead of the game's own choice, for both programs;
// --stress: the elf walks on the stress level of bench-frame, 100 x 100
// cells with 100 characters and 100 blocks, instead of the village)
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/campaign/LevelOrder.h"
#include "present/PresentBench.h"
#include "present/StressLevel.h"
#include "support/Timing.h"

namespace {

// The peer, started to run beside the game over the same seconds, so both
// shares are taken under the same load on the machine and the X server.
FILE* startPeer(const char* self, double seconds, int scale, int depth)
{
    std::string folder(self);
    size_t slash = folder.rfind('/');
    folder = slash == std::string::npos ? "." : folder.substr(0, slash);
    std::string command = folder + "/peer-present " + std::to_string(seconds) + " " + std::to_string(scale) + " " +
                          std::to_string(depth);
    return popen(command.c_str(), "r");
}

// The peer's printed line, once it has ended.
std::string peerResult(FILE* peer)
{
    std::string line;
    if (peer != nullptr) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, peer) != nullptr) {
            line += buffer;
        }
        pclose(peer);
    }
    return line;
}

} // namespace

int main(int argc, char** argv)
{
    bool stress = false;
    std::vector<const char*> figures;
    for (int i = 1; i < argc; i++) {
        if (std::string(argv[i]) == "--stress") {
            stress = true;
        } else {
            figures.push_back(argv[i]);
        }
    }
    double seconds = figures.size() > 0 ? atof(figures[0]) : 10.0;
    int scale = figures.size() > 1 ? atoi(figures[1]) : 1;
    int depth = figures.size() > 2 ? atoi(figures[2]) : 0;
    if (seconds <= 0 || scale < 1) {
        fprintf(stderr, "usage: bench-present [--stress] [seconds] [scale] [depth]\n");
        return 2;
    }
    FILE* peerRun = startPeer(argv[0], seconds, scale, depth);
    if (!presentbench::openWindow(scale, depth)) {
        fprintf(stderr, "bench-present: no X server to show the game on\n");
        return 2;
    }

    Game* game = new Game();
    game->player.x = 576;
    game->player.y = 576;
    game->levelPath = levelPathOf(VILLAGE_LEVEL);
    msClock = 1000;
    game->loadLevel();
    game->backBuffer = create_bitmap(screenWidth, screenHeight);
    clear_bitmap(game->backBuffer);
    game->view = create_sub_bitmap(game->backBuffer, 0, 0, 640, 400);
    game->overlay = create_bitmap(640, 400);
    // As the game in a window draws its frames.
    game->drawInPlace = true;
    if (stress) {
        stresslevel::make(*game);
        game->player.x = stresslevel::ELF_X;
        game->player.y = stresslevel::ELF_Y;
        game->placeOccupants();
    }

    // The elf walks east and west, 1.5 s each way, as in the CPU test.
    int picture = 0;
    double share = presentbench::cpuShareAtPictureRate(seconds, [&] {
        bool east = (picture++ / 94) % 2 == 0;
        key[KEY_RIGHT] = east;
        key[KEY_LEFT] = !east;
        for (int pass = 0; pass < presentbench::PICTURE_PERIOD_MS; pass++) {
            msClock += 1;
            game->pass();
        }
        game->drawFrame();
    });
    std::string peerLine = peerResult(peerRun);
    double peer = 0;
    if (sscanf(peerLine.c_str(), "peer: %lf", &peer) != 1) {
        fprintf(stderr, "bench-present: the peer gave no figure (%s)\n", peerLine.c_str());
        _exit(1);
    }
    printf("%s", peerLine.c_str());
    printf("game, elf walking%s: %.2f %% of a core, %d-bit, scale %d\n", stress ? " on the stress level" : "", share,
           bitmap_color_depth(screen), scale);
    printf("game / peer %.2f\n", share / peer);
    fflush(stdout);
    _exit(0);
}
END_OF_MAIN()
