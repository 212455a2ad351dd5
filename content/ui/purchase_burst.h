// The skin shop's purchase burst: a ring of gold stars that flies out from a bought slot and fades away,
// with the purchase's "ka-ching". A UI template, copied under the slots' parent at the slot's place, so it
// draws over the slot; it removes itself when it is done.
#pragma once

namespace platform {
class Object;
class Scene;
}  // namespace platform

namespace content {

platform::Object& MakePurchaseBurstTemplate(platform::Scene& scene);

}  // namespace content
