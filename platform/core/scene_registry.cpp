/*
 * Keeps a single process-wide map from scene name to builder, filled by Register and read by Find
 * and Names, which lists the names in sorted order.
 */
#include "platform/core/scene_registry.h"

#include <map>

namespace platform {
namespace {

std::map<std::string, SceneBuilder>& Builders() {
    // Created on first use, so a Register call during static initialisation already finds the map.
    static std::map<std::string, SceneBuilder> builders;
    return builders;
}

}  // namespace

void SceneRegistry::Register(const std::string& name, SceneBuilder builder) {
    // A second builder under the same name replaces the first.
    Builders()[name] = std::move(builder);
}

const SceneBuilder* SceneRegistry::Find(const std::string& name) {
    auto it = Builders().find(name);
    return it == Builders().end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::Names() {
    std::vector<std::string> names;
    for (auto& [name, builder] : Builders()) names.push_back(name);
    return names;
}

}  // namespace platform
