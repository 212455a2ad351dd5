#include "content/skins/skin_catalogue.h"

namespace content {

const std::vector<SkinEntry>& SkinCatalogue() {
    using platform::Color;
    static const std::vector<SkinEntry> skins = {
        {"default", Color::Bytes(255, 196, 54), 0},  {"red", Color::Bytes(232, 62, 52), 20},
        {"blue", Color::Bytes(58, 136, 255), 60},    {"green", Color::Bytes(64, 196, 104), 100},
        {"purple", Color::Bytes(156, 88, 228), 150}, {"pink", Color::Bytes(255, 118, 186), 200},
        {"black", Color::Bytes(58, 58, 70), 300},
    };
    return skins;
}

}  // namespace content
