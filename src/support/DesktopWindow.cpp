#include "support/DesktopWindow.h"

#include <allegro.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <unistd.h>

#ifdef ALLEGRO_WITH_XWINDOWS
#include <xalleg.h>
#include <X11/Xatom.h>
#endif

WindowRoom roomOfWorkArea(const std::vector<long>& workArea, long desktop, const std::vector<long>& frame)
{
    WindowRoom room;
    size_t desktops = workArea.size() / 4;
    if (desktops == 0) {
        return room;
    }
    // A desktop the list does not hold (or none named): the first one's.
    size_t at = desktop >= 0 && static_cast<size_t>(desktop) < desktops ? static_cast<size_t>(desktop) * 4 : 0;
    long width = workArea[at + 2];
    long height = workArea[at + 3];
    if (frame.size() == 4) {
        width -= frame[0] + frame[1];
        height -= frame[2] + frame[3];
    }
    if (width <= 0 || height <= 0) {
        return room;
    }
    room.known = true;
    room.width = static_cast<int>(width);
    room.height = static_cast<int>(height);
    return room;
}

#ifdef ALLEGRO_WITH_XWINDOWS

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

class XCalls {
public:
    XCalls()
    {
        XLOCK();
        XSync(_xwin.display, False);
        xErrors = 0;
        previous = XSetErrorHandler(countError);
    }
    ~XCalls()
    {
        XSync(_xwin.display, False);
        XSetErrorHandler(previous);
        XUNLOCK();
    }
    bool failed() const { return xErrors != 0; }

private:
    int (*previous)(::Display*, XErrorEvent*) = nullptr;
};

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

// A property of 32-bit items (windows, atoms, cardinals) as longs, the way
// Xlib hands them over; empty when it is not there.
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
        const long* items = reinterpret_cast<const long*>(data);
        values.assign(items, items + count);
    }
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

// Where the window is on the screen, and its size.
bool coversScreen()
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(_xwin.display, _xwin.wm_window, &attributes)) {
        return false;
    }
    int x = 0;
    int y = 0;
    Window child = None;
    XTranslateCoordinates(_xwin.display, _xwin.wm_window, rootWindow(), 0, 0, &x, &y, &child);
    return x == 0 && y == 0 && attributes.width == DisplayWidth(_xwin.display, _xwin.screen) &&
           attributes.height == DisplayHeight(_xwin.display, _xwin.screen);
}

// A request to the window manager about our window, as the EWMH sends them.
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

// Asks a question of the X server until answer says yes, at most limit.
template <typename Answer>
bool waitFor(Answer answer, std::chrono::milliseconds limit)
{
    auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        bool yes = false;
        {
            XCalls calls;
            yes = answer();
        }
        if (yes) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

const std::chrono::milliseconds FULL_SCREEN_WAIT(1000);
const std::chrono::milliseconds FRAME_WAIT(300);

} // namespace

