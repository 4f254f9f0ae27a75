// The room the desktop leaves a window: its work area less the window
// manager's frame.
#include "support/DesktopWindow.h"

#include <allegro.h>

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

#include "support/XDesktop.h"

namespace {

const std::chrono::milliseconds FRAME_WAIT(300);

} // namespace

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

bool windowRoom(int&, int&)
{
    return false;
}

#endif
