#include "world/Npc.h"

void Npc::update(int playerX, int playerY, bool mayResume) { (void)playerX; (void)playerY; (void)mayResume; }
void Npc::animate() {}
void Npc::walkStep() {}
void Npc::randomWalk() {}
void Npc::hunt(int playerX, int playerY) { (void)playerX; (void)playerY; }
void Npc::bounceHorizontal() {}
void Npc::bounceVertical() {}
void Npc::move() {}
bool Npc::moveDue() { return false; }
bool Npc::animDue() { return false; }
