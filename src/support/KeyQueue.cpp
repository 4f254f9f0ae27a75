#include "support/KeyQueue.h"

#include <allegro.h>
#include <cstring>
#include <mutex>

namespace {

// Far more changes than hands make between two passes; when full, the
// newest are dropped.
const int QUEUE_SIZE = 1024;
const int RELEASED = 0x80;

std::mutex queueLock;
unsigned char waiting[QUEUE_SIZE];
int first = 0;
int count = 0;
// key[] as the last pass left it.
char settled[KEY_MAX];

// Called by the library's input thread right after it wrote key[]: the
// change waits for a pass, and key[] goes back to the pass's state.
void onKeyChange(int scancode)
{
    std::lock_guard<std::mutex> guard(queueLock);
    int k = scancode & ~RELEASED;
    if (k <= 0 || k >= KEY_MAX) {
        return;
    }
    if (count < QUEUE_SIZE) {
        waiting[(first + count) % QUEUE_SIZE] = static_cast<unsigned char>(scancode);
        count++;
    }
    key[k] = settled[k];
}

} // namespace

void watchKeyboard()
{
    {
        std::lock_guard<std::mutex> guard(queueLock);
        for (int k = 0; k < KEY_MAX; k++) {
            settled[k] = key[k];
        }
        count = 0;
    }
    keyboard_lowlevel_callback = onKeyChange;
}

void takeKeyChanges(bool changed[])
{
    std::lock_guard<std::mutex> guard(queueLock);
    while (count > 0) {
        int code = waiting[first];
        int k = code & ~RELEASED;
        char down = (code & RELEASED) == 0 ? 1 : 0;
        if ((key[k] != 0) != (down != 0)) {
            if (changed[k]) {
                break;
            }
            key[k] = down;
            changed[k] = true;
        }
        first = (first + 1) % QUEUE_SIZE;
        count--;
    }
}

void settleKeys()
{
    std::lock_guard<std::mutex> guard(queueLock);
    for (int k = 0; k < KEY_MAX; k++) {
        settled[k] = key[k];
    }
}

bool dropKeyChanges()
{
    std::lock_guard<std::mutex> guard(queueLock);
    bool escape = false;
    for (; count > 0; count--) {
        escape = escape || waiting[first] == KEY_ESC;
        first = (first + 1) % QUEUE_SIZE;
    }
    return escape;
}

bool keyChangesWaiting()
{
    std::lock_guard<std::mutex> guard(queueLock);
    return count > 0;
}
