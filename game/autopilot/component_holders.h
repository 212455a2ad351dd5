// ComponentHolders<T>: the objects of the scene in play that hold a T, in creation order, for a reader that
// looks at them every frame and must not walk every object of the scene to do so (a long level keeps
// thousands of sleeping clouds). Each object is looked at once, on the first read after it entered play: the
// scene keeps its objects in creation order, so the new ones are those after the newest seen. That relies on
// an object getting its components as it is created, which the game's pieces do (copied whole from their
// templates); a T added later to an object already seen is missed. A scene whose first object is not the one
// seen first is another scene, read afresh. Destroyed objects drop out as the list is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"

// The objects of a scene in play that a reader has not looked at yet: those newer than the newest it has
// seen, or all of them when the scene is not the one it read before (its first object is another).
class UnseenObjects {
public:
    struct Unseen {
        std::span<platform::Object* const> objects;
        bool newScene = false;  // what was seen before belongs to another scene
    };
    Unseen Take(const platform::Scene& scene) {
        const std::vector<platform::Object*>& objects = scene.Objects();
        if (objects.empty()) return {};
        const bool newScene = first_.Get() != objects.front();
        if (newScene) {
            first_ = objects.front();
            newest_ = 0;
        }
        std::size_t start = objects.size();
        while (start > 0 && objects[start - 1]->Serial() > newest_) --start;
        newest_ = objects.back()->Serial();
        return {std::span<platform::Object* const>(objects).subspan(start), newScene};
    }

private:
    platform::Ref<platform::Object> first_;  // the first object of the scene read
    std::uint64_t newest_ = 0;               // serial of the newest object looked at
};

template <class T>
class ComponentHolders {
public:
    // Calls visit(object) for every live holder in creation order, after catching up with the scene.
    template <class Visit>
    void ForEach(const platform::Scene& scene, Visit&& visit) {
        CatchUp(scene);
        std::size_t kept = 0;
        for (const platform::Ref<platform::Object>& holder : holders_) {
            platform::Object* object = holder.Get();
            if (!object) continue;
            holders_[kept++] = holder;
            visit(*object);
        }
        holders_.resize(kept);
    }

    // The T of the first holder active in play, as Scene::FindComponent<T> finds it.
    [[nodiscard]] T* FirstActive(const platform::Scene& scene) {
        T* found = nullptr;
        ForEach(scene, [&](const platform::Object& object) {
            if (!found && object.ActiveInHierarchy() && !object.IsDestroying())
                found = object.GetComponent<T>();
        });
        return found;
    }

private:
    void CatchUp(const platform::Scene& scene) {
        const UnseenObjects::Unseen unseen = unseen_.Take(scene);
        if (unseen.newScene) holders_.clear();
        for (platform::Object* object : unseen.objects)
            if (object->GetComponent<T>()) holders_.emplace_back(object);
    }

    UnseenObjects unseen_;
    std::vector<platform::Ref<platform::Object>> holders_;
};
