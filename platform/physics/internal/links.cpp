#include "platform/physics/internal/links.h"

namespace platform::internal {

void BodyLink::ApplyMass() const {
    if (!body || mass <= 0 || body->GetType() != b2_dynamicBody) return;
    b2MassData data;
    body->GetMassData(&data);
    // Scaling mass and inertia together keeps the shape's distribution of mass.
    const float ratio = data.mass > 0 ? mass / data.mass : 1;
    data.mass = mass;
    data.I *= ratio;
    body->SetMassData(&data);
}

}  // namespace platform::internal
