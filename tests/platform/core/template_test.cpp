/*
 * Checks templates, which are objects kept in a scene only to be copied. The fixture builds one
 * with a tag, a counter component and a child. The tests then show that it takes no part in frames
 * or tag lookups, while Instantiate turns it into live, separate objects.
 */
#include <gtest/gtest.h>

#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "support/scene_fixture.h"

namespace {

using platform::Object;
using platform::Vec3;
using testing_support::SceneFixture;

// The counts sit in the component itself, so reading them on the template and on a copy tells
// which of the two received calls.
class Counter : public platform::ComponentOf<Counter> {
public:
    const char* TypeName() const override { return "Counter"; }
    void OnCreate() override { ++created; }
    void OnUpdate() override { ++frames; }
    int value = 0;
    int created = 0;
    int frames = 0;
};

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.Build([this](platform::Scene& s) {
            prefab = &s.CreateTemplate("Brick");
            prefab->SetTag("Brick");
            prefab->AddComponent<Counter>().value = 7;
            // The child is never marked as a template itself; it becomes one through its parent.
            s.CreateObject("Spike", prefab).SetLocalPosition({0, 0.5f});
        });
    }
    SceneFixture f;
    Object* prefab = nullptr;
};

TEST_F(TemplateTest, TemplatesStayOutOfPlay) {
    f.Frames(2);
    EXPECT_EQ(prefab->GetComponent<Counter>()->created, 0);
    EXPECT_EQ(prefab->GetComponent<Counter>()->frames, 0);
    // The template does carry this tag, but the search passes over it.
    EXPECT_EQ(f.scene.FindWithTag("Brick"), nullptr);
    EXPECT_TRUE(prefab->Child("Spike")->IsTemplate());
}

TEST_F(TemplateTest, CopiesAreDeepPlacedAndLive) {
    Object& copy = f.scene.Instantiate(*prefab, Vec3{2, -3}, 30);
    EXPECT_FALSE(copy.IsTemplate());
    EXPECT_EQ(copy.Tag(), "Brick");
    EXPECT_EQ(copy.Position(), (Vec3{2, -3}));
    EXPECT_FLOAT_EQ(copy.Rotation(), 30);
    ASSERT_NE(copy.Child("Spike"), nullptr);
    // A copy that pointed at the template's own child would still pass the null check above.
    EXPECT_NE(copy.Child("Spike"), prefab->Child("Spike"));
    // The copy is created within Instantiate, before any frame runs. Its count starts from the
    // template's 0, so exactly one call was made.
    EXPECT_EQ(copy.GetComponent<Counter>()->created, 1);
    f.Frame();
    EXPECT_EQ(copy.GetComponent<Counter>()->frames, 1);
}

TEST_F(TemplateTest, LaterCopiesCarryTemplateChangesAndCopiesAreIndependent) {
    Object& first = f.scene.Instantiate(*prefab, Vec3{});
    // Copies take their values at the moment of copying, so first keeps 7 while second gets 9.
    prefab->GetComponent<Counter>()->value = 9;
    prefab->SetLocalScale({2, 1, 1});
    Object& second = f.scene.Instantiate(*prefab, Vec3{});
    EXPECT_EQ(first.GetComponent<Counter>()->value, 7);
    EXPECT_EQ(second.GetComponent<Counter>()->value, 9);
    EXPECT_EQ(second.LocalScale().x, 2);
    first.GetComponent<Counter>()->value = 1;
    EXPECT_EQ(second.GetComponent<Counter>()->value, 9);
}

TEST_F(TemplateTest, CopyUnderAParentKeepsTheWorldPositionGiven) {
    Object& parent = f.scene.CreateObject("Parent");
    parent.SetLocalPosition({10, 0});
    Object& copy = f.scene.Instantiate(*prefab, Vec3{1, 1}, 0, &parent);
    EXPECT_EQ(copy.Parent(), &parent);
    EXPECT_EQ(copy.Position(), (Vec3{1, 1}));
    // The position passed in is a world position. With the parent at x = 10, the local x is 1 - 10
    // = -9.
    EXPECT_EQ(copy.LocalPosition(), (Vec3{-9, 1}));
}

}  // namespace
