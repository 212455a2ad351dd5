// AnimationClip: keyframed tracks that a state of an animator plays. A track drives one property of the
// animator's own object (path "") or of a descendant found by path ("PlayerSprite", "Body/Eye"): the local
// position, the local rotation, the local scale, the colour or the sprite of its sprite renderer (or of its
// UI image), or its own active flag. Numeric properties interpolate linearly between keys; the sprite and the
// active flag step (the last key at or before the time wins). Before the first key a track holds the first
// value, after the last key the last value. Times are seconds from the start of the state.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/math.h"

namespace platform {

class Object;

enum class AnimProperty { Position = 0, Rotation = 1, Scale = 2, Color = 3, Sprite = 4, Active = 5 };

// One value of a track: float for rotation (degrees), Vec3 for position and scale, Color, std::string for a
// sprite name, bool for the active flag.
using AnimValue = std::variant<float, Vec3, Color, std::string, bool>;

struct Keyframe {
    float time = 0;  // seconds from the start of the state
    AnimValue value;
};

struct ClipTrack {
    std::string path;  // "" for the animator's own object, else a path of child names below it
    AnimProperty property = AnimProperty::Position;
    std::vector<Keyframe> keys;  // ordered by time

    // The value at a time in seconds; the track has at least one key.
    [[nodiscard]] AnimValue Sample(float time) const;
    // The same without a copy: a key's own value, or one between two keys written into scratch.
    [[nodiscard]] const AnimValue& Sample(float time, AnimValue& scratch) const;
};

class AnimationClip {
public:
    // Each adds a track; keys are (time in seconds, value) pairs in any order, at least one.
    AnimationClip& Position(std::string path, std::vector<std::pair<float, Vec3>> keys);
    AnimationClip& Rotation(std::string path, std::vector<std::pair<float, float>> keys);
    AnimationClip& Scale(std::string path, std::vector<std::pair<float, Vec3>> keys);
    AnimationClip& Tint(std::string path, std::vector<std::pair<float, Color>> keys);
    AnimationClip& Sprite(std::string path, std::vector<std::pair<float, std::string>> keys);
    AnimationClip& Active(std::string path, std::vector<std::pair<float, bool>> keys);

    [[nodiscard]] const std::vector<ClipTrack>& Tracks() const { return tracks_; }
    [[nodiscard]] bool Empty() const { return tracks_.empty(); }

private:
    template <class T>
    AnimationClip& Add(std::string path, AnimProperty property, std::vector<std::pair<float, T>> keys);

    std::vector<ClipTrack> tracks_;
};

// Blends two values of the same property: numbers linearly by weight (0 gives from, 1 gives to), the sprite
// and the active flag switch at half weight.
[[nodiscard]] AnimValue BlendValues(const AnimValue& from, const AnimValue& to, float weight);

// Sets one property on an object. Colour and sprite go to the object's sprite renderer, else its image.
// Returns what went wrong (neither, no sprite of that name), or nullptr when the value was applied.
const char* ApplyAnimValue(Object& target, AnimProperty property, const AnimValue& value);

}  // namespace platform
