// The X11 plumbing the desktop window's code shares: calls on the library's
// own connection to the X server (held with its lock, their errors counted
// instead of ending the game), atoms, properties of 32-bit items, and
// requests to the window manager. Only for files built with the library's
// X11 port (ALLEGRO_WITH_XWINDOWS).
#pragma once

#include <allegro.h>

#include <chrono>
#include <thread>
#include <vector>

#include <xalleg.h>
#include <X11/Xatom.h>

// Holds the library's X lock for the calls made while it lives; an error a
// call causes (a window that went meanwhile) is counted, not fatal.
class XCalls {
public:
    XCalls();
    ~XCalls();
    XCalls(const XCalls&) = delete;
    XCalls& operator=(const XCalls&) = delete;
    bool failed() const;

private:
    int (*previous)(::Display*, XErrorEvent*) = nullptr;
};

// The library has a display and its window (not so headless or in a test).
bool haveDisplay();
Atom atomNamed(const char* name);
Window rootWindow();

// A property of 32-bit items (windows, atoms, cardinals) as longs, the way
// Xlib hands them over; empty when it is not there.
std::vector<long> longsOf(Window window, const char* property, Atom type);

// The window's _NET_WM_STATE holds _NET_WM_STATE_FULLSCREEN.
bool holdsFullScreenState();

// A request to the window manager about the game's window, as the EWMH
// sends them (to the root window, from an application).
void sendToWindowManager(const char* message, long first, long second);

// Asks a question of the X server (under XCalls) every 10 ms until answer
// says yes, at most limit. False when it never did.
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
