// CloudMove: the clouds of a screen whose camera stays still (the skin shop): five half-transparent clouds
// one slot (a cloud's height plus a gap) apart from the top edge of a view centred at y = 0 downward,
// drifting right by their own velocity and wrapping round the view, at fixed heights.
#pragma once

#include <array>
#include <vector>

#include "game/scenery/cloud_field.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

class CloudMove : public platform::ComponentOf<CloudMove> {
public:
    platform::Ref<platform::Object> cloud;     // template: a sprite renderer and a weightless rigidbody
    std::vector<platform::Sprite> cloudTypes;  // the cloud pictures to pick from
    platform::Ref<platform::SpriteRenderer> cloudSpr;     // the template's; its bounds give the cloud size
    std::array<cloud_field::Cloud, 5> clouds;             // the placed clouds, top first
    static constexpr float padddingBetweenClouds = 0.1f;  // world units between two cloud slots

    [[nodiscard]] const char* TypeName() const override { return "CloudMove"; }
    void OnStart() override;
    void OnUpdate() override;

private:
    [[nodiscard]] float Reach() const;
};
