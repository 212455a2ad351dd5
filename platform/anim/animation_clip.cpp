/*
 * Builds keyframed tracks, samples them at a time and writes the values onto objects. The typed
 * adders share one template that sorts the keys, and sampling relies on that order for its binary
 * search. A caller samples a track, mixes two samples with BlendValues where two clips meet, and
 * passes the result to ApplyAnimValue. The kind a value holds must suit its property all the way
 * through: the adders fix that pairing, and std::get throws std::bad_variant_access when it is
 * broken.
 */
#include "platform/anim/animation_clip.h"

#include <algorithm>
#include <cassert>

#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"

namespace platform {
namespace {

AnimValue Interpolate(const AnimValue& a, const AnimValue& b, float t) {
    return std::visit(
        [&](const auto& from) -> AnimValue {
            using T = std::decay_t<decltype(from)>;
            const T& to = std::get<T>(b);
            if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool>) {
                // At exactly half the second value already wins: t 0.5 gives to, 0.49 gives from.
                return t < 0.5f ? from : to;
            } else {
                return Lerp(from, to, t);
            }
        },
        a);
}

// Between two numbers of one kind, written into out in place when it holds that kind already, as a track's
// scratch value does frame after frame.
void LerpInto(const AnimValue& a, const AnimValue& b, float t, AnimValue& out) {
    std::visit(
        [&](const auto& from) {
            using T = std::decay_t<decltype(from)>;
            // Strings and flags leave out untouched, so Sample has to answer for those before it
            // calls this.
            if constexpr (!std::is_same_v<T, std::string> && !std::is_same_v<T, bool>) {
                const T value = Lerp(from, std::get<T>(b), t);
                if (T* kept = std::get_if<T>(&out))
                    *kept = value;
                else
                    out = value;
            }
        },
        a);
}

}  // namespace

AnimValue ClipTrack::Sample(float time) const {
    AnimValue scratch;
    // The reference may point at the local scratch; returning by value copies it before scratch
    // goes away.
    return Sample(time, scratch);
}

const AnimValue& ClipTrack::Sample(float time, AnimValue& scratch) const {
    assert(!keys.empty());
    // These two checks leave only times strictly between the first and the last key, so the search
    // below has a key on either side. A single key is answered here.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than time, so of several keys at one time the last applies: with
    // keys at 0, 1, 1 and 2, time 1 takes the second key at 1 as a. It also makes b.time greater
    // than a.time, so the division below is never by zero.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (std::holds_alternative<std::string>(a.value) || std::holds_alternative<bool>(a.value)) return a.value;
    // Keys at 1 and 3 sampled at 1.5 give 0.5 / 2, a quarter of the way.
    LerpInto(a.value, b.value, (time - a.time) / (b.time - a.time), scratch);
    return scratch;
}

template <class T>
AnimationClip& AnimationClip::Add(std::string path, AnimProperty property,
                                  std::vector<std::pair<float, T>> keys) {
    assert(!keys.empty());
    ClipTrack track{std::move(path), property, {}};
    for (auto& [time, value] : keys) track.keys.push_back({time, AnimValue(std::move(value))});
    // Stable, so keys with equal times keep the order they were given in, which decides the value
    // Sample steps to.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    tracks_.push_back(std::move(track));
    return *this;
}

AnimationClip& AnimationClip::Position(std::string path, std::vector<std::pair<float, Vec3>> keys) {
    return Add(std::move(path), AnimProperty::Position, std::move(keys));
}

AnimationClip& AnimationClip::Rotation(std::string path, std::vector<std::pair<float, float>> keys) {
    return Add(std::move(path), AnimProperty::Rotation, std::move(keys));
}

AnimationClip& AnimationClip::Scale(std::string path, std::vector<std::pair<float, Vec3>> keys) {
    return Add(std::move(path), AnimProperty::Scale, std::move(keys));
}

AnimationClip& AnimationClip::Tint(std::string path, std::vector<std::pair<float, Color>> keys) {
    return Add(std::move(path), AnimProperty::Color, std::move(keys));
}

AnimationClip& AnimationClip::Sprite(std::string path, std::vector<std::pair<float, std::string>> keys) {
    return Add(std::move(path), AnimProperty::Sprite, std::move(keys));
}

AnimationClip& AnimationClip::Active(std::string path, std::vector<std::pair<float, bool>> keys) {
    return Add(std::move(path), AnimProperty::Active, std::move(keys));
}

AnimValue BlendValues(const AnimValue& from, const AnimValue& to, float weight) {
    // Clamped so that a weight outside 0 to 1 cannot overshoot: 1.2 gives to.
    return Interpolate(from, to, Clamp01(weight));
}

namespace {

// A sprite renderer's picture and tint, else a UI image's.
template <class Picture>
const char* ApplyPictureValue(Picture& picture, AnimProperty property, const AnimValue& value) {
    if (property == AnimProperty::Color) {
        picture.color = std::get<Color>(value);
        return nullptr;
    }
    const std::string& name = std::get<std::string>(value);
    if (picture.sprite.Name() == name) return nullptr;
    // Tested before the assignment, so an unknown name leaves the old picture in place.
    if (!SpriteRegistry::Contains(name)) return "no sprite of that name";
    picture.sprite = SpriteRegistry::Find(name);
    return nullptr;
}

const char* ApplySpriteValue(Object& target, AnimProperty property, const AnimValue& value) {
    if (auto* renderer = target.GetComponent<SpriteRenderer>())
        return ApplyPictureValue(*renderer, property, value);
    if (auto* image = target.GetComponent<Image>()) return ApplyPictureValue(*image, property, value);
    return "no sprite renderer or image for its colour or sprite";
}

}  // namespace

const char* ApplyAnimValue(Object& target, AnimProperty property, const AnimValue& value) {
    switch (property) {
        case AnimProperty::Position:
            target.SetLocalPosition(std::get<Vec3>(value));
            return nullptr;
        case AnimProperty::Rotation:
            target.SetLocalRotation(std::get<float>(value));
            return nullptr;
        case AnimProperty::Scale:
            target.SetLocalScale(std::get<Vec3>(value));
            return nullptr;
        case AnimProperty::Active:
            target.SetActive(std::get<bool>(value));
            return nullptr;
        case AnimProperty::Color:
        case AnimProperty::Sprite:
            return ApplySpriteValue(target, property, value);
    }
    return nullptr;
}

}  // namespace platform
