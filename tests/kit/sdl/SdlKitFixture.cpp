/*
 * Helpers shared by the SDL kit tests. UseHeadlessDrivers sets SDL's dummy video and audio drivers
 * and the software renderer through the environment, so tests run without a display or sound
 * device. WritePng and WriteOgg create input files from in-memory pixels and samples. SdlKitTest
 * starts the kit on a white screen before each test and ends it after.
 */
#include "SdlKitFixture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <memory>

void UseHeadlessDrivers() {
    // The last argument 1 overwrites any value already set; SDL reads these variables when it
    // initialises.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
}

// rgba holds width * height RGBA8888 values row by row; rows are copied one at a time because the
// surface pitch may exceed width * 4.
void WritePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& rgba) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888),
        &SDL_FreeSurface);
    ASSERT_TRUE(surface);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) row[x] = rgba[static_cast<std::size_t>(y * width + x)];
    }
    ASSERT_EQ(IMG_SavePNG(surface.get(), path.c_str()), 0) << IMG_GetError();
}

// Encodes mono samples at the given rate as Ogg Vorbis at quality 0.4.
void WriteOgg(const std::string& path, int rate, const std::vector<float>& samples) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    vorbis_info info;
    vorbis_info_init(&info);
    ASSERT_EQ(vorbis_encode_init_vbr(&info, 1, rate, 0.4f), 0);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    ogg_page page;
    ogg_packet packet;
    auto writePage = [&] {
        std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file);
        std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file);
    };

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    while (ogg_stream_flush(&stream, &page) != 0) writePage();

    // Pulls each block the encoder has ready, turns it into packets, and writes every completed
    // page.
    auto drain = [&] {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) writePage();
            }
        }
    };
    constexpr int Chunk = 1024;
    // Samples go into channel 0 in chunks of up to 1024.
    for (std::size_t at = 0; at < samples.size(); at += Chunk) {
        const int count = static_cast<int>(std::min<std::size_t>(Chunk, samples.size() - at));
        float** buffer = vorbis_analysis_buffer(&dsp, count);
        std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(at), count, buffer[0]);
        vorbis_analysis_wrote(&dsp, count);
        drain();
    }
    // Writing zero samples marks the end of the stream, so the final drain and flush emit the last
    // page.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page) != 0) writePage();

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    std::fclose(file);
}

void SdlKitTest::SetUp() {
    UseHeadlessDrivers();
    // The clear colour is set before Start so the first ClearScreen already paints white.
    kit_.SetClearColor(255, 255, 255);
    ASSERT_EQ(kit_.Start(), 0) << SDL_GetError();
    ASSERT_EQ(kit_.ClearScreen(), 0);
}

void SdlKitTest::TearDown() { kit_.End(); }
