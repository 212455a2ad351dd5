/*
 * Builds a star whose look is driven by an animator graph, with a small component that turns input
 * into graph parameters. A tap or the action "Click" flips the bool "Golden" and sets the trigger
 * "Pop"; the graph plays the pop, whose event "Chime" is answered in OnAction, and settles in the
 * matching idle. The clips address the children by the paths "Body" and "Body/Glow", so the object
 * names and nesting must match them.
 */
#include "content/scenes/showcase_anim.h"

#include "content/sound/sounds.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace content {
namespace {

using platform::AnimationClip;
using platform::Color;
using platform::Vec3;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGold = Color::Bytes(255, 214, 120);

// Idle and golden idle loop a bob and a wobble; "Pop" (from any state) punches the scale, spins once and
// chimes, then hands back to whichever idle the bool "Golden" asks for.
std::shared_ptr<const platform::AnimatorController> StarGraph() {
    platform::AnimatorBuilder b("ShowcaseStar");
    b.Trigger("Pop").Bool("Golden");
    // One recipe for both idles. The glow pulses by 15 percent, from 1.6 to 1.84 and back for the
    // golden one, and a glow of 0 switches the child off. The moving curves end on the value they
    // start with, at the state's full length of 1.6 s, so the loop has no jump.
    auto idle = [](Color tint, float glow) {
        return AnimationClip()
            .Position("Body", {{0, Vec3{0, 0}}, {0.8f, Vec3{0, 0.15f}}, {1.6f, Vec3{0, 0}}})
            .Rotation("Body", {{0, -6.0f}, {0.8f, 6.0f}, {1.6f, -6.0f}})
            .Scale("Body", {{0, Vec3{1, 1, 1}}})
            .Tint("Body", {{0, tint}})
            .Scale("Body/Glow", {{0, Vec3{glow, glow, 1}},
                                 {0.8f, Vec3{glow * 1.15f, glow * 1.15f, 1}},
                                 {1.6f, Vec3{glow, glow, 1}}})
            .Active("Body/Glow", {{0, glow > 0}});
    };
    b.State("Idle", 1.6f, true).Clip(idle(kWhite, 0));
    b.State("GoldenIdle", 1.6f, true).Clip(idle(kGold, 1.6f));
    // The spin ends at 360 degrees, which looks the same as the 0 it began with, and position and
    // scale also return to rest, so the blend into an idle starts from a neutral pose.
    b.State("Pop", 0.5f)
        .Clip(AnimationClip()
                  .Position("Body", {{0, Vec3{0, 0}}, {0.15f, Vec3{0, 0.35f}}, {0.5f, Vec3{0, 0}}})
                  .Rotation("Body", {{0, 0.0f}, {0.5f, 360.0f}})
                  .Scale("Body", {{0, Vec3{1, 1, 1}},
                                  {0.12f, Vec3{1.6f, 1.6f, 1}},
                                  {0.3f, Vec3{0.85f, 0.85f, 1}},
                                  {0.5f, Vec3{1, 1, 1}}})
                  .Tint("Body", {{0, kWhite}, {0.15f, Color{1, 1, 0.7f, 1}}, {0.5f, kWhite}}))
        .Event(0.05f, "Chime");
    // Any state includes "Pop" itself, so without the last setting a second trigger could restart
    // a pop that is still playing.
    b.AnyStateTransition("Pop").IfTrigger("Pop").Duration(0.05f).CanTransitionToSelf(false);
    // The exit time of 1 lets the whole 0.5 s pop play first. The two exits test opposite values
    // of one bool, so exactly one of them applies.
    b.Transition("Pop", "GoldenIdle").IfBool("Golden", true).ExitTime(1).Duration(0.2f);
    b.Transition("Pop", "Idle").IfBool("Golden", false).ExitTime(1).Duration(0.2f);
    return b.Build();
}

// Turns a tap on the star, or the action "Click", into a pop that also flips the golden look.
class ShowcaseStar : public platform::ComponentOf<ShowcaseStar> {
public:
    const char* TypeName() const override { return "ShowcaseStar"; }
    void OnCreate() override {
        // Looked up once and kept; AddShowcaseAnimation creates the body and adds the animator and
        // sound before this component so that they can be found.
        CMP_Anim = GetObject().GetComponent<platform::Animator>();
        CMP_Chime = GetObject().GetComponent<platform::AudioSource>();
        if (platform::Object* body = GetObject().Child("Body"))
            CMP_Spr = body->GetComponent<platform::SpriteRenderer>();
    }
    void OnUpdate() override {
        const platform::Camera* camera = platform::Camera::Main(GetScene());
        if (!camera || !CMP_Spr) return;
        // Only a touch that has just begun counts, so a held finger pops the star once. The touch
        // is in screen coordinates and the sprite's bounds are in world units, hence the
        // conversion.
        for (const platform::Touch& t : platform::Input::Instance().Touches())
            if (t.phase == platform::TouchPhase::Began &&
                CMP_Spr->Bounds().Contains(camera->ScreenToWorld(t.position).XY()))
                Pop();
    }
    void OnAction(std::string_view name) override {
        if (name == "Click") Pop();
        if (name == "Chime" && CMP_Chime) CMP_Chime->Play();
    }

private:
    void Pop() {
        if (!CMP_Anim) return;
        // From the plain idle "Golden" becomes true, so this pop ends in "GoldenIdle"; the next
        // one flips it back and ends in "Idle".
        CMP_Anim->SetBool("Golden", !CMP_Anim->GetBool("Golden"));
        CMP_Anim->SetTrigger("Pop");
    }

    platform::Animator* CMP_Anim = nullptr;
    platform::AudioSource* CMP_Chime = nullptr;
    platform::SpriteRenderer* CMP_Spr = nullptr;
};

}  // namespace

void AddShowcaseAnimation(platform::Scene& scene) {
    platform::Object& root = scene.CreateObject("AnimatedStar");
    platform::Object& body = scene.CreateObject("Body", &root);
    // Order 10 keeps the star in front of its glow at 9.
    body.AddComponent<platform::SpriteRenderer>(platform::SpriteRegistry::Find("star"), kWhite, 10);
    platform::Object& glow = scene.CreateObject("Glow", &body);
    glow.AddComponent<platform::SpriteRenderer>(platform::SpriteRegistry::Find("particle_soft"),
                                                Color{1, 0.85f, 0.3f, 0.6f}, 9);
    root.AddComponent<platform::Animator>(StarGraph());
    root.AddComponent<platform::AudioSource>(sound::kPickup, 0.8f);
    root.AddComponent<ShowcaseStar>();
}

}  // namespace content
