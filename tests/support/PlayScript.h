#pragma once

class Conversation;
class Player;

// Plays a started conversation as the stage does, frame by frame (clear,
// update, draw), with the page-turn button pressed every pressEvery-th frame.
// Returns the frames it ran, or -1 when it still ran after `limit` frames.
long PlayToEnd(Conversation& conversation, Player& player, int pressEvery, long limit);

// More frames than any script of `bytes` bytes can take: a page revealed at
// the slowest pace with no skip, its fade, or an event effect per line.
long FrameLimitFor(long bytes);
