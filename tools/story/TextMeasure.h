#pragma once

#include <optional>
#include <string>

struct _TTF_Font;

// Widths of English text in pixels as the game draws it: the face the game
// asks for in English, found through fontconfig as the game finds it, at its
// size and hinting.
class TextMeasure {
public:
    TextMeasure();
    ~TextMeasure();
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;

    bool Ready() const { return font_ != nullptr; }
    // Why there is no font, when there is none.
    const std::string& Problem() const { return problem_; }
    // Nothing when the text cannot be measured.
    std::optional<int> Width(const std::string& utf8) const;

private:
    _TTF_Font* font_ = nullptr;
    bool ttfStarted_ = false;
    std::string problem_;
};
