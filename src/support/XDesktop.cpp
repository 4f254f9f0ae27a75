/*
 * Runs requests on Allegro's own X connection. An XCalls guard takes the lock and swaps in a
 * counting error handler, and its end undoes both. The other functions neither lock nor check the
 * display, so callers test haveDisplay first and keep a guard alive around them.
 */
#include <allegro.h>

#ifdef ALLEGRO_WITH_XWINDOWS

#include "support/XDesktop.h"

#include <cstring>

namespace {

// A request about a window that went meanwhile (a window manager that
// ended) must not end the game: the library's thread is held off with the
// lock while the calls run, and their errors are only counted.
int xErrors = 0;

int countError(::Display*, XErrorEvent*)
{
    xErrors++;
    return 0;
}

} // namespace

XCalls::XCalls()
{
    XLOCK();
    // Errors of earlier requests arrive during this sync and go to the old handler, so the count
    // covers this guard's calls alone.
    XSync(_xwin.display, False);
    xErrors = 0;
    previous = XSetErrorHandler(countError);
}

XCalls::~XCalls()
{
    // XSendEvent waits for no reply; syncing before the old handler goes back lets its errors
    // still reach countError.
    XSync(_xwin.display, False);
    XSetErrorHandler(previous);
    XUNLOCK();
}

bool XCalls::failed() const
{
    return xErrors != 0;
}

bool haveDisplay()
{
    return _xwin.display != nullptr && _xwin.wm_window != None;
}

Atom atomNamed(const char* name)
{
    return XInternAtom(_xwin.display, name, False);
}

Window rootWindow()
{
    return XDefaultRootWindow(_xwin.display);
}

std::vector<long> longsOf(Window window, const char* property, Atom type)
{
    std::vector<long> values;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(_xwin.display, window, atomNamed(property), 0, 65536, False, type, &actualType, &format,
                           &count, &after, &data) == Success &&
        data != nullptr && actualType == type && format == 32) {
        // Format 32 means C longs, 8 bytes each on 64-bit Linux, not 4-byte items.
        const long* items = reinterpret_cast<const long*>(data);
        values.assign(items, items + count);
    }
    // Xlib can hand over memory even when the type or format did not match, so it is freed on
    // either path.
    if (data != nullptr) {
        XFree(data);
    }
    return values;
}

bool holdsFullScreenState()
{
    Atom fullScreen = atomNamed("_NET_WM_STATE_FULLSCREEN");
    for (long state : longsOf(_xwin.wm_window, "_NET_WM_STATE", XA_ATOM)) {
        if (static_cast<Atom>(state) == fullScreen) {
            return true;
        }
    }
    return false;
}

void sendToWindowManager(const char* message, long first, long second)
{
    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = _xwin.wm_window;
    event.xclient.message_type = atomNamed(message);
    event.xclient.format = 32;
    event.xclient.data.l[0] = first;
    event.xclient.data.l[1] = second;
    event.xclient.data.l[3] = 1;  // from an application
    XSendEvent(_xwin.display, rootWindow(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

#endif
