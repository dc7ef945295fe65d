#pragma once

#include <array>

#include "state/Singleton.h"

// One looping background track at a time; each track plays its introduction
// once and then repeats from its loop point.
class Music : public Singleton<Music> {
public:
    static constexpr int TrackCount = 7;
    static constexpr int None = 7;

    int currentTrack = None;
    const std::array<const char*, TrackCount> trackFiles{
        "bgm/title.ogg",  "bgm/stage0.ogg", "bgm/stage1.ogg",
        "bgm/stage2.ogg", "bgm/stage3.ogg", "bgm/stage4.ogg",
        "bgm/ending.ogg"};
    const std::array<int, TrackCount> loopPoints{3192, 6085, 7352, 4873, 6088, 4449, 6935};
    int soundHandle = -1;

    void Play(int track);
    void Stop();

    ~Music() override;

private:
    friend class Singleton<Music>;
    Music() = default;
};
