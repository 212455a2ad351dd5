// Small builders for the screens' user interface: a laid-out object, a label, an image, a button with its
// label. Positions and sizes are canvas units (1080 wide), anchored at the middle of the parent unless said
// otherwise.
#pragma once

#include <string>

#include "platform/core/math.h"

namespace platform {
class Button;
class Label;
class Object;
class Scene;
}  // namespace platform

namespace content::ui {

// Text colours and sizes shared by the screens.
inline constexpr platform::Color kInk = platform::Color::Bytes(255, 255, 255);
inline constexpr platform::Color kShadowInk = platform::Color::Bytes(30, 40, 70);
inline constexpr platform::Color kAccent = platform::Color::Bytes(255, 196, 54);

// The look of titles and headlines: the accent colour over a dark shadow `depth` canvas units below, which
// keeps them clear on the pale sky.
void StyleTitle(platform::Label& label, float depth);

platform::Object& Rect(platform::Scene& scene, const std::string& name, platform::Object& parent,
                       platform::Vec2 position, platform::Vec2 size);
// Stretches over the whole parent.
platform::Object& FullRect(platform::Scene& scene, const std::string& name, platform::Object& parent);
platform::Label& Text(platform::Scene& scene, const std::string& name, platform::Object& parent,
                      platform::Vec2 position, platform::Vec2 size, const std::string& text, float fontSize,
                      bool bold = false);
// A number that grows without bound (a level, a score, a star count): it stays on one line and shrinks to
// fit its box rather than wrap out of it.
platform::Label& Number(platform::Scene& scene, const std::string& name, platform::Object& parent,
                        platform::Vec2 position, platform::Vec2 size, float fontSize);
platform::Object& Picture(platform::Scene& scene, const std::string& name, platform::Object& parent,
                          platform::Vec2 position, platform::Vec2 size, const char* sprite,
                          platform::Color color = {});
// The screens' buttons: a Button on o that ticks when clicked.
platform::Button& AddButton(platform::Object& o);
// A button with an image and a child "Label".
platform::Button& TextButton(platform::Scene& scene, const std::string& name, platform::Object& parent,
                             platform::Vec2 position, platform::Vec2 size, const std::string& text,
                             platform::Color color);

}  // namespace content::ui
