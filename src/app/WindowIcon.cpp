#include "app/WindowIcon.h"

#include <allegro.h>

#include "app/WindowIcon.xpm"

#ifdef ALLEGRO_WITH_XWINDOWS
// The X11 port takes the icon as XPM data and the class through this call;
// neither is in the library's portable headers.
extern "C" {
extern void* allegro_icon;
void xwin_set_window_name(const char* name, const char* group);
}
#endif

void nameWindowBeforeStart()
{
#ifdef ALLEGRO_WITH_XWINDOWS
    allegro_icon = const_cast<char**>(hollyWindowIcon);
    xwin_set_window_name(WINDOW_CLASS_NAME, WINDOW_CLASS);
#endif
}

void titleWindow()
{
    set_window_title(WINDOW_TITLE);
}
