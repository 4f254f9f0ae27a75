#include "world/Block.h"

void Block::update() {}
void Block::step() {}
bool Block::moveDue() { return false; }
