#include "content/skins/skin_table.h"

#include <string>

#include "content/skins/skin_catalogue.h"
#include "game/ball/skin.h"
#include "game/frontend/skin_selector.h"
#include "platform/core/scene.h"

namespace content {
namespace {

platform::Color Lighter(platform::Color c, float k) {
    return platform::Lerp(c, {1, 1, 1, c.a}, k);
}

}  // namespace

SkinSelector& BuildSkinTable(platform::Scene& scene) {
    platform::Object& holder = scene.CreateObject("Skins");
    auto& selector = holder.AddComponent<SkinSelector>();
    for (const SkinEntry& entry : SkinCatalogue()) {
        platform::Object& o = scene.CreateObject(std::string("Skin ") + entry.name, &holder);
        auto& skin = o.AddComponent<Skin>();
        const std::string base = std::string("ball_") + entry.name;
        skin.normal = platform::Sprite(base);
        skin.dead = platform::Sprite(base + "_dead");
        skin.win = platform::Sprite(base + "_win");
        skin.starCost = entry.starCost;
        skin.skinName = entry.name;
        const platform::Color faded{entry.base.r, entry.base.g, entry.base.b, 0};
        skin.trailColor = platform::Gradient(Lighter(entry.base, 0.2f), faded);
        skin.particleSplash = platform::Gradient(entry.base, Lighter(entry.base, 0.6f));
        selector.skins.push_back(&skin);
    }
    holder.SetActive(false);
    return selector;
}

}  // namespace content
