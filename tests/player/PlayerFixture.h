#pragma once

#include <vector>
#include <memory>
#include <string>

#include "input/KeyPadIn.h"
#include "player/Player.h"
#include "support/GameTest.h"

// A player on HeadlessKit with its images and sounds in place, steered by
// hold counters as UpdateInput leaves them, and moved as the stage's play
// state moves it (without the tile collision, which the tests stand in for).
class PlayerTest : public GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new player at (900, 600) with no button held.
    void MakePlayer(int progress);

    // Holds exactly these buttons for the next frame: a button held before
    // counts on, any other is released.
    static void Hold(const std::vector<ButtonId>& buttons);
    // One frame of play: input, Tick, Update.
    void Frame(const std::vector<ButtonId>& buttons = {});
    // Frames with the same buttons held throughout.
    void Frames(int count, const std::vector<ButtonId>& buttons = {});

    // The player in the given medium, already known (as after a tile collision).
    void PlaceIn(int medium);

    // How often the sound loaded from this path has been started.
    int Plays(const std::string& path);

    std::unique_ptr<Player> player;
    double X = 900.0;
    double Y = 600.0;
};
