/*
 * Keeps box collider holders in two lists, one sorted by height and one for pieces that may move,
 * and answers a query by joining both in creation order. Each query first takes in newly met
 * objects, then cuts the sorted list by binary search and walks the moving list whole. The lists
 * last between queries, while near_ is refilled each time.
 */
#include "game/autopilot/piece_index.h"

#include <algorithm>

#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"

namespace {

bool RidesABody(const platform::Object& object) {
    for (const platform::Object* o = &object; o; o = o->Parent())
        if (o->GetComponent<platform::Rigidbody>()) return true;
    return false;
}

bool Lower(float y, std::uint64_t serial, float otherY, std::uint64_t otherSerial) {
    return y != otherY ? y < otherY : serial < otherSerial;
}

}  // namespace

void PieceIndex::CatchUp(const platform::Scene& scene) {
    const UnseenObjects::Unseen unseen = unseen_.Take(scene);
    if (unseen.newScene) {
        still_.clear();
        moving_.clear();
    }
    const std::size_t sorted = still_.size();
    for (platform::Object* object : unseen.objects) {
        platform::Object& o = *object;
        if (!o.GetComponent<platform::BoxCollider>()) continue;
        // Decided once, on first meeting; the height stored below is not refreshed afterwards.
        if (RidesABody(o))
            moving_.emplace_back(&o);
        else
            still_.push_back({o.Position().y, o.Serial(), &o});
    }
    if (still_.size() == sorted) return;
    const auto byHeight = [](const Still& a, const Still& b) { return Lower(a.y, a.serial, b.y, b.serial); };
    // The part before sorted is already in order, so with 500 old entries and 20 new ones only the
    // 20 are sorted before the merge.
    std::sort(still_.begin() + static_cast<std::ptrdiff_t>(sorted), still_.end(), byHeight);
    std::inplace_merge(still_.begin(), still_.begin() + static_cast<std::ptrdiff_t>(sorted), still_.end(),
                       byHeight);
}

void PieceIndex::Gather(const platform::Scene& scene, float low, float high) {
    CatchUp(scene);
    near_.clear();
    // With heights -40, -30, -10 and 5, a stretch of -32 to 3 starts at -30 and stops before 5.
    const auto from =
        std::partition_point(still_.begin(), still_.end(), [&](const Still& s) { return s.y < low; });
    for (auto it = from; it != still_.end() && it->y <= high; ++it)
        if (platform::Object* o = it->object.Get()) near_.push_back(o);
    const std::size_t still = near_.size();
    std::size_t kept = 0;
    for (const platform::Ref<platform::Object>& holder : moving_) {
        platform::Object* o = holder.Get();
        if (!o) continue;
        // Closing the gaps in place keeps creation order, which the final merge relies on.
        moving_[kept++] = holder;
        near_.push_back(o);
    }
    moving_.resize(kept);
    // The moving ones come in creation order already; the still ones of the stretch are few.
    const auto bySerial = [](const platform::Object* a, const platform::Object* b) {
        return a->Serial() < b->Serial();
    };
    const auto middle = near_.begin() + static_cast<std::ptrdiff_t>(still);
    std::sort(near_.begin(), middle, bySerial);
    std::inplace_merge(near_.begin(), middle, near_.end(), bySerial);
}
