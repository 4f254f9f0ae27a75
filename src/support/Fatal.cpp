#include "support/Fatal.h"

#include <allegro.h>
#include <cstdlib>

void failWithReport(const char* message)
{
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
    allegro_message(format, path);
    exit(FATAL_EXIT_STATUS);
}
