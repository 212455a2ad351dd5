#include "content/register_content.h"

#include "content/scenes/demo_scene.h"

namespace content {

void RegisterContent() {
    RegisterDemoScene();
}

}  // namespace content
