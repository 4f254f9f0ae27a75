#include "app/TitleScreen.h"

void runTitleScreen()
{
}
