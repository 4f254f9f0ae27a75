#include "app/WindowIcon.h"

#include <allegro.h>

#include <vector>

#include "app/WindowIcon.xpm"
#include "app/WindowIcons.h"
#include "support/DesktopWindow.h"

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
    std::vector<uint32_t> icons(hollyWindowIcons, hollyWindowIcons + sizeof hollyWindowIcons / sizeof hollyWindowIcons[0]);
    describeWindow(WINDOW_TITLE, icons);
}
