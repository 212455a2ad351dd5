// What automation and tests ask of the screen, as a player would see it: where an object is on the screen and
// typing into a field.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/math.h"

namespace platform {

class Object;

// The window point at the centre of an object as drawn: of its rectangle for a UI object under a canvas, of
// its sprite's bounds (through the main camera) for a world object. Nothing for an inactive object or one
// with neither.
[[nodiscard]] std::optional<Vec2> ScreenCenterOf(const Object& object);
// Replaces a text field's text as if typed (the field's content type filters it) and ends the edit; false
// when the object has no text field.
bool SetFieldText(Object& object, std::string_view text);

}  // namespace platform
