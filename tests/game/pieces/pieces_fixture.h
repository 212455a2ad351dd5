// The ball scene of the ball's tests with the game's own piece templates (content/prefabs/pieces.cpp), their
// art and sounds: a test copies a template into play where it wants it and meets it with the ball. Physics
// runs without gravity unless a test turns it on.
#pragma once

#include "../ball/ball_fixture.h"
#include "content/art/art.h"
#include "content/prefabs/pieces.h"
#include "content/sound/sounds.h"
#include "game/levelgen/level_generation.h"
#include "platform/audio/audio.h"
#include "platform/physics/collision.h"

namespace pieces_testing {

using platform::Object;
using platform::Vec2;
namespace s = ball_states;
namespace sound = content::sound;

class PiecesScene : public ball_testing::BallScene {
protected:
    // Starts the ball scene and makes the piece templates.
    void StartWithPieces() {
        content::RegisterArt();
        content::sound::RegisterSounds();
        platform::Audio::ResetCounts();
        Start();
        generation = &scene().CreateTemplate("Generation").AddComponent<LevelGeneration>();
        content::MakePieceTemplates(scene(), *generation, scene().CreateTemplate("StarBurst"),
                                    scene().CreateTemplate("Debris"));
    }
    void NextPiecesCase() {
        NextCase();
        StartWithPieces();
    }

    // A copy of a template in play at a point.
    Object& Copy(const platform::Ref<Object>& prefab, Vec2 at) {
        return scene().Instantiate(*prefab, platform::Vec3{at, 0});
    }
    // The same after the frame that starts it.
    Object& Started(const platform::Ref<Object>& prefab, Vec2 at) {
        Object& copy = Copy(prefab, at);
        Frame();
        return copy;
    }
    // A collision with the ball as the piece sees it (the normal is not looked at).
    platform::Collision BallHit() {
        platform::Collision c;
        c.otherObject = ball;
        c.otherCollider = &box();
        c.contactCount = 1;
        return c;
    }
    // Objects in play by name, not being destroyed.
    [[nodiscard]] std::vector<Object*> Named(const std::string& name) {
        std::vector<Object*> out;
        for (Object* o : scene().Objects())
            if (o->Name() == name && !o->IsDestroying()) out.push_back(o);
        return out;
    }

    LevelGeneration* generation = nullptr;
};

}  // namespace pieces_testing