bool windowManagerPresent()
{
    if (_xwin.display == nullptr) {
        return false;
    }
    XCalls calls;
    std::vector<long> check = longsOf(rootWindow(), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.size() != 1) {
        return false;
    }
    // The window the root names names itself: a manager that ended leaves
    // a stale name on the root, whose window is gone.
    std::vector<long> self = longsOf(static_cast<Window>(check[0]), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (calls.failed() || self.size() != 1 || self[0] != check[0]) {
        return false;
    }
    Atom fullScreen = atomNamed("_NET_WM_STATE_FULLSCREEN");
    for (long supported : longsOf(rootWindow(), "_NET_SUPPORTED", XA_ATOM)) {
        if (static_cast<Atom>(supported) == fullScreen) {
            return true;
        }
    }
    return false;
}

void describeWindow(const char* utf8Title, const std::vector<uint32_t>& icons)
{
    if (!haveDisplay()) {
        return;
    }
    XCalls calls;
    Window window = _xwin.wm_window;
    XChangeProperty(_xwin.display, window, atomNamed("_NET_WM_NAME"), atomNamed("UTF8_STRING"), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(utf8Title), static_cast<int>(strlen(utf8Title)));
    // Format 32 items go to Xlib as longs, whatever a long's size.
    std::vector<long> items(icons.begin(), icons.end());
    if (!items.empty()) {
        XChangeProperty(_xwin.display, window, atomNamed("_NET_WM_ICON"), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(items.data()), static_cast<int>(items.size()));
    }
    long pid = static_cast<long>(getpid());
    XChangeProperty(_xwin.display, window, atomNamed("_NET_WM_PID"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    char machine[256] = {};
    if (gethostname(machine, sizeof machine - 1) == 0 && machine[0] != '\0') {
        XTextProperty text;
        char* list[] = {machine};
        if (XStringListToTextProperty(list, 1, &text)) {
            XSetWMClientMachine(_xwin.display, window, &text);
            XFree(text.value);
        }
    }
}

void askFullScreenOnMap(bool fullScreen)
{
    if (!haveDisplay()) {
        return;
    }
    XCalls calls;
    Atom state = atomNamed("_NET_WM_STATE");
    if (fullScreen) {
        long wanted = static_cast<long>(atomNamed("_NET_WM_STATE_FULLSCREEN"));
        XChangeProperty(_xwin.display, _xwin.wm_window, state, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&wanted), 1);
    } else {
        XDeleteProperty(_xwin.display, _xwin.wm_window, state);
    }
}

bool settleFullScreen(bool fullScreen)
{
    if (!haveDisplay()) {
        return false;
    }
    {
        XCalls calls;
        if (holdsFullScreenState() == fullScreen && (!fullScreen || coversScreen())) {
            return true;
        }
        const long ADD = 1;
        const long REMOVE = 0;
        sendToWindowManager("_NET_WM_STATE", fullScreen ? ADD : REMOVE,
                            static_cast<long>(atomNamed("_NET_WM_STATE_FULLSCREEN")));
    }
    return waitFor([fullScreen] { return holdsFullScreenState() == fullScreen && (!fullScreen || coversScreen()); },
                   FULL_SCREEN_WAIT);
}

bool windowRoom(int& width, int& height)
{
    if (!haveDisplay()) {
        return false;
    }
    // The frame of the window when it was last a window: a window on the
    // whole screen has none.
    static std::vector<long> windowFrame;
    std::vector<long> workArea;
    std::vector<long> desktop;
    std::vector<long> frame;
    bool onWholeScreen = false;
    {
        XCalls calls;
        workArea = longsOf(rootWindow(), "_NET_WORKAREA", XA_CARDINAL);
        desktop = longsOf(rootWindow(), "_NET_CURRENT_DESKTOP", XA_CARDINAL);
        onWholeScreen = holdsFullScreenState();
        frame = onWholeScreen ? windowFrame : longsOf(_xwin.wm_window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
        if (!workArea.empty() && frame.size() != 4) {
            // The frame of a window not yet mapped: the manager says what it
            // would be when asked.
            sendToWindowManager("_NET_REQUEST_FRAME_EXTENTS", 0, 0);
        }
    }
    if (!workArea.empty() && frame.size() != 4) {
        waitFor([&frame] {
            frame = longsOf(_xwin.wm_window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
            return frame.size() == 4;
        }, FRAME_WAIT);
    }
    if (!onWholeScreen && frame.size() == 4) {
        windowFrame = frame;
    }
    WindowRoom room = roomOfWorkArea(workArea, desktop.size() == 1 ? desktop[0] : -1, frame);
    if (!room.known) {
        return false;
    }
    width = room.width;
    height = room.height;
    return true;
}

#else

bool windowManagerPresent()
{
    return false;
}

void describeWindow(const char*, const std::vector<uint32_t>&)
{
}

void askFullScreenOnMap(bool)
{
}

bool settleFullScreen(bool)
{
    return false;
}

bool windowRoom(int&, int&)
{
    return false;
}

#endif
