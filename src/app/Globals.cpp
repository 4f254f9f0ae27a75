#include "app/Globals.h"

std::atomic<int> msClock{0};
int screenWidth = 0;
int screenHeight = 0;

void msTimerCallback()
{
    msClock.fetch_add(1, std::memory_order_relaxed);
}
