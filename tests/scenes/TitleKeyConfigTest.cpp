#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "scenes/TitleTestSupport.h"

namespace {

class TitleKeyConfigTest : public TitleTest {
protected:
    void WriteData() override {
        WriteWav("data/se/no.wav");
        WriteWav("data/se/yes.wav");
    }
    void SetUp() override {
        TitleTest::SetUp();
        SkipIntro();
        ChooseMenuItem(2);  // key configuration
    }

    void ReleasePad() {
        headless().SetPad(0);
        Frame();
    }
    void PressPad(int word) {
        headless().SetPad(word);
        Frame();
    }

    static std::vector<std::int32_t> ConfigFile() {
        const std::string bytes = ReadFile("keyconfig.dat");
        std::vector<std::int32_t> values;
        for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
            std::uint32_t value = 0;
            for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
            values.push_back(static_cast<std::int32_t>(value));
        }
        return values;
    }
};

TEST_F(TitleKeyConfigTest, OpensOnTheKeyboardViewWithFixedKeysInRed) {
    ASSERT_EQ(title->state(), Scene_Title::KeyConfig);
    EXPECT_EQ(title->keyConfigMode(), Scene_Title::Choosing);
    const DrawRecord* up = TextAt(300, 280);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->text, "カーソル上");
    ASSERT_NE(TextAt(60, 300), nullptr);
    EXPECT_EQ(TextAt(60, 300)->text, "↓ / ハイジャンプ(能力+↓):") << "the Down row names its action";
    ASSERT_NE(TextAt(60, 440), nullptr);
    EXPECT_EQ(TextAt(60, 440)->text, "能力+←→ショートカット:");
    ASSERT_NE(TextAt(300, 460), nullptr);
    EXPECT_EQ(TextAt(300, 460)->text, "Escape");
    EXPECT_EQ(TextAt(300, 460)->color, headless().GetColor(255, 0, 0));
    ASSERT_NE(TextAt(50, 530), nullptr);
    EXPECT_EQ(TextAt(50, 530)->text, "決定キー: 設定   キャンセルキー: 戻る");
}

TEST_F(TitleKeyConfigTest, KeyboardPassTakesOneKeyPerPressAndWritesTheFile) {
    headless().SetKey(KeyZ, true);  // decide starts the pass and is still held
    Frame();
    ASSERT_EQ(title->keyConfigMode(), Scene_Title::AssignKeys);
    Frame();
    EXPECT_EQ(title->keyConfigCursor(), 0);  // nothing taken while Z is down
    headless().SetKey(KeyZ, false);
    Frame();

    Tap(KeyEnter);  // has no name: never assigned
    EXPECT_EQ(title->keyConfigCursor(), 0);

    // Two keys in one frame: the lower code (Q 16 before W 17) is taken.
    headless().SetKey(17, true);
    headless().SetKey(16, true);
    Frame();
    headless().SetKey(16, false);
    headless().SetKey(17, false);
    Frame();
    EXPECT_EQ(KeyPadIn::GetInstance().keyCode[0], 16);

    const int noBefore = PlayCount("data/se/no.wav");
    Tap(16);  // already given to Up in this pass
    EXPECT_EQ(title->keyConfigCursor(), 1);
    EXPECT_EQ(PlayCount("data/se/no.wav"), noBefore + 1);

    const int rest[] = {17, 18, 19, 20, 21, 22, 23, 24};
    for (int key : rest) Tap(key);
    EXPECT_EQ(title->keyConfigMode(), Scene_Title::Choosing);
    EXPECT_EQ(title->keyConfigCursor(), 0);
    const std::vector<std::int32_t> expected = {16, 17, 18, 19, 20, 21, 22, 23, 24, 16, 32, 0, 0, 0, 8192};
    EXPECT_EQ(ConfigFile(), expected);
}

