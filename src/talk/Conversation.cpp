#include "talk/Conversation.h"

// Placeholder until conversations land: every talk ends at once.
Conversation::Conversation() = default;
Conversation::~Conversation() = default;
void Conversation::Start(int newKind) { kind = newKind; }
void Conversation::StartFile(const std::string&, bool, bool, bool, bool, int, bool, bool) {}
bool Conversation::Update(Player&) { return false; }
void Conversation::Draw(double, double) {}
void Conversation::Release() {}
