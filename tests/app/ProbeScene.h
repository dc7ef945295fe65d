/*
 * A header-only test double for scene management. ProbeLog is a shared recorder that the tests
 * read. Each ProbeScene appends its lifecycle events there and calls the log's hooks, so a test
 * can script what happens in an update or draw. ProbeFactory hands out such scenes. Scenes and the
 * factory hold the log by reference, so it must outlive them.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/BaseScene.h"
#include "app/SceneFactory.h"
#include "kit/Kit.h"

// A scene that logs what the manager does to it and runs whatever the test
// scripts for its update and draw. It holds one image so releases can be seen.
struct ProbeLog {
    // Events are stored in the order they happen, tagged with the scene id.
    enum class Event { Built, Updated, Drawn, Destroyed };
    struct Entry {
        SceneId scene;
        Event event;
    };
    std::vector<Entry> entries;
    // The hooks default to doing nothing, so a test sets only the ones it needs.
    std::function<void(SceneId, ISceneChanger&)> onUpdate = [](SceneId, ISceneChanger&) {};
    std::function<void(SceneId)> onDraw = [](SceneId) {};
    std::function<void(SceneId)> onDestroy = [](SceneId) {};

    int Count(SceneId scene, Event event) const {
        int count = 0;
        for (const Entry& entry : entries) count += entry.scene == scene && entry.event == event;
        return count;
    }
};

class ProbeScene : public BaseScene {
public:
    static constexpr const char* ImagePath = "probe.png";

    // The image is loaded once at construction, so live-image counts show whether a scene was
    // released.
    ProbeScene(SceneId id, ISceneChanger* changer, ProbeLog& log)
        : BaseScene(changer), id_(id), log_(log), image_(kit().LoadImage(ImagePath)) {
        log_.entries.push_back({id_, ProbeLog::Event::Built});
    }
    // The destroy hook runs first, while the image is still loaded, before the Destroyed entry is
    // logged.
    ~ProbeScene() override {
        log_.onDestroy(id_);
        kit().DeleteImage(image_);
        log_.entries.push_back({id_, ProbeLog::Event::Destroyed});
    }
    void Update() override {
        log_.entries.push_back({id_, ProbeLog::Event::Updated});
        log_.onUpdate(id_, *changer_);
    }
    void Draw() override {
        log_.entries.push_back({id_, ProbeLog::Event::Drawn});
        log_.onDraw(id_);
    }

private:
    SceneId id_;
    ProbeLog& log_;
    int image_;
};

// The lambda captures the log by reference; each call builds a fresh scene for the requested id.
inline SceneFactory ProbeFactory(ProbeLog& log) {
    return [&log](SceneId id, ISceneChanger* changer) {
        return std::make_unique<ProbeScene>(id, changer, log);
    };
}
