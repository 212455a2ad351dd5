/*
 * Drives the skin code through a real ball scene: a test saves a skin name, starts the scene, then
 * reads back the worn skin, the drawn sprite and the colours it left on trails and splash
 * particles. The saved name has to be in the preferences before Start, because the skin is picked
 * while the scene starts. The rotation tests call the turn directly or through a bounce and step
 * fixed frames, comparing the angle with the easing formula.
 */
#include <gtest/gtest.h>

#include <string>

#include "ball_fixture.h"

namespace {

using ball_testing::BallScene;
using ball_testing::kFrame;
using ball_testing::Plain;
using platform::Color;
using platform::Gradient;
using State = SkinController::SkinState;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Same keys in the same order (Gradient's own == cannot be used: its keys have no ==).
bool SameGradient(const Gradient& a, const Gradient& b) {
    const auto& ac = a.ColorKeys();
    const auto& bc = b.ColorKeys();
    const auto& aa = a.AlphaKeys();
    const auto& ba = b.AlphaKeys();
    // Unequal sizes must leave here, since the loops below index both lists by the length of the
    // first.
    if (ac.size() != bc.size() || aa.size() != ba.size()) return false;
    for (std::size_t i = 0; i < ac.size(); ++i)
        if (!(ac[i].color == bc[i].color) || ac[i].time != bc[i].time) return false;
    for (std::size_t i = 0; i < aa.size(); ++i)
        if (aa[i].alpha != ba[i].alpha || aa[i].time != ba[i].time) return false;
    return true;
}

class SkinControllerTest : public BallScene {
protected:
    [[nodiscard]] std::string SavedSkin() const {
        return platform::Preferences::Instance().GetString("skin");
    }
    [[nodiscard]] Gradient SpriteTrail() const {
        return ball->Child("PlayerSprite")->GetComponent<platform::TrailRenderer>()->colorGradient;
    }
    [[nodiscard]] Gradient BallTrail() const {
        return ball->GetComponent<platform::TrailRenderer>()->colorGradient;
    }
    [[nodiscard]] static Gradient Splash(const platform::Object& o) {
        return o.GetComponent<platform::ParticleSystem>()->startColor.GetGradient();
    }
    // Sprite names have the form skin-state, such as "red-dead", so one string tells both which
    // skin is worn and which state is drawn.
    [[nodiscard]] std::string Shown() { return std::string(drawn().sprite.Name()); }
    [[nodiscard]] float Angle() const { return ball->Child("PlayerSprite")->Rotation(); }
};

TEST_F(SkinControllerTest, SavedSkinOrTheDefaultIsWornAndSaved) {
    struct Case {
        const char* name;
        const char* saved;  // nullptr: no key
        std::string worn;
        Gradient spriteTrail;  // the trail on "PlayerSprite"
        Gradient ballTrail;    // the trail on the ball, which only the fallback colours
    };
    // A default-built gradient stands for a trail that no skin has coloured.
    const Gradient untouched;
    const Case cases[] = {
        {"first launch", nullptr, "default", untouched, Plain(kWhite)},
        {"a complete skin", "red", "red", Plain(kRed), untouched},
        {"a name of no skin", "gold", "default", untouched, Plain(kWhite)},
        {"names are case-sensitive", "Red", "default", untouched, Plain(kWhite)},
        // Found but without a win sprite: it colours the sprite's trail before the fallback takes over.
        {"an incomplete skin", "broken", "default", Plain(kBlue), Plain(kWhite)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null entry writes nothing, so the key is absent when Start reads it.
        if (c.saved) platform::Preferences::Instance().SetString("skin", c.saved);
        Start();
        EXPECT_EQ(SavedSkin(), c.worn);
        EXPECT_EQ(skin().Skin(), c.worn);
        EXPECT_EQ(Shown(), c.worn + "-normal");
        EXPECT_TRUE(SameGradient(SpriteTrail(), c.spriteTrail));
        EXPECT_TRUE(SameGradient(BallTrail(), c.ballTrail));
        // "red" is the one complete skin besides the default in these cases; the others end up
        // white, including "broken", whose blue reaches the sprite's trail but not the splash.
        const Color splash = c.worn == "red" ? kRed : kWhite;
        const Gradient expected = Plain({splash.r, splash.g, splash.b, 0.5f});
        EXPECT_TRUE(SameGradient(Splash(*splashTemplate), expected));
        EXPECT_TRUE(SameGradient(Splash(*player().brickSplashPs), expected));  // the ball's copy carries it
        NextCase();
    }
}

TEST_F(SkinControllerTest, SwitchSpriteShowsTheSpriteOfTheState) {
    platform::Preferences::Instance().SetString("skin", "red");
    Start();
    skin().SwitchSprite(State::Dead);
    EXPECT_EQ(Shown(), "red-dead");
    skin().SwitchSprite(State::Normal);
    EXPECT_EQ(Shown(), "red-normal");
    skin().SwitchSprite(State::Win);
    EXPECT_EQ(Shown(), "red-win");
    // A value that is none of the three states above falls back to the normal sprite. The win
    // sprite is showing just before, so a call that did nothing would fail here.
    skin().SwitchSprite(static_cast<State>(7));
    EXPECT_EQ(Shown(), "red-normal");
}

TEST_F(SkinControllerTest, QuarterTurnEasesToExactlyNinetyDegreesLess) {
    Start();
    // Starting at 30 shows that the turn is relative: it ends at 30 - 90 = -60, not at -90.
    ball->Child("PlayerSprite")->SetRotation(30);
    skin().RotAnim();
    Frame();
    EXPECT_NEAR(Angle(), platform::SmoothStep(30, -60, kFrame / 0.3f), 1e-4f);
    EXPECT_LT(Angle(), 30);
    Frames(8);
    // Nine frames are 0.15 s, half of the 0.3 s turn, so the eased angle is midway between 30 and
    // -60, at about -15.
    EXPECT_NEAR(Angle(), platform::SmoothStep(30, -60, 9 * kFrame / 0.3f), 1e-3f);
    Frames(10);  // past 0.3 s
    // Nineteen frames last about 0.317 s. The comparison is exact because the last step has to
    // land on the target itself, leaving no easing remainder to build up over many bounces.
    EXPECT_EQ(Angle(), -60);
    EXPECT_FALSE(skin().isPlayingRotationAnimation);
    EXPECT_EQ(skin().rotationAnimationTimer, 0);
    // One more frame shows that a finished turn no longer moves the sprite.
    Frame();
    EXPECT_EQ(Angle(), -60);
}

TEST_F(SkinControllerTest, SecondBounceMidTurnTurnsOnFromTheAngleReached) {
    Start();
    skin().RotAnim();
    Frames(9);  // 0.15 s: half the turn, -45 degrees
    const float reached = Angle();
    EXPECT_NEAR(reached, -45, 0.5f);
    skin().RotAnim();
    EXPECT_EQ(skin().lastRotation, reached);
    // The new target counts from the angle reached, about -45 - 90 = -135, and not from the first
    // target of -90, which would give -180.
    EXPECT_EQ(skin().rotatingTowards, reached - 90);
    Frames(20);
    EXPECT_EQ(Angle(), reached - 90);
}

TEST_F(SkinControllerTest, EveryBounceStartsATurn) {
    Start();
    player().Bounce(0);
    EXPECT_TRUE(skin().isPlayingRotationAnimation);
    // Twenty frames are about 0.333 s, enough to finish the 0.3 s turn.
    Frames(20);
    EXPECT_EQ(Angle(), -90);
}

}  // namespace
