/*
 * Runs the title screen as a state machine: an intro that fades in the title, the logo and the
 * menu, then the menu, which hands over to key configuration, difficulty or options. Update and
 * Draw both dispatch on state_. LoadPictures records which language the pictures were loaded for,
 * and UpdateOptions reloads them when the options change it.
 */
#include "scenes/Scene_Title.h"

#include "input/MenuButtons.h"
#include "kit/Places.h"
#include "scenes/MenuCursor.h"
#include "state/Music.h"
#include "state/Save.h"
#include "state/Settings.h"

namespace {

constexpr int IntroFrames = 180;
constexpr int FadeFrames = 60;
constexpr int TitleX = 430, TitleY = 80;
constexpr int LogoX = 20, LogoY = 20;
constexpr int CreditX = 670, CreditY = 580;
constexpr const char* CreditText = "Verdelune 2026";

// Maps 0 to FadeFrames onto 0 to 255, so step 30 gives 127.
int FadeAlpha(int step) { return step * 255 / FadeFrames; }

enum MenuItem { NewGameItem = 0, ContinueItem = 1 };

// A first start opens on New Game: Continue would only say there is no save.
int FirstMenuItem() { return Save::Exists() ? ContinueItem : NewGameItem; }

}  // namespace

Scene_Title::Scene_Title(ISceneChanger* changer)
    : BaseScene(changer),
      menuCursor_(FirstMenuItem()),
      difficultyCursor_(LoadSettings().difficulty),
      textColor_(kit().GetColor(32, 32, 32)),
      fixedColor_(kit().GetColor(255, 0, 0)) {
    LoadPictures();
    selectSound_ = kit().LoadSound(DataPath("se/select.wav"));
    yesSound_ = kit().LoadSound(DataPath("se/yes.wav"));
    noSound_ = kit().LoadSound(DataPath("se/no.wav"));
    Music& music = Music::GetInstance();
    // Track 0 is restarted only when another track is playing, so title music that is already
    // playing continues unbroken.
    if (music.currentTrack != 0) music.Play(0);
}

Scene_Title::~Scene_Title() {
    keyNames_.reset();
    options_.reset();
    ReleasePictures();
    kit().DeleteSound(selectSound_);
    kit().DeleteSound(yesSound_);
    kit().DeleteSound(noSound_);
}

void Scene_Title::LoadPictures() {
    picturesLanguage_ = CurrentLanguage();
    titleImage_ = kit().LoadImage(DataPath("img/title.png"));
    logoImage_ = kit().LoadImage(DataPath("img/titlelogo.png"));
    // The sheet holds 2 * MenuItemCount cells of 250 by 50, two across. DrawMenuItems takes cell 2
    // * i for the item under the cursor and 2 * i + 1 for the others.
    kit().LoadSplitImage(DataPath("img/titlemenu.png"), 2 * MenuItemCount, 2, MenuItemCount, 250,
                         50, menuCells_.data());
    kit().LoadSplitImage(DataPath("img/titlemenudifficulty.png"), 4, 2, 2, 150, 50,
                         difficultyCells_.data());
}

void Scene_Title::ReleasePictures() {
    kit().DeleteImage(titleImage_);
    kit().DeleteImage(logoImage_);
    kit().DeleteSplitImage(menuCells_[0]);
    kit().DeleteSplitImage(difficultyCells_[0]);
}

void Scene_Title::Update() {
    switch (state_) {
        case Intro: UpdateIntro(); break;
        case Menu: UpdateMenu(); break;
        case KeyConfig: UpdateKeyConfig(); break;
        case Difficulty: UpdateDifficulty(); break;
        case Options: UpdateOptions(); break;
        default: break;
    }
}

void Scene_Title::UpdateIntro() {
    ++frameCounter_;
    // Decide skips the intro, and frameCounter_ is reset so the next use starts from zero.
    if (DecidePressed() || frameCounter_ >= IntroFrames) {
        frameCounter_ = 0;
        state_ = Menu;
    }
}