TEST_F(TitleKeyConfigTest, PassDrawsTakenKeysAndABlinkingMarkOnTheCursorsRow) {
    struct Case {
        const char* what;
        std::vector<int> taps;  // keys given one by one after the pass starts
        int held;               // then pressed and kept down (0: none)
        int markY;
        const char* lastName;  // on the row above the mark
    };
    const std::vector<Case> cases{
        {"after the first key, on the Down row", {30}, 0, 300, "A"},
        // The ninth key held keeps the pass open: the mark stays on the row
        // below the last slot until every key is up.
        {"after the ninth key, below the last row", {30, 48, 46, 32, 18, 19, 20, 21}, 22, 460, "U"},
    };
    for (const Case& c : cases) {
        KeyPadIn::GetInstance().SetDefaults();
        title = std::make_unique<Scene_Title>(&changer);
        SkipIntro();
        ChooseMenuItem(2);
        Tap(KeyZ);  // starts the keyboard pass
        for (int key : c.taps) Tap(key);
        if (c.held != 0) headless().SetKey(c.held, true);
        bool shown = false, hidden = false;
        for (int i = 0; i < 20; ++i) {
            Frame();
            ASSERT_EQ(title->keyConfigMode(), Scene_Title::AssignKeys) << c.what;
            const DrawRecord* mark = TextAt(300, c.markY);
            (mark != nullptr && mark->text == "_" ? shown : hidden) = true;
            ASSERT_NE(TextAt(300, c.markY - 20), nullptr) << c.what;
            EXPECT_EQ(TextAt(300, c.markY - 20)->text, c.lastName) << c.what;
            EXPECT_EQ(TextAt(300, c.markY + 20), nullptr) << c.what;
        }
        if (c.held != 0) headless().SetKey(c.held, false);
        EXPECT_TRUE(shown) << c.what;
        EXPECT_TRUE(hidden) << c.what;
        EXPECT_EQ(TextAt(50, 250)->text, "キーボード 設定中");
    }
}

TEST_F(TitleKeyConfigTest, PadViewNeedsAPad) {
    Tap(KeyRight);
    const int noBefore = PlayCount("data/se/no.wav");
    Tap(KeyZ);
    Tap(KeyZ);
    EXPECT_EQ(title->keyConfigMode(), Scene_Title::Choosing);
    EXPECT_EQ(PlayCount("data/se/no.wav"), noBefore + 2);
}

TEST_F(TitleKeyConfigTest, PadPassAssignsButtonsLetsShortcutsBeNoneAndWritesAtOnce) {
    headless().SetPadCount(1);
    Tap(KeyRight);
    Tap(KeyZ);
    ASSERT_EQ(title->keyConfigMode(), Scene_Title::AssignPad);
    EXPECT_EQ(title->keyConfigCursor(), 4);

    ReleasePad();
    PressPad(PadButton(3) | PadUp);  // Jump: the direction bit is ignored
    ReleasePad();
    PressPad(PadButton(3));  // taken already
    ReleasePad();
    EXPECT_EQ(title->keyConfigCursor(), 5);
    PressPad(PadButton(2) | PadButton(5));  // Ability: the lowest button
    ReleasePad();
    // ShortcutDown: decide (now pad button 3, Jump's new button) sets none.
    PressPad(PadButton(3));
    EXPECT_EQ(KeyPadIn::GetInstance().padMask[6], 0);
    ReleasePad();
    PressPad(PadButton(7));
    ReleasePad();
    PressPad(PadButton(8));
    ReleasePad();
    // Waits for the blinking mark to come on, so that it is still on in the next frame.
    for (bool wasShown = true, shown = true; wasShown || !shown;) {
        wasShown = shown;
        Frame();
        shown = TextAt(300, 380) != nullptr;
    }
    PressPad(PadButton(12));  // Pause, the sixth button
    EXPECT_EQ(title->keyConfigCursor(), 10);
    ASSERT_NE(TextAt(300, 400), nullptr) << "the mark on the row below the last slot";
    EXPECT_EQ(TextAt(300, 400)->text, "_");
    Frame();  // written on the next frame, the button still held
    EXPECT_EQ(title->keyConfigMode(), Scene_Title::Choosing);
    EXPECT_EQ(title->keyConfigCursor(), 1);
    const std::vector<std::int32_t> expected = {200, 208, 203, 205, 44, 45, 30, 31, 32,
                                                0x40, 0x20, 0, 0x400, 0x800, 0x8000};
    EXPECT_EQ(ConfigFile(), expected);
    EXPECT_EQ(TextAt(300, 300)->text, "ボタン2");
    EXPECT_EQ(TextAt(300, 320)->text, "未設定");
}

