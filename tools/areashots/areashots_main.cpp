// Pictures of every area of the built world, drawn by the game's own code on
// SDL's software renderer without a display, for reviewing the world at a
// glance:
//
//   verdelune_areashots DATA_FOLDER OUT_FOLDER
//
// writes OUT_FOLDER/areaSRC_easy.png and areaSRC_hard.png (800 x 600, the
// screen on arrival) and areaSRC_easy_whole.png and areaSRC_hard_whole.png
// (1800 x 1200, the whole area) for every area file of DATA_FOLDER/stg/0 and
// stg/1, and ending_tableau.png, the village as the ending shows it. Fails
// when there is no area, or when a picture cannot be drawn or written.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "AreaList.h"
#include "AreaShot.h"
#include "EndingShot.h"
#include "PngOut.h"
#include "app/GameFont.h"
#include "kit/Places.h"
#include "kit/sdl/SdlKit.h"
#include "text/Language.h"

namespace {

// The game writes its save as it enters an area, and the kit locks the save
// folder: both go to a folder of the tool's own, gone when it ends.
class ScratchSaveFolder {
public:
    ScratchSaveFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "verdelune-areashots-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~ScratchSaveFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchSaveFolder(const ScratchSaveFolder&) = delete;
    ScratchSaveFolder& operator=(const ScratchSaveFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

void UseOffscreenDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
}

// False, with a message, when the picture could not be drawn or written.
bool Keep(bool drawn, const std::filesystem::path& file, int width, int height,
          const std::vector<Color>& pixels) {
    if (!drawn) {
        std::fprintf(stderr, "areashots: %s cannot be drawn\n", file.filename().c_str());
        return false;
    }
    if (!WriteRgbPng(file.string(), width, height, pixels)) {
        std::fprintf(stderr, "areashots: cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}

bool Shoot(SdlKit& screen, bool drawn, const std::filesystem::path& file) {
    return Keep(drawn, file, ScreenWidth, ScreenHeight, drawn ? screen.ReadScreen() : std::vector<Color>{});
}

// The area's screens laid side by side where they lie in the area.
bool ShootWhole(SdlKit& screen, const AreaId& area, const std::filesystem::path& file) {
    std::vector<Color> whole(static_cast<std::size_t>(AreaWidth) * AreaHeight);
    bool everyScreenRead = true;
    const bool drawn = DrawWholeArea(area, [&](int cameraX, int cameraY) {
        const std::vector<Color> pixels = screen.ReadScreen();
        if (pixels.size() != static_cast<std::size_t>(ScreenWidth) * ScreenHeight) {
            everyScreenRead = false;
            return;
        }
        for (int y = 0; y < ScreenHeight; ++y) {
            std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * ScreenWidth, ScreenWidth,
                        whole.begin() + static_cast<std::ptrdiff_t>(cameraY + y) * AreaWidth + cameraX);
        }
    });
    return Keep(drawn && everyScreenRead, file, AreaWidth, AreaHeight, whole);
}

// The number of pictures that could not be drawn or written.
int ShootAll(SdlKit& screen, const std::vector<AreaId>& areas, const std::filesystem::path& out) {
    int failures = 0;
    for (const AreaId& area : areas) {
        const std::string name = area.Name() + "_" + area.DifficultyName();
        if (!Shoot(screen, DrawArea(area), out / (name + ".png"))) ++failures;
        if (!ShootWhole(screen, area, out / (name + "_whole.png"))) ++failures;
    }
    if (!Shoot(screen, DrawEndingTableau(), out / "ending_tableau.png")) ++failures;
    // The closing words as an English player reads them.
    SetLanguage(Language::English);
    if (!Shoot(screen, DrawEndingTableau(), out / "ending_tableau_en.png")) ++failures;
    SetLanguage(Language::Japanese);
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: verdelune_areashots DATA_FOLDER OUT_FOLDER\n", stderr);
        return 2;
    }
    const std::string data = argv[1];
    const std::filesystem::path out = argv[2];
    const std::vector<AreaId> areas = ListAreas(data);
    if (areas.empty()) {
        std::fprintf(stderr, "areashots: no area files in %s/stg\n", data.c_str());
        return 1;
    }
    std::error_code error;
    std::filesystem::create_directories(out, error);
    ScratchSaveFolder saves;
    if (error || saves.path().empty()) {
        std::fputs("areashots: cannot make the output or scratch folder\n", stderr);
        return 1;
    }

    UseOffscreenDrivers();
    SetPlaces(data, saves.path());
    auto backend = std::make_unique<SdlKit>();
    SdlKit& screen = *backend;
    InstallKit(std::move(backend));
    kit().SetClearColor(255, 255, 255);
    kit().SetFont(GameFontFace, GameFontSize, true);
    if (kit().Start() != 0) {
        std::fputs("areashots: the offscreen screen does not start\n", stderr);
        return 1;
    }
    const int failures = ShootAll(screen, areas, out);
    kit().End();
    std::printf("areashots: %zu areas and the ending drawn into %s, %d failed\n", areas.size(),
                out.c_str(), failures);
    return failures == 0 ? 0 : 1;
}
