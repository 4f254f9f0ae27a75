// The library keeps one configuration state for everyone: its own file
// (allegro.cfg), and an override that takes every read and every write
// before that file does. The start-up puts the songs' patch list in such an
// override for an installed game. The game's own files (the settings, the
// save) are read and written through the same functions, so while one is,
// the library's state is set aside: its file is pushed, and any override
// is taken away and put back afterwards, so neither the game's files nor
// the library's configuration see the other.
#pragma once

#include <string>

class ConfigAside {
public:
    // Pushes the library's configuration and lifts any override; the
    // library then works on an empty configuration of no file.
    ConfigAside();
    // Pops the library's configuration and puts the override back.
    ~ConfigAside();
    ConfigAside(const ConfigAside&) = delete;
    ConfigAside& operator=(const ConfigAside&) = delete;

private:
    std::string override;  // the lifted override, as configuration text
};
