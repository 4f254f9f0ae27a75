#include "support/DisplayLoss.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include "support/InputSeam.h"

namespace {

const int DISPLAY_LOST_EXIT_STATUS = 1;

// Called by Xlib on the thread that met the loss, which may hold Xlib's
// locks: nothing here touches the display or the library's pictures. The
// process ends with _exit, which runs no exit handler, so no other thread's
// pictures are freed under it.
int onDisplayLost(Display*)
{
    static const char LINE[] = "holly-hollow: the X display was lost; the game ends\n";
    ssize_t written = write(STDERR_FILENO, LINE, sizeof LINE - 1);
    (void)written;
    endRecordingNow();
    _exit(DISPLAY_LOST_EXIT_STATUS);
}

} // namespace

void watchDisplayLoss()
{
    XSetIOErrorHandler(onDisplayLost);
}
