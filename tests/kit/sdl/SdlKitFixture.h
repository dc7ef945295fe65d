#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kit/sdl/SdlKit.h"
#include "support/ScratchFolder.h"
#include "support/WavFile.h"

// No window on screen and no sound card: the dummy video driver (offscreen
// would start EGL, half a second per test), the software
// renderer and the dummy audio driver.
void UseHeadlessDrivers();

// RGBA pixels, row by row, as 0xRRGGBBAA.
void WritePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& rgba);
// Mono Vorbis at `rate` Hz.
void WriteOgg(const std::string& path, int rate, const std::vector<float>& samples);

// A started SdlKit in its own scratch folder (the kit locks the folder it
// starts in).
class SdlKitTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    ScratchFolder folder_{ScratchFolder::Entered};
    SdlKit kit_;
};
