/*
 * Keeps rendered textures in a list ordered by recent use, with a hash map from each key to its
 * list node. Find and Insert both bring the entry to the front, and Insert drops the back once the
 * list passes capacity.
 */
#include "kit/sdl/TextCache.h"

#include <functional>

std::size_t TextCache::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::string>{}(key.text);
    for (const std::size_t part : {std::size_t{key.color}, std::size_t{key.edged}, std::size_t{key.edge}}) {
        // Equal keys give equal hashes; unequal keys may collide and are told apart by operator==.
        hash = hash * 31 + part;
    }
    return hash;
}

SDL_Texture* TextCache::Find(const Key& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->texture.get();
}

SDL_Texture* TextCache::Insert(const Key& key, TexturePtr texture) {
    if (const auto found = index_.find(key); found != index_.end()) {
        entries_.erase(found->second);
        index_.erase(found);
    }
    entries_.push_front(Entry{key, std::move(texture)});
    index_[key] = entries_.begin();
    if (entries_.size() > capacity_) {
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
    return entries_.front().texture.get();
}

void TextCache::Clear() {
    index_.clear();
    entries_.clear();
}
