/*
 * Keeps the skins in one shared table and derives the trail and splash gradients from a skin's
 * base colour.
 */
#include "content/skins/skin_catalogue.h"

namespace content {

const std::vector<SkinEntry>& SkinCatalogue() {
    using platform::Color;
    using P = SkinEntry::Pattern;
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<SkinEntry> skins = {
        {"default", Color::Bytes(255, 196, 54), 0, P::Plain},
        {"red", Color::Bytes(232, 62, 52), 10, P::Band},
        {"blue", Color::Bytes(58, 136, 255), 40, P::Dots},
        {"green", Color::Bytes(64, 196, 104), 80, P::Ring},
        {"purple", Color::Bytes(156, 88, 228), 120, P::Star},
        {"pink", Color::Bytes(255, 118, 186), 160, P::Hearts},
        {"black", Color::Bytes(58, 58, 70), 220, P::Eight},
    };
    return skins;
}

namespace {

platform::Color Lighter(platform::Color c, float k) {
    // A k of 0 keeps the colour and 1 gives white; the alpha stays.
    return platform::Lerp(c, {1, 1, 1, c.a}, k);
}

}  // namespace

platform::Gradient TrailGradient(const SkinEntry& skin) {
    // The far end keeps the base colour and drops only the alpha, so the trail fades without
    // darkening.
    return platform::Gradient(Lighter(skin.base, 0.2f), {skin.base.r, skin.base.g, skin.base.b, 0});
}

platform::Gradient SplashGradient(const SkinEntry& skin) {
    return platform::Gradient(skin.base, Lighter(skin.base, 0.6f));
}

}  // namespace content
