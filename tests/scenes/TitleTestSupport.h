#pragma once

#include <memory>
#include <vector>

#include "app/ISceneChanger.h"
#include "input/KeyPadIn.h"
#include "scenes/Scene_Title.h"
#include "support/GameTest.h"
#include "support/RecordingChanger.h"

// A title scene driven frame by frame as the main loop does.
class TitleTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        WriteData();
        title = std::make_unique<Scene_Title>(&changer);
    }
    void TearDown() override {
        title.reset();
        GameTest::TearDown();
    }

    // Files the scene loads, written into the test's folder before it is made.
    virtual void WriteData() {}

    void Frame() {
        headless().ClearScreen();
        KeyPadIn::GetInstance().UpdateInput();
        title->Update();
        title->Draw();
    }
    // Presses a key for one frame and releases it in the next.
    void Tap(int key) {
        headless().SetKey(key, true);
        Frame();
        headless().SetKey(key, false);
        Frame();
    }
    void SkipIntro() { Tap(KeyZ); }
    // Moves the menu's cursor down to `item` and decides it.
    void ChooseMenuItem(int item) {
        while (title->menuCursor() != item) Tap(KeyDown);
        Tap(KeyZ);
    }

    int PlayCount(const char* path) const {
        int count = 0;
        for (const SoundRecord& record : headless().sounds()) {
            if (record.op == SoundRecord::Op::Play && headless().SoundPath(record.sound) == path) ++count;
        }
        return count;
    }
    const DrawRecord* TextAt(int x, int y) const {
        for (const DrawRecord& record : headless().draws()) {
            if (record.op == DrawRecord::Op::Text && record.x == x && record.y == y) return &record;
        }
        return nullptr;
    }

    static constexpr int KeyEscape = 1, KeyEnter = 28, KeyZ = 44, KeyX = 45;
    static constexpr int KeyUp = 200, KeyDown = 208, KeyLeft = 203, KeyRight = 205;

    RecordingChanger changer;
    std::unique_ptr<Scene_Title> title;
};
