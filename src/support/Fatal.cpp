#include "support/Fatal.h"

#include <allegro.h>
#include <cstdio>
#include <cstdlib>

namespace {

FatalHandler fatalHandler = nullptr;

void handOver(const char* message)
{
    if (fatalHandler != nullptr) {
        fatalHandler(message);
    }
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
    allegro_message("%s", cMessage);
    exit(FATAL_EXIT_STATUS);
}
