/*
 * Defines the shared screen size, zero until start-up sets it.
 */
#include "app/Globals.h"

int screenWidth = 0;
int screenHeight = 0;
