// verdelune_synth SCORE OUTPUT: renders a score into OUTPUT, a .wav or .ogg file.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "AudioFiles.h"
#include "Render.h"
#include "ScoreParser.h"

namespace {

// Small files that still sound clean for this kind of music; lower settings leave
// coding noise that clicks where a loop comes round.
constexpr float MusicQuality = 0.2f;

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: verdelune_synth SCORE OUTPUT.wav|OUTPUT.ogg\n";
        return 2;
    }
    const std::string scorePath = argv[1];
    const std::string outputPath = argv[2];
    std::ifstream file(scorePath, std::ios::binary);
    if (!file) {
        std::cerr << scorePath << ": cannot read\n";
        return 1;
    }
    std::ostringstream text;
    text << file.rdbuf();

    const audio::ParseResult parsed = audio::ParseScore(text.str());
    if (!parsed.score) {
        std::cerr << scorePath << ": " << parsed.error << '\n';
        return 1;
    }
    const audio::Rendered rendered = audio::Render(*parsed.score);
    std::string error;
    if (EndsWith(outputPath, ".ogg")) {
        error = audio::WriteOgg(outputPath, rendered, MusicQuality);
    } else if (EndsWith(outputPath, ".wav")) {
        error = audio::WriteWav(outputPath, rendered);
    } else {
        error = "the output must end in .wav or .ogg";
    }
    if (!error.empty()) {
        std::cerr << outputPath << ": " << error << '\n';
        std::remove(outputPath.c_str());
        return 1;
    }
    return 0;
}
