// SkinController: the skin display on the ball, beside Player. At creation it applies the saved skin (its
// sprites, the trail colour and the bounce splash colour), falling back to "default" and saving that name
// when the saved one names no complete skin. Afterwards it swaps the sprite of the child "PlayerSprite" as
// the ball changes state, and turns that child a quarter turn, eased, at every bounce.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"

class SkinSelector;

namespace platform {
class SpriteRenderer;
class TrailRenderer;
}  // namespace platform

class SkinController : public platform::ComponentOf<SkinController> {
public:
    enum class SkinState : std::int32_t { Normal = 0, Dead = 1, Win = 2 };

    platform::Ref<SkinSelector> selector;  // set in the scene; only its skin table is read
private:
    platform::Sprite _normal;
    platform::Sprite _dead;
    platform::Sprite _win;

public:
    platform::Object* SPRITE_Tr = nullptr;               // the child "PlayerSprite"; found at creation
    platform::SpriteRenderer* CMP_SPRITE_Spr = nullptr;  // its sprite renderer; found at creation
    float rotationAnimationDuration = 0.3f;              // seconds of a quarter turn
    float rotationAnimationTimer = 0;                    // seconds into the current turn
    bool isPlayingRotationAnimation = false;
    float lastRotation = 0;     // degrees about z where the current turn started
    float rotatingTowards = 0;  // degrees where it ends: lastRotation - 90

    [[nodiscard]] const char* TypeName() const override { return "SkinController"; }
    // Finds "PlayerSprite" and applies the saved skin; runs before Player starts, so the splash template
    // still gets the colour before the ball copies it.
    void OnCreate() override;
    // The quarter turn.
    void OnUpdate() override;

    // The saved skin name ("" when none is saved; nothing is written).
    [[nodiscard]] std::string Skin() const;
    // Applies the skin of that name and saves it, or "default" (saved instead) when it names no complete
    // skin. The drawn sprite changes at the next SwitchSprite.
    void SetSkin(const std::string& name);
    [[nodiscard]] platform::Sprite SpriteNormal() const { return _normal; }
    [[nodiscard]] platform::Sprite SpriteDead() const { return _dead; }
    [[nodiscard]] platform::Sprite SpriteWin() const { return _win; }

    // Shows the applied skin's sprite for the state on "PlayerSprite".
    void SwitchSprite(SkinState state);
    // Starts a quarter turn clockwise from the angle the sprite has now; a turn under way restarts from
    // there.
    void RotAnim();

private:
    struct Sprites {
        platform::Sprite normal;
        platform::Sprite dead;
        platform::Sprite win;
    };
    // Colours the trail and the splash for every skin of that name in the table; the sprites of the last one.
    Sprites ApplyNamed(const std::string& name, platform::TrailRenderer* trail);
    [[nodiscard]] platform::TrailRenderer* TrailOn(platform::Object* object) const;
};
