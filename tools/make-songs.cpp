// Writes the game's two songs as Standard MIDI Files into the folder given
// on the command line:
//   make-songs Data/Music
// gives Data/Music/sleighrd.mid (title) and Data/Music/CarolOfTheBells1.mid
// (in game). The output depends on nothing but this source, so running it
// again gives byte-identical files.
#include <cstdio>
#include <string>

#include "music/BellCarol.h"
#include "music/SleighRide.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-songs OUTPUT_FOLDER\n");
        return 2;
    }
    std::string folder = argv[1];
    music::MidiSong title = music::sleigh::build();
    music::MidiSong carol = music::carol::build();
    title.save(folder + "/sleighrd.mid");
    carol.save(folder + "/CarolOfTheBells1.mid");
    std::printf("sleighrd.mid: %d bars, %.1f s\n", title.endTick / title.barTicks(), title.seconds());
    std::printf("CarolOfTheBells1.mid: %d bars, %.1f s\n", carol.endTick / carol.barTicks(),
                carol.seconds());
    return 0;
}
