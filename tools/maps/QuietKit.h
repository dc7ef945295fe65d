#pragma once

#include <algorithm>
#include <string>

#include "kit/headless/HeadlessKit.h"

// The headless kit for the world check, whose trial player runs millions of
// frames and dies thousands of times: every death loads the death effect's
// pictures, which the headless kit decodes in full, and every sound and
// message would be kept on record. Nothing is drawn, heard or read here.
class QuietKit : public HeadlessKit {
public:
    int LoadImage(const std::string&) override { return next_++; }
    int LoadSplitImage(const std::string&, int total, int, int, int, int, int* handles) override {
        for (int i = 0; i < std::max(total, 0); ++i) handles[i] = next_++;
        return 0;
    }
    void DeleteImage(int) override {}
    void DeleteSplitImage(int) override {}
    void PlaySound(int, bool) override {}
    bool IsPlaying(int) override { return true; }
    MessageAnswer ShowMessage(const std::string&, const std::string&, MessageKind,
                              MessageAnswer = MessageAnswer::Yes) override {
        return MessageAnswer::Ok;
    }

private:
    int next_ = 1;
};