// Escape leaves a pass half done with the mapping it started from, and says
// so on the screen; in the keyboard pass the pad's cancel button does too,
// while the pad pass takes that button like any other.
TEST_F(TitleKeyConfigTest, EscapeAbandonsAPassAndKeepsTheOldMapping) {
    KeyPadIn& keys = KeyPadIn::GetInstance();
    const auto oldKeys = keys.keyCode;
    const auto oldPad = keys.padMask;
    const int padCancel = keys.padMask[static_cast<int>(ButtonId::Pause)];
    headless().SetPadCount(1);
    struct Case {
        const char* what;
        bool padPass;
        int stopKey;   // 0: none
        int stopPad;   // 0: none
    };
    const Case cases[] = {
        {"Escape in the keyboard pass", false, KeyEscape, 0},
        {"the pad's cancel in the keyboard pass", false, 0, padCancel},
        {"Escape in the pad pass", true, KeyEscape, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.padPass) Tap(KeyRight);
        Tap(KeyZ);
        ASSERT_EQ(title->keyConfigMode(), c.padPass ? Scene_Title::AssignPad : Scene_Title::AssignKeys);
        ASSERT_NE(TextAt(50, 550), nullptr);
        EXPECT_EQ(TextAt(50, 550)->text, "Escapeキー: 中止して 元の設定に 戻す");
        if (c.padPass) {
            PressPad(PadButton(9));
            ReleasePad();
        } else {
            Tap(30);
            Tap(31);
        }
        ASSERT_EQ(title->keyConfigCursor(), c.padPass ? 5 : 2);
        const int noBefore = PlayCount("data/se/no.wav");
        if (c.stopKey != 0) Tap(c.stopKey);
        if (c.stopPad != 0) {
            PressPad(c.stopPad);
            ReleasePad();
        }
        EXPECT_EQ(title->state(), Scene_Title::KeyConfig);
        EXPECT_EQ(title->keyConfigMode(), Scene_Title::Choosing);
        EXPECT_EQ(title->keyConfigCursor(), c.padPass ? 1 : 0);
        EXPECT_EQ(keys.keyCode, oldKeys);
        EXPECT_EQ(keys.padMask, oldPad);
        EXPECT_EQ(PlayCount("data/se/no.wav"), noBefore + 1);
        EXPECT_FALSE(std::filesystem::exists("keyconfig.dat"));
        if (c.padPass) Tap(KeyLeft);
    }

    // In the pad pass the pad's cancel button is one to assign.
    Tap(KeyRight);
    Tap(KeyZ);
    ReleasePad();
    PressPad(padCancel);
    ReleasePad();
    EXPECT_EQ(title->keyConfigMode(), Scene_Title::AssignPad);
    EXPECT_EQ(keys.padMask[static_cast<int>(ButtonId::Jump)], padCancel);
}

TEST_F(TitleKeyConfigTest, UnnamedCodesShowAsNumbersAndCancelReturnsToTheMenu) {
    KeyPadIn::GetInstance().keyCode[2] = 250;
    Frame();
    EXPECT_EQ(TextAt(300, 320)->text, "250");
    Tap(KeyX);
    EXPECT_EQ(title->state(), Scene_Title::Menu);
}

}  // namespace
