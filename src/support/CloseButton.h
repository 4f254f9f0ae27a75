// The window's close button (and Alt+F4) leaves the game exactly as Escape
// does, at every screen: from the request on, Escape counts as held, which
// ends every loop of the game one after the other.
#pragma once

// Has the library call us when the window's close button is pressed. Once
// the library is started.
void installCloseButton();

// The close button (or Alt+F4) was pressed.
bool closeRequested();

// Called at the start of every pass (by the input seam): after a close
// request, or with Alt+F4 down, Escape is held from now on.
void holdEscapeOnClose();

// Tests: as if the close button were pressed; false forgets it again.
void requestClose(bool requested);
