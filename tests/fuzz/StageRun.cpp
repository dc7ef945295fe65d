/*
 * Runs a stage from a prepared save under scripted keys. The save holds the stage and area the
 * scene starts in, the area file is put where the scene looks for it, and the scene is played and
 * torn down before the save is reloaded.
 */
#include "StageRun.h"

#include <array>

#include "FuzzSupport.h"
#include "app/Scene_Game.h"
#include "kit/headless/HeadlessKit.h"
#include "stage/AreaFile.h"
#include "state/Save.h"
#include "support/GameFrame.h"

namespace {

constexpr int Hard = 1;
// Up, Down, Left, Right, Jump, Ability, and the shortcut keys D and S.
constexpr std::array<int, 8> PlayKeys{200, 208, 203, 205, 44, 45, 32, 31};
constexpr int FramesPerPattern = 12;

}  // namespace

void PrepareSave(int stage, int progress) {
    Save& save = Save::GetInstance();
    save.stage = stage;
    save.areaRow = 0;
    save.areaColumn = 0;
    save.progress = progress;
    save.difficulty = Hard;
}

std::string AreaPathOf(int stage) { return area_file::AreaPath(Hard, stage, 0, 0); }

void PlayStage(HeadlessKit& headless, std::uint8_t keys, int frames) {
    IgnoringChanger changer;
    {
        // The scene lives in this block so it has ended, writing its save, before the Load check.
        Scene_Game scene(&changer);
        for (int frame = 0; frame < frames; ++frame) {
            const unsigned shift = static_cast<unsigned>(frame / FramesPerPattern) % PlayKeys.size();
            // Rotates the eight key bits right by one place every 12 frames: keys 0x03 at frame 12
            // gives shift 1 and pattern 0x81.
            const unsigned pattern = (keys >> shift | keys << (PlayKeys.size() - shift)) & 0xFFu;
            for (std::size_t k = 0; k < PlayKeys.size(); ++k) headless.SetKey(PlayKeys[k], (pattern >> k & 1u) != 0);
            GameFrame(scene);
        }
    }
    Check(Save::GetInstance().Load(1), "the save the stage wrote loads again");
}
