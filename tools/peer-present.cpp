// The peer of the present benchmark: the least any program showing this
// game's picture must do. It shows one still 640 x 480 picture every 16 ms in
// the game's depth and scale, through the game's own present, and prints the
// share of a core it took:
//   peer-present [seconds] [scale] [depth]      (needs an X server)
#include "present/PresentBench.h"

int main(int argc, char** argv)
{
    double seconds = argc > 1 ? atof(argv[1]) : 10.0;
    int scale = argc > 2 ? atoi(argv[2]) : 1;
    int depth = argc > 3 ? atoi(argv[3]) : 0;
    if (seconds <= 0 || scale < 1 || !presentbench::openWindow(scale, depth)) {
        fprintf(stderr, "usage: peer-present [seconds] [scale] [depth]  (needs an X server)\n");
        return 2;
    }
    BITMAP* picture = create_bitmap(640, 480);
    for (int y = 0; y < 480; y++) {
        hline(picture, 0, y, 639, makecol(y / 2, 255 - y / 2, 128));
    }
    double share = presentbench::cpuShareAtPictureRate(seconds, [&] { presentOpaquePicture(picture); });
    printf("peer: %.2f %% of a core, %d-bit, scale %d\n", share, bitmap_color_depth(screen), scale);
    fflush(stdout);
    _exit(0);
}
END_OF_MAIN()
