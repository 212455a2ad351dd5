#include <algorithm>
#include <cmath>

#include "baseline/raw_play.h"

namespace bench {

void RawPlay::TurnMovingBricks() {
    const float h = HalfViewWidth();
    for (RawPiece& p : pieces_) {
        if (p.kind != RawPiece::Kind::Moving || p.gone) continue;
        const float x = p.body->GetPosition().x;
        if (x + p.halfWidth >= h)
            p.body->SetLinearVelocity({-p.speed, 0});
        else if (x - p.halfWidth <= -h)
            p.body->SetLinearVelocity({p.speed, 0});
    }
}

void RawPlay::AnswerTouches() {
    for (const BallTouch& t : listener_.touches) {
        RawPiece& p = pieces_[t.piece - 1];
        if (p.gone) continue;
        if (p.kind == RawPiece::Kind::Breakable && t.sensor) {
            Burst(*p.shatter, PieceAt(p), ball_->GetLinearVelocity().y);
            Remove(p);
        } else if (p.kind == RawPiece::Kind::Bomb && p.fuse < 0) {
            p.fuse = 0;
        } else if (p.kind == RawPiece::Kind::Hinged && t.landing && !p.hingeTaken) {
            p.hingeTaken = true;
            const int side = t.ballX > p.body->GetPosition().x ? 1 : 0;
            if (p.hinges[side]) world_.DestroyJoint(p.hinges[side]);
        }
    }
    listener_.touches.clear();
}

Vec2 RawPlay::PieceAt(const RawPiece& p) const {
    return p.body ? Vec2{p.body->GetPosition().x, p.body->GetPosition().y} : drawing_[p.drawn].position;
}

void RawPlay::Remove(RawPiece& p) {
    p.gone = true;
    if (p.drawn >= 0) drawing_[p.drawn].hidden = true;
    if (p.body) {
        world_.DestroyBody(p.body);
        return;
    }
    for (b2Fixture* f : p.fixtures) ground_->DestroyFixture(f);
}

void RawPlay::LiveFrame() {
    for (RawPiece& p : pieces_) {
        if (p.gone) continue;
        if (p.kind == RawPiece::Kind::Ghost) Fade(p);
        if (p.kind == RawPiece::Kind::Bomb && p.fuse >= 0 && (p.fuse += kFrame) >= kFuseSeconds) Explode(p);
    }
    for (RawBlast& b : blasts_) {
        b.age += kFrame;
        if (b.hazard && b.age >= kHazardSeconds) {
            ground_->DestroyFixture(b.hazard);
            b.hazard = nullptr;
        }
    }
    std::erase_if(blasts_, [](const RawBlast& b) { return b.age >= kBlastSeconds; });
    for (auto& [system, effect] : effects_) MoveParticles(*effect);
    for (RawCannon& c : cannons_)
        if ((c.timer += kFrame) >= c.fireRate) {
            c.timer = 0;
            Fire(c);
        }
    RemoveShotsOutOfView();
}

void RawPlay::Fire(const RawCannon& c) {
    const bool straight = c.type == Cannon::FireType::Straight ||
                          (c.type == Cannon::FireType::Both && Pick(random_, {0, 1}) < 0.5f);
    const Vec2 v = straight ? c.straight : c.rising;
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = {c.muzzle.x, c.muzzle.y};
    def.linearVelocity = {v.x, v.y};
    def.gravityScale = 0;
    def.fixedRotation = true;
    b2Body* body = world_.CreateBody(&def);
    b2PolygonShape shape;
    shape.SetAsBox(shotSize_.x / 2, shotSize_.y / 2);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.density = 1;
    fd.isSensor = true;
    body->CreateFixture(&fd);
    shots_.push_back(body);
}

void RawPlay::RemoveShotsOutOfView() {
    const float w = HalfViewWidth() + shotReach_, h = cameraSize_ + shotReach_;
    std::erase_if(shots_, [&](b2Body* shot) {
        const b2Vec2 p = shot->GetPosition();
        const bool out = std::fabs(p.x) >= w || std::fabs(p.y - cameraY_) >= h;
        if (out) world_.DestroyBody(shot);
        return out;
    });
}

// FadeInOut's cycle, with the fixture's mask standing in for switching the collider off.
void RawPlay::Fade(RawPiece& p) {
    p.timer += kFrame;
    SDL_Color& tint = drawing_[p.drawn].tint;
    if (p.ghosted) {
        p.phase += kFrame;
        if (p.phase >= p.duration) {
            p.ghosted = false;
            p.phase = 0;
            tint = {255, 255, 255, 255};
            Passable(p, false);
            return;
        }
        const float half = p.duration * 0.5f;
        const float a = p.phase >= half ? (p.phase - half) / half : 1 - p.phase / half;
        tint.a = Uint8(std::clamp(a, 0.0f, 1.0f) * 255);
        return;
    }
    p.timer += kFrame;
    if (p.timer >= p.every) {
        p.ghosted = true;
        p.timer = 0;
        Passable(p, true);
    }
}

void RawPlay::Passable(RawPiece& p, bool passable) {
    for (b2Fixture* f : p.fixtures) {
        b2Filter filter = f->GetFilterData();
        filter.maskBits = passable ? 0 : 0xFFFF;
        f->SetFilterData(filter);
    }
}

void RawPlay::Explode(RawPiece& p) {
    const Vec2 at = PieceAt(p);
    Remove(p);
    b2PolygonShape shape;
    shape.SetAsBox(blastHazard_.x / 2, blastHazard_.y / 2, {at.x, at.y}, 0);
    b2FixtureDef def;
    def.shape = &shape;
    def.isSensor = true;
    blasts_.push_back({at, 0, ground_->CreateFixture(&def)});
    Burst(*sparks_, at);
    Burst(*smoke_, at);
}

}  // namespace bench
