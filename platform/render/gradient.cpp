/*
 * Samples colour and alpha separately, each from its own list of keys, and joins the two results.
 * The constructor clamps the times before sorting, and Sample relies on that order and on a list
 * that is not empty, which Evaluate checks first.
 */
#include "platform/render/gradient.h"

#include <algorithm>

namespace platform {
namespace {

// Value at t of keys sorted by time, held flat before the first key and after the last.
template <class Key, class Get>
auto Sample(const std::vector<Key>& keys, float t, Get get) {
    if (t <= keys.front().time) return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        // Key i is the first at or after t. With keys at 0.2 and 0.6, t = 0.3 gives f = 0.1 / 0.4
        // = 0.25.
        const float span = keys[i].time - keys[i - 1].time;
        const float f = span > 0 ? (t - keys[i - 1].time) / span : 1;
        return Lerp(get(keys[i - 1]), get(keys[i]), f);
    }
    return get(keys.back());
}

}  // namespace

Gradient::Gradient(Color a, Color b) : Gradient({{a, 0}, {b, 1}}, {{a.a, 0}, {b.a, 1}}) {}

Gradient::Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys)
    : colorKeys_(std::move(colorKeys)), alphaKeys_(std::move(alphaKeys)) {
    for (auto& k : colorKeys_) k.time = Clamp01(k.time);
    for (auto& k : alphaKeys_) k.time = Clamp01(k.time);
    // A stable sort keeps keys of equal time in the order given, so such a pair makes a hard step
    // from the first to the second.
    std::stable_sort(colorKeys_.begin(), colorKeys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float t) const {
    t = Clamp01(t);
    Color c{1, 1, 1, 1};
    if (!colorKeys_.empty()) c = Sample(colorKeys_, t, [](const ColorKey& k) { return k.color; });
    c.a = alphaKeys_.empty() ? 1 : Sample(alphaKeys_, t, [](const AlphaKey& k) { return k.alpha; });
    return c;
}

}  // namespace platform
