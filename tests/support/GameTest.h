#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "kit/headless/HeadlessKit.h"
#include "support/ScratchFolder.h"

// Every game test runs on a fresh HeadlessKit in its own empty working folder
// (savedata.dat and keyconfig.dat are written there), with the process-wide
// singletons back at their values on creation.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    HeadlessKit& headless() { return *headless_; }
    const HeadlessKit& headless() const { return *headless_; }

    // Writes bytes to a path relative to the working folder, making folders.
    static void WriteFile(const std::string& path, std::string_view bytes);
    static std::string ReadFile(const std::string& path);
    // Makes the real data/ tree of the build visible as ./data.
    static void LinkRealData();
    // A blank PNG of the given size.
    static void WritePng(const std::string& path, int width, int height);
    // A short silent WAVE that any decoder takes.
    static void WriteWav(const std::string& path);
    // A copy of one of the built music tracks ("stage2.ogg") at path.
    static void CopyBuiltTrack(const std::string& name, const std::string& path);

    std::filesystem::path folder_;

private:
    std::optional<ScratchFolder> scratch_;
    HeadlessKit* headless_ = nullptr;
};