void Scene_Title::UpdateMenu() {
    if (MoveMenuCursor(menuCursor_, MenuItemCount)) kit().PlaySound(selectSound_, false);
    if (DecidePressed()) DecideMenuItem();
}

void Scene_Title::DecideMenuItem() {
    switch (menuCursor_) {
        case NewGameItem:
        case ContinueItem:
            // Load receives 0 for a new game and 1 to continue. Only on success does the
            // difficulty choice open; a failure plays no sound.
            if (Save::GetInstance().Load(menuCursor_)) {
                state_ = Difficulty;
                kit().PlaySound(yesSound_, false);
            }
            break;
        // Items 2 and 3 open key configuration and options, and any other value posts a close.
        case 2:
            OpenKeyConfig();
            break;
        case 3:
            OpenOptions();
            break;
        default:
            kit().PostClose();
            break;
    }
}

void Scene_Title::Draw() {
    if (state_ == Intro) {
        DrawIntro();
    } else {
        kit().DrawImage(LogoX, LogoY, logoImage_, true);
        kit().DrawImage(TitleX, TitleY, titleImage_, true);
        kit().DrawText(CreditX, CreditY, textColor_, CreditText);
        if (state_ == Menu) DrawMenuItems();
        if (state_ == KeyConfig) DrawKeyConfig();
        if (state_ == Difficulty) DrawDifficulty();
        if (state_ == Options) {
            // menuCursor_ still names the options item, so its highlighted cell is shown beside
            // the panel.
            kit().DrawImage(40, 200, menuCells_[2 * menuCursor_], true);
            options_->Draw();
        }
    }
    // The blend is reset after every draw, so the intro's fade never carries into the next frame.
    kit().SetBlend(BlendMode::None, 0);
}

void Scene_Title::DrawIntro() {
    const int t = frameCounter_;
    // Each third of the intro fades in one more element: the title over frames 0 to 59, the logo
    // over 60 to 119 and the menu over 120 to 179. At t 90 the logo's alpha is 127.
    if (t < FadeFrames) {
        kit().SetBlend(BlendMode::Alpha, FadeAlpha(t));
        kit().DrawImage(TitleX, TitleY, titleImage_, true);
    } else if (t < 2 * FadeFrames) {
        kit().DrawImage(TitleX, TitleY, titleImage_, true);
        kit().SetBlend(BlendMode::Alpha, FadeAlpha(t - FadeFrames));
        kit().DrawImage(LogoX, LogoY, logoImage_, true);
    } else {
        kit().DrawImage(LogoX, LogoY, logoImage_, true);
        kit().DrawImage(TitleX, TitleY, titleImage_, true);
        kit().SetBlend(BlendMode::Alpha, FadeAlpha(t - 2 * FadeFrames));
        DrawMenuItems();
    }
}

void Scene_Title::DrawMenuItems() {
    for (int i = 0; i < MenuItemCount; ++i) {
        const int cell = i == menuCursor_ ? 2 * i : 2 * i + 1;
        // The items step down diagonally, so item 2 sits at (80, 350).
        kit().DrawImage(40 + 20 * i, 250 + 50 * i, menuCells_[cell], true);
    }
}

void Scene_Title::OpenOptions() {
    options_ = std::make_unique<TitleOptions>(selectSound_, textColor_);
    state_ = Options;
    kit().PlaySound(yesSound_, false);
}

void Scene_Title::UpdateOptions() {
    const bool stays = options_->Update();
    // The language is checked after the options update, even on the frame they close, so the menu
    // returns drawn in the new language.
    if (CurrentLanguage() != picturesLanguage_) {
        ReleasePictures();
        LoadPictures();
    }
    if (stays) return;
    options_.reset();
    state_ = Menu;
    kit().PlaySound(noSound_, false);
}
