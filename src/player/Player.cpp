#include "player/Player.h"

// Placeholder until the player's movement lands: a player that stands still.
Player::Player() = default;
Player::~Player() = default;
void Player::Tick() { ++timer; }
void Player::Update(double*, double*) {}
void Player::Land() {}
void Player::SetMedium(double, double, int water) { medium = water + 1; }
void Player::Draw(double, double, double, double) {}
