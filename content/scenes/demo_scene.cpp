/*
 * Builds a tiny world in which things change over time by three routes: Spinner turns the arm on
 * each update, Spawner's task copies the dot template at intervals, and a delayed Destroy removes
 * one object. The tip has no behaviour of its own; as a child of the arm it is carried round with
 * it.
 */
#include "content/scenes/demo_scene.h"

#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "platform/core/scene_registry.h"

namespace content {
namespace {

using platform::Object;
using platform::Ref;
using platform::Scene;
using platform::Task;
using platform::Vec3;

// Turns its object at a steady rate.
class Spinner : public platform::ComponentOf<Spinner> {
public:
    const char* TypeName() const override { return "Spinner"; }
    void OnUpdate() override {
        // Scaling by the frame time keeps the speed independent of the frame rate: 90 degrees per
        // second over 0.02 s adds 1.8 degrees.
        GetObject().SetLocalRotation(GetObject().LocalRotation() + degreesPerSecond * DeltaTime());
    }

    float degreesPerSecond = 90;
};

// Copies a template in a row, one copy every interval, from a timed task.
class Spawner : public platform::ComponentOf<Spawner> {
public:
    const char* TypeName() const override { return "Spawner"; }
    void OnStart() override { GetScene().StartTask(*this, SpawnRow()); }

    Ref<Object> PREFAB_DOT;
    int count = 5;
    float interval = 0.5f;

private:
    Task SpawnRow() {
        for (int i = 0; i < count; ++i) {
            // The wait comes before each copy, so with the defaults the first appears after about
            // 0.5 s at x = -2 and the fifth after about 2.5 s at x = 2.
            co_await platform::WaitSeconds{interval};
            // Looked up afresh after each wait, because the template may have gone meanwhile; a
            // null skips that copy.
            if (Object* prefab = PREFAB_DOT.Get())
                GetScene().Instantiate(*prefab, Vec3{-2.0f + static_cast<float>(i), -3.0f}, 0, &GetObject());
        }
    }
};

}  // namespace

void BuildDemoScene(Scene& scene) {
    Object& dot = scene.CreateTemplate("Dot");
    dot.SetTag("Dot");

    Object& root = scene.CreateObject("World");
    Object& arm = scene.CreateObject("Arm", &root);
    arm.SetLocalPosition({1, 0});
    arm.AddComponent<Spinner>();
    scene.CreateObject("Tip", &arm).SetLocalPosition({2, 0});

    auto& spawner = root.AddComponent<Spawner>();
    spawner.PREFAB_DOT = &dot;

    Object& fleeting = scene.CreateObject("Fleeting", &root);
    fleeting.SetTag("Fleeting");
    scene.Destroy(fleeting, 1.5f);
}

void RegisterDemoScene() {
    platform::SceneRegistry::Register("Demo", BuildDemoScene);
}

}  // namespace content
