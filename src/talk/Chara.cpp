#include "talk/Chara.h"

// Placeholder until the characters land: invisible, silent characters.
Chara::Chara(int type, int x, int y) : type(type), x(x), y(y) {}
Chara::~Chara() = default;
void Chara::Draw(double, double) {}
bool CanSpeakTo(Chara&, double, double, int, bool&) { return false; }
