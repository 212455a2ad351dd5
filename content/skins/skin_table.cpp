/*
 * Copies each catalogue entry into a Skin component on a child of one holder object, and can then
 * attach a selector that lists those components.
 */
#include "content/skins/skin_table.h"

#include <string>

#include "content/skins/skin_catalogue.h"
#include "game/common/skin.h"
#include "game/frontend/skin_selector.h"
#include "platform/core/scene.h"

namespace content {

std::vector<platform::Ref<Skin>> BuildSkins(platform::Scene& scene) {
    platform::Object& holder = scene.CreateObject("Skins");
    std::vector<platform::Ref<Skin>> skins;
    for (const SkinEntry& entry : SkinCatalogue()) {
        platform::Object& o = scene.CreateObject(std::string("Skin ") + entry.name, &holder);
        auto& skin = o.AddComponent<Skin>();
        // The entry's name picks all three sprites: "red" gives ball_red, ball_red_dead and
        // ball_red_win.
        const std::string base = std::string("ball_") + entry.name;
        skin.normal = platform::Sprite(base);
        skin.dead = platform::Sprite(base + "_dead");
        skin.win = platform::Sprite(base + "_win");
        skin.starCost = entry.starCost;
        skin.skinName = entry.name;
        skin.trailColor = TrailGradient(entry);
        skin.particleSplash = SplashGradient(entry);
        skins.push_back(&skin);
    }
    holder.SetActive(false);
    return skins;
}

SkinSelector& BuildSkinTable(platform::Scene& scene) {
    std::vector<platform::Ref<Skin>> skins = BuildSkins(scene);
    // The name must match the one BuildSkins gives the holder, since the result is dereferenced at
    // once.
    auto& selector = scene.Find("Skins")->AddComponent<SkinSelector>();
    // Catalogue order is kept, so index 0 is "default".
    selector.skins = std::move(skins);
    return selector;
}

}  // namespace content
