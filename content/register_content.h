// Everything content/ provides at start-up: scene builders, and the procedural art and sound they use.
#pragma once

namespace content {

// Registers every scene with the platform's scene registry. Call once, before the first scene loads.
void RegisterContent();

}  // namespace content
