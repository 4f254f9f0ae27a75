#include "support/CloseButton.h"

#include <allegro.h>
#include <atomic>

namespace {

// Set from the library's own thread.
std::atomic<bool> closing(false);

void onCloseButton()
{
    closing = true;
}

} // namespace

void installCloseButton()
{
    set_close_button_callback(onCloseButton);
}

bool closeRequested()
{
    return closing;
}

void requestClose(bool requested)
{
    closing = requested;
}

void holdEscapeOnClose()
{
    // A window manager turns Alt+F4 into the close button; without one the
    // keys come to us.
    if ((key[KEY_ALT] || key[KEY_ALTGR]) && key[KEY_F4]) {
        closing = true;
    }
    if (closing) {
        key[KEY_ESC] = 1;
    }
}
