// The library's background thread, which reads the window's events (keys,
// the pointer, the close button) and feeds the sound device. It looks every
// millisecond whether its 10 ms round is due, so it wakes the process a
// thousand times a second even where nothing happens.
#pragma once

// Held while a resting screen (the title, the menus) sleeps until its next
// picture: the thread then waits for the rest to end instead of looking
// every millisecond, and takes up the window's events as soon as the game
// wakes, before the next pass reads the keys. Held only where no sound
// device is fed (the thread's round also feeds it), and never while a play
// runs. Nests; does nothing without a window.
class LibraryThreadHold {
public:
    explicit LibraryThreadHold(bool wanted);
    ~LibraryThreadHold();
    LibraryThreadHold(const LibraryThreadHold&) = delete;
    LibraryThreadHold& operator=(const LibraryThreadHold&) = delete;

    bool holding() const { return held; }

private:
    bool held;
};
