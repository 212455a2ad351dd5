// Internal to platform/render (game and content never include it): a bounded cache of SDL textures that drops
// the least recently used texture when full. It owns the textures it holds.
#pragma once

#include <SDL.h>

#include <list>
#include <unordered_map>
#include <utility>

namespace platform::internal {

struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool opaque = false;           // every pixel fully opaque
    bool rowsOfOneColour = false;  // every row one colour (a gradient from top to bottom)
    // A text's texture holds only the part of its picture with ink: where that part stands, and the whole's
    // size.
    int left = 0;
    int top = 0;
    int wholeWidth = 0;
    int wholeHeight = 0;
};

template <class Key>
class TextureCache {
public:
    explicit TextureCache(std::size_t capacity) : capacity_(capacity) {}
    ~TextureCache() { Clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture for a key, marked as just used; nullptr when absent.
    const CachedTexture* Find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->second;
    }
    // Takes ownership of a new texture, dropping the least recently used one when full.
    const CachedTexture& Insert(const Key& key, CachedTexture entry) {
        if (order_.size() >= capacity_) {
            SDL_DestroyTexture(order_.back().second.texture);
            index_.erase(order_.back().first);
            order_.pop_back();
        }
        order_.emplace_front(key, entry);
        index_[key] = order_.begin();
        return order_.front().second;
    }
    void Clear() {
        for (auto& [key, entry] : order_) SDL_DestroyTexture(entry.texture);
        order_.clear();
        index_.clear();
    }

private:
    std::size_t capacity_;
    std::list<std::pair<Key, CachedTexture>> order_;  // most recently used first
    std::unordered_map<Key, typename std::list<std::pair<Key, CachedTexture>>::iterator> index_;
};

}  // namespace platform::internal
