/*
 * Tests TextCache's least-recently-used eviction and key matching, Text with no usable font, and
 * FindJapaneseFont. The fixture makes a 64x64 ARGB surface with a software renderer, so textures
 * can be made without a window. MakeTexture gives a 4x4 static texture, which Insert hands to the
 * cache.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "kit/sdl/Text.h"
#include "kit/sdl/TextCache.h"

namespace {

class TextCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
        renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
        ASSERT_TRUE(renderer_);
    }
    TexturePtr MakeTexture() {
        return TexturePtr(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STATIC, 4, 4));
    }

    SurfacePtr surface_;
    RendererPtr renderer_;
};

TEST_F(TextCacheTest, TheLeastRecentlyUsedTextGoesFirst) {
    // With capacity 2, the Find of a makes b the least recently used entry, so inserting c evicts
    // b and keeps a.
    TextCache cache(2);
    const TextCache::Key a{"a", 0, false, 0};
    const TextCache::Key b{"b", 0, false, 0};
    const TextCache::Key c{"c", 0, false, 0};
    SDL_Texture* textureA = cache.Insert(a, MakeTexture());
    cache.Insert(b, MakeTexture());
    EXPECT_EQ(cache.Find(a), textureA);  // a is now the most recent
    cache.Insert(c, MakeTexture());
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.Find(b), nullptr);
    EXPECT_EQ(cache.Find(a), textureA);
    EXPECT_NE(cache.Find(c), nullptr);
}

TEST_F(TextCacheTest, ColourAndEdgeArePartOfTheContent) {
    TextCache cache(8);
    cache.Insert({"a", 0xFF0000, false, 0}, MakeTexture());
    // A key that differs only in colour, or only in its edge flag, is a miss.
    EXPECT_EQ(cache.Find({"a", 0x00FF00, false, 0}), nullptr);
    EXPECT_EQ(cache.Find({"a", 0xFF0000, true, 0}), nullptr);
    EXPECT_NE(cache.Find({"a", 0xFF0000, false, 0}), nullptr);
}

TEST_F(TextCacheTest, WithoutAFontTextDrawsNothingAndMeasuresZero) {
    Text text(renderer_.get());
    EXPECT_FALSE(text.Open(FontFile{"no-such-font.ttf", 0}, 16, true));
    EXPECT_FALSE(text.Open(FontFile{}, 16, true));
    EXPECT_EQ(text.Width("abc"), 0);
    EXPECT_EQ(text.Render("abc", 0, std::nullopt), nullptr);
    EXPECT_EQ(text.Render("abc", 0, 0xFFFFFFu), nullptr);
}

TEST(FontLookup, FindsAFaceWithJapaneseGlyphsForTheGameFont) {
    const FontFile font = FindJapaneseFont("Meiryo");
    ASSERT_FALSE(font.path.empty());
    // TTF_Init has to come before the face is opened. The inner block closes the FontPtr before
    // TTF_Quit runs.
    ASSERT_EQ(TTF_Init(), 0);
    {
        const FontPtr face(TTF_OpenFontIndex(font.path.c_str(), 16, font.index));
        ASSERT_TRUE(face) << font.path;
        // Both a kana and a kanji are checked, so a face that covers only one of the two scripts
        // fails.
        EXPECT_TRUE(TTF_GlyphIsProvided32(face.get(), U'あ')) << font.path;
        EXPECT_TRUE(TTF_GlyphIsProvided32(face.get(), U'漢')) << font.path;
    }
    TTF_Quit();
}

}  // namespace
