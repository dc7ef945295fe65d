/*
 * Drives Conversation frame by frame as the stage would, checking what each frame draws and plays
 * through the headless backend: the message box, revealed lines, page prompt, voice, effect rings
 * and fading text. The fixture writes the box picture and both voice sounds, and owns a Player and
 * a Conversation. Begin starts a talk and draws it once. Frame counts held buttons, clears the
 * records, runs Update, then draws. Because each Frame clears the records first, every check reads
 * only the latest frame, and TearDown releases the conversation before the player.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "player/Player.h"
#include "state/Save.h"
#include "talk/Conversation.h"
#include "talk/TalkFixture.h"

namespace {

// A text draw equal to this is the page prompt, and TextDraws leaves such draws out so only script
// lines remain.
constexpr const char* Prompt = "▼";

// Twenty double-byte characters each.
constexpr const char* Line1 = "あいうえおかきくけこさしすせそたちつてと";
constexpr const char* Line2 = "なにぬねのはひふへほまみむめもやゆよらり";
constexpr const char* Line3 = "アイウエオカキクケコサシスセソタチツテト";

class ConversationTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        KeyPadIn::GetInstance().holdFrames.fill(0);
        WritePng("data/img/messagebox.png", 564, 150);
        // Both voice files exist so that Start can load whichever one its kind picks.
        WriteWav("data/se/cnv.wav");
        WriteWav("data/se/cnv2.wav");
        player = std::make_unique<Player>();
        conversation = std::make_unique<Conversation>();
    }

    void TearDown() override {
        conversation.reset();
        player.reset();
        GameTest::TearDown();
    }

    // Frame N of a talk: the stage starts the conversation and draws the box.
    void Begin(int kind) {
        // No Update runs in Begin, so its records hold just the first draw of the box.
        headless().ClearRecords();
        conversation->Start(kind);
        conversation->Draw(spriteX, spriteY);
    }

    // One later frame as the stage runs it: input, update, draw.
    bool Frame() {
        // Held buttons are counted before Update, so a buttons.Down made before a Frame call is
        // seen by that frame's Update.
        buttons.Count();
        headless().ClearRecords();
        const bool running = conversation->Update(*player);
        conversation->Draw(spriteX, spriteY);
        return running;
    }

    // Frames until the page waits for its turn (the prompt shows); -1 if it never does.
    int FramesToPrompt(int limit = 1000) {
        // Frames are numbered from 1, so the result counts the Frame calls up to and including the
        // first one that drew the prompt.
        for (int frame = 1; frame <= limit; ++frame) {
            Frame();
            if (PromptShown()) return frame;
        }
        return -1;
    }

    std::vector<const DrawRecord*> TextDraws() {
        std::vector<const DrawRecord*> texts;
        for (const DrawRecord& draw : headless().draws()) {
            if (draw.op == DrawRecord::Op::Text && draw.text != Prompt) texts.push_back(&draw);
        }
        return texts;
    }

    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const DrawRecord* draw : TextDraws()) texts.push_back(draw->text);
        return texts;
    }

    bool PromptShown() {
        return std::any_of(headless().draws().begin(), headless().draws().end(),
                           [](const DrawRecord& draw) { return draw.text == Prompt; });
    }

    // Counts only Play records for the conversation's own voice handle, so effect sounds are not
    // counted.
    int VoicePlays() {
        return static_cast<int>(std::count_if(headless().sounds().begin(), headless().sounds().end(),
                                              [this](const SoundRecord& sound) {
                                                  return sound.op == SoundRecord::Op::Play &&
                                                         sound.sound == conversation->voice;
                                              }));
    }

    // Finds the box by its image path, because the draw list may also hold text and effect
    // sprites.
    const DrawRecord* BoxDraw() {
        for (const DrawRecord& draw : headless().draws()) {
            if (draw.op == DrawRecord::Op::Image && headless().ImagePath(draw.image) == "data/img/messagebox.png") {
                return &draw;
            }
        }
        return nullptr;
    }

    // A sprite at y 270 keeps the box at its high place, with a top of 150.
    double spriteX = 370;
    double spriteY = 270;
    HeldButtons buttons;
    std::unique_ptr<Player> player;
    std::unique_ptr<Conversation> conversation;
};

TEST_F(ConversationTest, PageOfSixtyCharactersRevealsOverTwoHundredFortyFrames) {
    WriteFile("data/cnv/cnv5.dat", Script({"0", Line1, Line2, Line3}));
    Begin(5);
    ASSERT_NE(BoxDraw(), nullptr);
    // The box is drawn at 238, 103. The first line starts 12 to the right of it and 12 below, at
    // 250, 115, and the later lines follow 25 apart.
    EXPECT_EQ(BoxDraw()->x, 238);
    EXPECT_EQ(BoxDraw()->y, 103);
    EXPECT_TRUE(Texts().empty());

    // N+1 reads the command, N+2 the page's lines: silent and empty.
    for (int frame = 1; frame <= 2; ++frame) {
        EXPECT_TRUE(Frame());
        EXPECT_EQ(VoicePlays(), 0);
        EXPECT_TRUE(Texts().empty());
    }
    // N+3 sounds the first character, which shows once its four frames are up.
    Frame();
    EXPECT_EQ(VoicePlays(), 1);
    EXPECT_TRUE(Texts().empty());
    Frame();
    Frame();
    EXPECT_TRUE(Texts().empty());
    Frame();
    EXPECT_EQ(Texts(), std::vector<std::string>{"あ"});
    EXPECT_EQ(TextDraws()[0]->x, 250);
    EXPECT_EQ(TextDraws()[0]->y, 115);

    int voices = 1;
    // Frames 7 to 242 start the other 59 characters, one voice play each. The 60th character
    // starts at N+239 and shows at N+242, so the prompt stays hidden until then.
    for (int frame = 7; frame <= 242; ++frame) {
        Frame();
        voices += VoicePlays();
        EXPECT_FALSE(PromptShown()) << "frame N+" << frame;
    }
    EXPECT_EQ(voices, 60);
    EXPECT_EQ(Texts(), (std::vector<std::string>{Line1, Line2, Line3}));
    const auto texts = TextDraws();
    EXPECT_EQ(texts[1]->y, 140);
    EXPECT_EQ(texts[2]->y, 165);
    EXPECT_EQ(texts[2]->color, headless().GetColor(255, 255, 255));

    Frame();  // N+243
    EXPECT_EQ(VoicePlays(), 0);
    ASSERT_TRUE(PromptShown());
    const auto prompt = std::find_if(headless().draws().begin(), headless().draws().end(),
                                     [](const DrawRecord& draw) { return draw.text == Prompt; });
    // The prompt is drawn at 532, 167, near the lower right of the box.
    EXPECT_EQ(prompt->x, 532);
    EXPECT_EQ(prompt->y, 167);
}

// The reveal moves in two-byte steps over Shift_JIS bytes: a partial line
// never draws half a character, a line feed ends what a line shows, and an odd
// last byte never shows.
TEST_F(ConversationTest, LineShapesRevealWholeCharactersOnly) {
    struct Case {
        std::string bytes;
        int revealFrames;  // frames that add to the line before the page is complete
        int voices;
        std::string shown;  // UTF-8
    };
    const std::string a = Utf8ToSjis("あ");
    const std::string i = Utf8ToSjis("い");
    const std::string u = Utf8ToSjis("う");
    // revealFrames counts the frames after the two reading frames, up to but not including the one
    // that shows the prompt. For example, abc takes 6 frames and 2 voice plays and shows only ab,
    // because its odd last byte is never drawn.
    const std::vector<Case> cases = {
        {a + i + u, 12, 3, "あいう"},
        {"abc", 6, 2, "ab"},
        {a + i + "\n" + u, 8, 2, "あい"},
        {"a" + a + i, 10, 3, "aあ"},  // 5 bytes: the step after "a" ends inside "あ"
        {"", 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // The line is written raw, followed by three line ends, so the page has this line plus two
        // empty ones.
        WriteFile("data/cnv/cnv5.dat", "0\r\n" + c.bytes + "\r\n\r\n\r\n");
        Begin(5);
        // These two frames read the command and then the page, before any reveal frame.
        Frame();
        Frame();
        int voices = 0;
        std::string last;
        int frames = 0;
        for (; frames <= 100; ++frames) {
            Frame();
            voices += VoicePlays();
            if (PromptShown()) break;
            for (const std::string& text : Texts()) {
                const std::string sjis = Utf8ToSjis(text);
                // Each drawn text, converted back to Shift_JIS, must be a prefix of the line's
                // bytes and must convert back to the same text, which shows that no half character
                // was drawn.
                EXPECT_EQ(c.bytes.compare(0, sjis.size(), sjis), 0) << "drawn: " << text;
                EXPECT_EQ(SjisToUtf8(sjis), text);
                last = text;
            }
        }
        EXPECT_EQ(frames, c.revealFrames);
        EXPECT_EQ(voices, c.voices);
        EXPECT_EQ(last, c.shown);
        const auto finalTexts = Texts();
        EXPECT_EQ(finalTexts.empty() ? "" : finalTexts[0], c.shown);
        // Releasing before the next case lets Begin start again from the first command of the
        // rewritten file.
        conversation->Release();
    }
}

TEST_F(ConversationTest, OnlyAFreshPressOfJumpUpOrEnterTurnsThePage) {
    for (const ButtonId turn : {ButtonId::Jump, ButtonId::Up, ButtonId::Enter}) {
        WriteFile("data/cnv/cnv5.dat", Script({"0", "あ", "", "", "0", "い", "", ""}));
        Begin(5);
        // One character takes two reading frames and four reveal frames, and the prompt shows on
        // the seventh.
        ASSERT_EQ(FramesToPrompt(), 7);

        // Other buttons do nothing.
        buttons.Down(ButtonId::Ability);
        buttons.Down(ButtonId::Down);
        Frame();
        EXPECT_TRUE(PromptShown());

        buttons.Down(turn);
        // The turning frame clears the page: no text and no prompt, but the box is still drawn.
        EXPECT_TRUE(Frame());
        EXPECT_FALSE(PromptShown());
        EXPECT_TRUE(Texts().empty());
        ASSERT_NE(BoxDraw(), nullptr);

        // The next page comes from the next command, one frame later.
        EXPECT_EQ(FramesToPrompt(), 7);
        EXPECT_EQ(Texts(), std::vector<std::string>{"い"});
        // Still held: the second page stays.
        for (int frame = 0; frame < 10; ++frame) {
            Frame();
            EXPECT_TRUE(PromptShown());
        }
        buttons.Up(turn);
        buttons.Up(ButtonId::Ability);
        buttons.Up(ButtonId::Down);
        // One frame with the button up makes the next press a fresh one again.
        Frame();
        buttons.Down(turn);
        EXPECT_TRUE(Frame());
        EXPECT_FALSE(Frame()) << "the script is over";
        buttons.Up(turn);
        // Counting after the release leaves the buttons counted as up before the next button's
        // pass begins.
        buttons.Count();
        conversation->Release();
    }
}

TEST_F(ConversationTest, PressDuringRevealShowsThePageAndNeedsAnotherToTurnIt) {
    WriteFile("data/cnv/cnv5.dat", Script({"0", Line1, Line2, Line3}));
    Begin(5);
    Frame();
    Frame();
    buttons.Down(ButtonId::Jump);
    Frame();  // the first reveal frame
    EXPECT_EQ(VoicePlays(), 2) << "the reveal step and the skip both start the voice";
    EXPECT_EQ(Texts(), (std::vector<std::string>{Line1, Line2, Line3}));
    EXPECT_TRUE(PromptShown());

    // Holding on does not turn the page.
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
        EXPECT_TRUE(PromptShown());
        EXPECT_EQ(VoicePlays(), 0);
    }
    // Only a release followed by a fresh press turns the page that the skip showed.
    buttons.Up(ButtonId::Jump);
    Frame();
    buttons.Down(ButtonId::Jump);
    Frame();
    EXPECT_TRUE(Texts().empty());
}

TEST_F(ConversationTest, SkipSoundsTheVoiceOnceWithoutTypingSound) {
    WriteFile("ending.dat", Script({"0", Line1, "", ""}));
    // With these StartFile arguments, no voice plays during the reveal frames, yet a skip press
    // plays it once and shows the whole line.
    conversation->StartFile("ending.dat", false, true, true, true, 4, false, false);
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(VoicePlays(), 0);
    buttons.Down(ButtonId::Enter);
    Frame();
    EXPECT_EQ(VoicePlays(), 1);
    EXPECT_EQ(Texts(), std::vector<std::string>{Line1});
}

TEST_F(ConversationTest, PressesDoNotSkipWhenSkippingIsOff) {
    WriteFile("ending.dat", Script({"0", "あいう", "", ""}));
    // Here the fifth StartFile argument is false, and neither the press in the first reveal frame
    // nor the fresh one two frames later shows or turns the page.
    conversation->StartFile("ending.dat", true, true, false, true, 4, false, false);
    Frame();
    Frame();
    buttons.Down(ButtonId::Jump);
    Frame();
    buttons.Up(ButtonId::Jump);
    Frame();
    buttons.Down(ButtonId::Jump);
    Frame();
    EXPECT_TRUE(Texts().empty());
    EXPECT_FALSE(PromptShown());
    buttons.Up(ButtonId::Jump);
    // Three reveal frames have passed, so nine more complete the twelve, and the tenth shows the
    // prompt.
    EXPECT_EQ(FramesToPrompt(), 10) << "twelve reveal frames from the first";
}

// No script exists for kind 7, so file stays 0. The box is still drawn in Begin, and the first
// Update returns false.
TEST_F(ConversationTest, MissingScriptEndsAtTheFirstUpdateAfterOneEmptyBox) {
    Begin(7);
    EXPECT_EQ(conversation->file, 0);
    EXPECT_NE(BoxDraw(), nullptr);
    EXPECT_TRUE(Texts().empty());
    EXPECT_FALSE(Frame());
}

TEST_F(ConversationTest, PageCutByTheEndOfTheFileKeepsWhatWasRead) {
    // The file ends inside the page with no line end after its one line, yet that line still
    // shows, and the talk ends on the frame after the page turns.
    WriteFile("data/cnv/cnv5.dat", "0\r\n" + Utf8ToSjis("ただ一行"));
    Begin(5);
    EXPECT_GT(FramesToPrompt(), 0);
    EXPECT_EQ(Texts(), std::vector<std::string>{"ただ一行"});
    buttons.Down(ButtonId::Jump);
    EXPECT_TRUE(Frame());
    EXPECT_FALSE(Frame());
}

TEST_F(ConversationTest, UnknownCommandsCostAFrameEachAndShowNothing) {
    // The four lines before code 0 are each read as a command at a cost of one frame, the
    // non-numeric one included. Frame 5 reads code 0, frame 6 reads the page, and frame 7 starts
    // the reveal with its first voice.
    WriteFile("data/cnv/cnv5.dat", Script({"5", "まだ", "-1", "", "0", "あ", "", ""}));
    Begin(5);
    for (int frame = 1; frame <= 6; ++frame) {
        EXPECT_TRUE(Frame());
        EXPECT_EQ(VoicePlays(), 0) << "frame " << frame;
        EXPECT_TRUE(Texts().empty());
    }
    Frame();
    EXPECT_EQ(VoicePlays(), 1);
}

TEST_F(ConversationTest, ProgressCommandSetsProgressAndRefreshesCharges) {
    struct Case {
        std::string line;  // the line after code 2, or none
        bool present;
        int progress;
        int charges;
    };
    // The first three rows show charges following the new progress: 7 gives 3, 10 gives 4 and 4
    // gives 2.
    const std::vector<Case> cases = {
        {"7", true, 7, 3},
        {"10", true, 10, 4},
        {" 4 and more", true, 4, 2},
        {"abc", true, 2, 1},  // not a number: left as it was
        {"", false, 2, 1},    // the file ends after the code
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Save::GetInstance().progress = 2;
        player->charges = 1;
        WriteFile("data/cnv/cnv5.dat", c.present ? Script({"2", c.line}) : Script({"2"}));
        Begin(5);
        // The first frame reads code 2 and the second reads its value line.
        EXPECT_TRUE(Frame());
        EXPECT_TRUE(Frame());
        EXPECT_EQ(Save::GetInstance().progress, c.progress);
        EXPECT_EQ(player->charges, c.charges);
        EXPECT_FALSE(Frame()) << "the script ends in the frame after the value";
        conversation->Release();
    }
}

TEST_F(ConversationTest, NewProgressPicksTheNextTalksScript) {
    Save::GetInstance().progress = 7;
    WriteFile("data/cnv/cnv0_7.dat", Script({"2", "8"}));
    WriteFile("data/cnv/cnv0_9.dat", Script({"0", "おわり", "", ""}));
    // Progress 7 selects cnv0_7.dat, whose code 2 sets progress 8. The next Start of kind 0 then
    // reads cnv0_9.dat, the variant that progress 8 selects.
    Begin(0);
    while (Frame()) {
    }
    // Releasing after the first talk has run to its end lets the second Begin load the newly
    // selected script.
    conversation->Release();
    Begin(0);
    EXPECT_GT(FramesToPrompt(), 0);
    EXPECT_EQ(Texts(), std::vector<std::string>{"おわり"});
}

TEST_F(ConversationTest, EffectCommandHidesTheBoxForOneHundredFiftyFrames) {
    WritePng("data/img/eventeffect1.png", 30, 30);
    WritePng("data/img/eventeffect2.png", 30, 30);
    WriteWav("data/se/cnveffect1.wav");
    WriteWav("data/se/cnveffect2.wav");
    // Code 1 starts the effect, and the page command 0 that follows is read only after the effect
    // ends.
    WriteFile("data/cnv/cnv5.dat", Script({"1", "0", "あ", "", ""}));
    const int imagesBefore = headless().LiveImageCount();
    Begin(5);

    auto effectSprites = [&] {
        return std::count_if(headless().draws().begin(), headless().draws().end(), [&](const DrawRecord& d) {
            return headless().ImagePath(d.image) == "data/img/eventeffect1.png";
        });
    };
    auto played = [&](const std::string& path) {
        return std::any_of(headless().sounds().begin(), headless().sounds().end(), [&](const SoundRecord& s) {
            return s.op == SoundRecord::Op::Play && headless().SoundPath(s.sound) == path;
        });
    };

    // Frame F reads the command and draws ring 1 on its widest circle,
    // centred on the player's sprite, with no box.
    EXPECT_TRUE(Frame());
    EXPECT_EQ(BoxDraw(), nullptr);
    ASSERT_EQ(effectSprites(), 8);
    // The first ring sprite sits 300 left of the point 30 right of and 30 below the sprite
    // position, less half of its 30-pixel size.
    EXPECT_EQ(headless().draws()[0].x, 370 + 30 - 300 - 15);
    EXPECT_EQ(headless().draws()[0].y, 270 + 30 - 15);
    EXPECT_FALSE(played("data/se/cnveffect1.wav"));

    Frame();
    EXPECT_TRUE(played("data/se/cnveffect1.wav"));
    // Effect sound 2 has played by F+61, and from F+131 no draw is recorded at all, not even the
    // box.
    for (int frame = 2; frame <= 149; ++frame) {
        EXPECT_TRUE(Frame());
        EXPECT_EQ(BoxDraw(), nullptr) << "frame F+" << frame;
        if (frame == 61) {
            EXPECT_TRUE(played("data/se/cnveffect2.wav"));
        }
        if (frame >= 131) {
            EXPECT_TRUE(headless().draws().empty()) << "frame F+" << frame;
        }
    }
    EXPECT_TRUE(Frame());  // F+150: the effect is gone and the box is back
    EXPECT_NE(BoxDraw(), nullptr);
    EXPECT_EQ(conversation->effect, nullptr);
    // The effect images are freed by now, so the only image loaded since the test began is the
    // box.
    EXPECT_EQ(headless().LiveImageCount(), imagesBefore + 1) << "only the box image is left";

    // F+151 reads code 0, F+152 reads the page, and F+153 starts the first character with its
    // voice.
    Frame();  // F+151 reads the page command
    Frame();
    Frame();
    EXPECT_EQ(VoicePlays(), 1);
}

TEST_F(ConversationTest, FadingPagesDrawTheirTextWithFallingAlpha) {
    WriteFile("data/cnv/cnvEnding2.dat", Script({"0", "あ", "", ""}));
    // A pace of 8 is passed, and under these StartFile arguments no box, no prompt and no voice
    // appear.
    conversation->StartFile("data/cnv/cnvEnding2.dat", false, false, false, false, 8, true, true);
    const int toComplete = [&] {
        for (int frame = 1; frame < 100; ++frame) {
            Frame();
            if (conversation->state == ConversationState::WaitKey) return frame;
        }
        return -1;
    }();
    EXPECT_EQ(toComplete, 2 + 8 + 1) << "one character in eight frames";
    EXPECT_EQ(BoxDraw(), nullptr);
    EXPECT_FALSE(PromptShown());
    EXPECT_EQ(VoicePlays(), 0);

    buttons.Down(ButtonId::Jump);
    std::vector<int> alphas;
    // The alphas match 255 × (60 − k) / 60 truncated: k 1 gives 250, k 3 gives 242 and k 59 gives
    // 4. After each text draw the blend mode is set back to None.
    for (int k = 0; k <= 60; ++k) {
        EXPECT_TRUE(Frame());
        const auto texts = TextDraws();
        ASSERT_EQ(texts.size(), 1u) << "frame " << k << " after the press";
        EXPECT_EQ(texts[0]->color, headless().GetColor(0, 0, 0));
        EXPECT_EQ(texts[0]->blend, BlendMode::Alpha);
        alphas.push_back(texts[0]->alpha);
        ASSERT_FALSE(headless().blends().empty());
        EXPECT_EQ(headless().blends().back().mode, BlendMode::None);
    }
    EXPECT_EQ(alphas[0], 255) << "in the frame of the press";
    EXPECT_EQ(alphas[1], 250);
    EXPECT_EQ(alphas[2], 246);
    EXPECT_EQ(alphas[3], 242);
    EXPECT_EQ(alphas[59], 4);
    EXPECT_EQ(alphas[60], 0);
    EXPECT_TRUE(std::is_sorted(alphas.rbegin(), alphas.rend()));
    EXPECT_TRUE(Frame());  // the 61st: back to reading commands, nothing shown
    EXPECT_TRUE(headless().draws().empty());
    EXPECT_FALSE(Frame());  // the 62nd reads on and finds the end
}

TEST_F(ConversationTest, BoxStaysHighUntilTheSpriteIsInTheLowerHalf) {
    struct Case {
        double x, y;
        int top;
    };
    // The box top stays 150 while y is below 301 and otherwise is y minus 150, truncated: 301
    // gives 151 and 540.7 gives 390. These x values do not move the box from 238.
    const std::vector<Case> cases = {
        {370, 270, 150}, {370, 300, 150}, {370, 300.9, 150}, {370, 301, 151},
        {470, 370, 220}, {0, 540.7, 390}, {10, -30, 150},
    };
    WriteFile("data/cnv/cnv5.dat", Script({"0", "あ", "い", "う"}));
    Begin(5);
    ASSERT_GT(FramesToPrompt(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        headless().ClearRecords();
        conversation->Draw(c.x, c.y);
        ASSERT_NE(BoxDraw(), nullptr);
        EXPECT_EQ(BoxDraw()->x, 238);
        EXPECT_EQ(BoxDraw()->y, c.top - 47);
        const auto texts = TextDraws();
        ASSERT_EQ(texts.size(), 3u);
        // Lines start 35 above the top and are 25 apart, while the box itself is drawn 47 above
        // the top.
        for (int line = 0; line < 3; ++line) EXPECT_EQ(texts[line]->y, c.top - 35 + 25 * line);
        EXPECT_TRUE(PromptShown());
    }
}

TEST_F(ConversationTest, VoiceFollowsTheKindAndHandlesAreReleased) {
    const int imagesBefore = headless().LiveImageCount();
    conversation->Start(3);
    const int box = conversation->boxImage;
    const int firstVoice = conversation->voice;
    EXPECT_EQ(headless().SoundPath(firstVoice), "data/se/cnv2.wav");
    conversation->Start(12);
    // A second Start keeps the loaded box image but frees the first voice before loading the one
    // its kind picks.
    EXPECT_EQ(conversation->boxImage, box) << "the box is loaded once";
    EXPECT_FALSE(headless().SoundAlive(firstVoice));
    EXPECT_EQ(headless().SoundPath(conversation->voice), "data/se/cnv.wav");

    conversation->Release();
    // Release zeroes both handles and leaves no image or sound alive.
    EXPECT_EQ(conversation->boxImage, 0);
    EXPECT_EQ(conversation->voice, 0);
    EXPECT_EQ(headless().LiveImageCount(), imagesBefore);
    EXPECT_EQ(headless().LiveSoundCount(), 0);
}

TEST_F(ConversationTest, MissingBoxAndVoiceLeaveTheConversationRunning) {
    std::filesystem::remove("data/img/messagebox.png");
    std::filesystem::remove("data/se/cnv2.wav");
    WriteFile("data/cnv/cnv5.dat", Script({"0", "あ", "", ""}));
    Begin(5);
    // With the box and voice files gone, Begin draws nothing, yet the page still reveals and
    // prompts on the seventh frame.
    EXPECT_TRUE(headless().draws().empty());
    EXPECT_EQ(FramesToPrompt(), 7);
    EXPECT_EQ(Texts(), std::vector<std::string>{"あ"});
}

// A pace of 0 would divide by zero; it reveals a character a frame instead.
TEST_F(ConversationTest, PaceBelowOneRevealsACharacterEveryFrame) {
    WriteFile("ending.dat", Script({"0", "あいう", "", ""}));
    // With a pace of 0, three characters take three reveal frames after the two reading frames, so
    // the prompt shows on the sixth.
    conversation->StartFile("ending.dat", true, true, true, true, 0, false, false);
    EXPECT_EQ(FramesToPrompt(), 2 + 3 + 1);
    EXPECT_EQ(Texts(), std::vector<std::string>{"あいう"});
}

// A talk cut short (released before its end) does not carry its state into the next.
TEST_F(ConversationTest, StartAfterACutShortTalkBeginsAtTheFirstCommand) {
    // Releasing in the middle of the effect leaves no effect object behind, and the next Start
    // reads code 1 again as its first command.
    WriteFile("data/cnv/cnv5.dat", Script({"1", "0", "あ", "", ""}));
    Begin(5);
    Frame();
    ASSERT_EQ(conversation->state, ConversationState::RunEffect);
    conversation->Release();
    Begin(5);
    EXPECT_EQ(conversation->effect, nullptr);
    EXPECT_TRUE(Frame());
    EXPECT_EQ(conversation->state, ConversationState::RunEffect) << "the first command read again";
}

}  // namespace
