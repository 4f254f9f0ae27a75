#include "support/Fatal.h"

#include <allegro.h>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/InputSeam.h"

namespace {

FatalHandler fatalHandler = nullptr;

void handOver(const char* message)
{
    if (fatalHandler != nullptr) {
        fatalHandler(message);
    }
}

// The message as one line on standard error, where a replay's trace on
// standard output stays apart from it; in live play in a window the player
// also gets it in a box, which a replay never opens (nobody is there to
// close it). A recording gets its last line.
void sayFatal(const char* message)
{
    std::string line(message);
    while (!line.empty() && (line.back() == '\n' || line.back() == ' ')) {
        line.pop_back();
    }
    fprintf(stderr, "holly-hollow: %s\n", line.c_str());
    fflush(stdout);
    if (gfx_driver != nullptr && inputMode() != InputMode::REPLAYING) {
        allegro_message("%s\n", line.c_str());
    }
    stopInput();
}

} // namespace

void setFatalHandler(FatalHandler handler)
{
    fatalHandler = handler;
}

void failWithReport(const char* message)
{
    handOver(message);
    allegro_message("%s", message);
    allegro_message("REPORT:  %s\n", allegro_error);
    exit(FATAL_EXIT_STATUS);
}

void failVideoMode()
{
    set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    failWithReport("ERROR:  Failure to init video mode!  Terminating program.\n");
}

void failWithFile(const char* format, const char* path)
{
    char cMessage[1024];
    snprintf(cMessage, sizeof cMessage, format, path);
    handOver(cMessage);
    sayFatal(cMessage);
    exit(FATAL_EXIT_STATUS);
}
