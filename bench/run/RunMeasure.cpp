// The real game on the SDL kit, measured as a whole run: start-up to the
// first presented frame, the pacing of every 60-frame block, the CPU share
// at 60 frames a second and the peak resident memory. The title runs for
// three seconds, then the game starts; the caller may hold keys meanwhile.
//   verdelune_run_measure <launch time, ns since the epoch> <seconds>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/GameLoop.h"
#include "app/SceneMgr.h"
#include "kit/Kit.h"
#include "kit/sdl/SdlKit.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int BlockFrames = 60;
constexpr int TitleFrames = 180;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// What the run saw, frame by frame.
struct Record {
    long long launchedNs = 0;
    int frames = 0;
    std::vector<Clock::time_point> starts;  // each frame's flip
    long long firstPresentNs = 0;           // wall clock, when frame 1 was shown
    double cpuAtSecondBlock = 0;
    double cpuAtEnd = 0;
};

// The real kit, stamping the start of every frame: the loop's first call of
// a frame is the flip that shows the frame before. A stamp later in the frame
// would add the software renderer's drawing, done at that flip, to the start.
class StampingKit : public SdlKit {
public:
    explicit StampingKit(Record& record) : record_(record) {}

    int Flip() override {
        record_.starts.push_back(Clock::now());
        const int result = SdlKit::Flip();
        if (record_.starts.size() == 2) {
            record_.firstPresentNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                         std::chrono::system_clock::now().time_since_epoch())
                                         .count();
        }
        return result;
    }

private:
    Record& record_;
};

// Wraps each real scene: starts the game after the title's three seconds and
// closes the window at the end, counting the frames the kit stamped.
class Paced : public BaseScene {
public:
    Paced(std::unique_ptr<BaseScene> inner, ISceneChanger* changer, Record& record)
        : BaseScene(changer), inner_(std::move(inner)), record_(record) {}

    void Update() override { inner_->Update(); }
    void Draw() override {
        const auto count = static_cast<int>(record_.starts.size());
        if (count == BlockFrames + 1) record_.cpuAtSecondBlock = CpuSeconds();
        if (count == TitleFrames) changer_->ChangeScene(SceneId::Game);
        if (count == record_.frames) {
            record_.cpuAtEnd = CpuSeconds();
            kit().PostClose();
        }
        inner_->Draw();
    }

private:
    std::unique_ptr<BaseScene> inner_;
    Record& record_;
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

void Report(const Record& record) {
    std::printf("startup to first presented frame: %.1f ms\n",
                (record.firstPresentNs - record.launchedNs) / 1e6);
    // Frame n of a block is due at the block's start + floor(1000 (n - 1) / 60) ms.
    std::vector<double> blocks;
    std::vector<double> deviations;
    // From the second block: the first flip, which maps the window, falls
    // before the first block's schedule is set and belongs to the start-up.
    for (std::size_t first = BlockFrames; first + BlockFrames < record.starts.size(); first += BlockFrames) {
        const Clock::time_point base = record.starts[first];
        blocks.push_back(Ms(record.starts[first + BlockFrames] - base));
        for (int n = 1; n < BlockFrames; ++n) {
            const double due = (1000 * n) / BlockFrames;
            deviations.push_back(std::abs(Ms(record.starts[first + n] - base) - due));
        }
    }
    const auto outside = std::count_if(blocks.begin(), blocks.end(), [](double ms) { return std::abs(ms - 1000) > 2; });
    std::printf("blocks: %zu, duration min %.2f median %.2f max %.2f ms, %ld outside 1000 +- 2 ms\n",
                blocks.size(), Percentile(blocks, 0), Percentile(blocks, 0.5), Percentile(blocks, 1),
                static_cast<long>(outside));
    std::printf("frame start against schedule: p50 %.3f ms, p99 %.3f ms, max %.3f ms\n",
                Percentile(deviations, 0.5), Percentile(deviations, 0.99), Percentile(deviations, 1));
    const double wall = Ms(record.starts[record.starts.size() - 1] - record.starts[BlockFrames]) / 1000;
    std::printf("cpu at 60 fps: %.1f %% of one core\n", 100 * (record.cpuAtEnd - record.cpuAtSecondBlock) / wall);
    std::printf("peak resident memory: %.1f MB\n", PeakRssKb() / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: verdelune_run_measure <launch ns> <seconds>\n");
        return 2;
    }
    Record record;
    record.launchedNs = std::atoll(argv[1]);
    record.frames = std::max(TitleFrames + 2 * BlockFrames, std::atoi(argv[2]) * BlockFrames);
    record.starts.reserve(static_cast<std::size_t>(record.frames));
    InstallKit(std::make_unique<StampingKit>(record));
    RunGame([&record](SceneId id, ISceneChanger* changer) -> std::unique_ptr<BaseScene> {
        return std::make_unique<Paced>(MakeScene(id, changer), changer, record);
    });
    if (static_cast<int>(record.starts.size()) < record.frames) {
        std::fprintf(stderr, "the game ended after %zu frames\n", record.starts.size());
        return 1;
    }
    Report(record);
    return 0;
}
