#include "world/Player.h"

bool Player::moveDue() { return false; }
bool Player::animDue() { return false; }
void Player::animate() {}
void Player::walkStep() {}
void Player::checkBlink() {}
void Player::checkYawn() {}
void Player::yawnStep() {}
void Player::capture() {}
