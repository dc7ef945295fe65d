#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "app/BaseScene.h"
#include "input/ButtonId.h"
#include "input/KeyNameTable.h"
#include "kit/Kit.h"
#include "scenes/TitleOptions.h"
#include "text/Language.h"

// The first scene: the intro fades, the five-item menu, and three sub-screens
// (key configuration and difficulty, which share the scene's fields, and the
// options screen).
class Scene_Title : public BaseScene {
public:
    explicit Scene_Title(ISceneChanger* changer);
    ~Scene_Title() override;
    Scene_Title(const Scene_Title&) = delete;
    Scene_Title& operator=(const Scene_Title&) = delete;

    void Update() override;
    void Draw() override;

    enum State { Intro = 0, Menu = 1, KeyConfig = 2, Difficulty = 3, Options = 4 };
    static constexpr int MenuItemCount = 5;
    enum KeyConfigMode { AssignKeys = 0, AssignPad = 1, Choosing = 2 };

    int state() const { return state_; }
    int menuCursor() const { return menuCursor_; }
    int difficultyCursor() const { return difficultyCursor_; }
    int keyConfigMode() const { return keyConfigMode_; }
    int keyConfigCursor() const { return keyConfigCursor_; }
    // The options screen while it is open, else null.
    const TitleOptions* options() const { return options_.get(); }

private:
    // The pictures with words on them, in the language they were loaded in.
    void LoadPictures();
    void ReleasePictures();
    void UpdateIntro();
    void UpdateMenu();
    void DecideMenuItem();
    void DrawIntro();
    void DrawMenuItems();

    // Key configuration screen (TitleKeyConfig.cpp).
    void OpenKeyConfig();
    void CloseKeyConfig();
    void UpdateKeyConfig();
    void UpdateKeyChoosing();
    void StartPass();
    void AbandonPass();
    void UpdateKeyPass();
    void UpdatePadPass();
    using SlotValues = std::array<std::int32_t, ButtonCount>;
    void AssignSlot(SlotValues& slots, int firstSlot, int value);
    void StoreSlot(SlotValues& slots, int value);
    void DrawKeyConfig();
    void DrawChoosingView();
    void DrawPassView();
    void DrawSlotLabels(int firstSlot, int lastSlot);
    std::string KeyText(int code) const;
    std::string PadText(int mask) const;

    void OpenOptions();
    void UpdateOptions();

    // Difficulty screen (TitleDifficulty.cpp).
    void UpdateDifficulty();
    void DrawDifficulty();

    int menuCursor_;
    int state_ = Intro;
    int difficultyCursor_;
    int keyConfigCursor_ = 0;
    int keyConfigMode_ = Choosing;
    int keyConfigReady_ = 0;
    SlotValues passStartValues_{};  // the mapping a pass started from
    Color textColor_;
    Color fixedColor_;
    int titleImage_ = -1;
    int logoImage_ = -1;
    Language picturesLanguage_ = Language::Japanese;
    std::array<int, 2 * MenuItemCount> menuCells_{};
    std::array<int, 4> difficultyCells_{};
    int selectSound_ = -1;
    int yesSound_ = -1;
    int noSound_ = -1;
    int frameCounter_ = 0;
    std::unique_ptr<KeyNameTable> keyNames_;
    std::unique_ptr<TitleOptions> options_;
};
