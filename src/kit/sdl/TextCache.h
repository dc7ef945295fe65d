#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "kit/Kit.h"
#include "kit/sdl/SdlPtr.h"

// Rendered texts by content: rendering a text costs far more than drawing its
// texture, and the game draws the same texts every frame. The least recently
// used entry goes when the cache is full.
class TextCache {
public:
    struct Key {
        std::string text;
        Color color = 0;
        bool edged = false;
        Color edge = 0;
        bool operator==(const Key&) const = default;
    };

    explicit TextCache(std::size_t capacity) : capacity_(capacity) {}

    // Null when the text is not cached; a hit becomes the most recent entry.
    SDL_Texture* Find(const Key& key);
    SDL_Texture* Insert(const Key& key, TexturePtr texture);
    void Clear();
    std::size_t size() const { return entries_.size(); }

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        Key key;
        TexturePtr texture;
    };

    std::size_t capacity_;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};
