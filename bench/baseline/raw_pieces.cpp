#include <algorithm>
#include <cmath>

#include "baseline/raw_play.h"
#include "game/pieces/view_sleep.h"

namespace bench {

namespace {

// The game's: pieces farther than this above or below the camera sleep.
const float kReach = ViewSleep{}.reach;

// The stretch [first, last) of a list kept highest first whose heights lie within reach of y.
template <class Height>
std::pair<std::size_t, std::size_t> Within(std::size_t count, float y, const Height& height) {
    // The first index in [from, count) whose height is not above the line.
    const auto firstNotAbove = [&](std::size_t from, const auto& above) {
        std::size_t to = count;
        while (from < to) {
            const std::size_t mid = from + (to - from) / 2;
            if (above(height(mid)))
                from = mid + 1;
            else
                to = mid;
        }
        return from;
    };
    const std::size_t first = firstNotAbove(0, [&](float h) { return h > y + kReach; });
    return {first, firstNotAbove(first, [&](float h) { return h >= y - kReach; })};
}

}  // namespace

void RawPlay::SortByHeight() {
    for (std::size_t i = 0; i < pieces_.size(); ++i)
        if (const auto k = pieces_[i].kind;
            k == RawPiece::Kind::Moving || k == RawPiece::Kind::Ghost || k == RawPiece::Kind::Bomb)
            livePieces_.push_back(i);
    std::stable_sort(livePieces_.begin(), livePieces_.end(),
                     [&](std::size_t a, std::size_t b) { return pieces_[a].y > pieces_[b].y; });
    std::stable_sort(cannons_.begin(), cannons_.end(),
                     [](const RawCannon& a, const RawCannon& b) { return a.muzzle.y > b.muzzle.y; });
    for (std::size_t i : livePieces_)
        if (pieces_[i].body) pieces_[i].body->SetEnabled(false);
    for (RawCannon& c : cannons_) c.asleepFrom = 0;
}

void RawPlay::Reach() {
    const auto pieces =
        Within(livePieces_.size(), cameraY_, [&](std::size_t i) { return pieces_[livePieces_[i]].y; });
    const auto cannons =
        Within(cannons_.size(), cameraY_, [&](std::size_t i) { return cannons_[i].muzzle.y; });
    const auto inside = [](std::pair<std::size_t, std::size_t> r, std::size_t i) {
        return i >= r.first && i < r.second;
    };
    for (std::size_t i = awakePieces_.first; i < awakePieces_.second; ++i)
        if (RawPiece& p = pieces_[livePieces_[i]]; !inside(pieces, i) && p.fuse < 0 && !p.gone) {
            p.awake = false;
            p.asleepFrom = p.body ? step_ : frame_;
            if (p.body) p.body->SetEnabled(false);
        }
    for (std::size_t i = pieces.first; i < pieces.second; ++i)
        if (RawPiece& p = pieces_[livePieces_[i]]; !p.awake && !p.gone) CatchUp(p);
    for (std::size_t i = awakeCannons_.first; i < awakeCannons_.second; ++i)
        if (!inside(cannons, i)) cannons_[i].asleepFrom = frame_;
    for (std::size_t i = cannons.first; i < cannons.second; ++i)
        if (cannons_[i].asleepFrom >= 0) CatchUp(cannons_[i]);
    awakePieces_ = pieces;
    awakeCannons_ = cannons;
}

void RawPlay::CatchUp(RawPiece& p) {
    p.awake = true;
    if (p.kind == RawPiece::Kind::Ghost) {
        for (long f = p.asleepFrom; f < frame_; ++f) Fade(p);
        return;
    }
    if (!p.body) return;
    // Its turns at the view's sides and its slide, step by step.
    const float h = HalfViewWidth();
    float x = p.body->GetPosition().x, v = p.body->GetLinearVelocity().x;
    for (long s = p.asleepFrom; s < step_; ++s) {
        if (x + p.halfWidth >= h)
            v = -p.speed;
        else if (x - p.halfWidth <= -h)
            v = p.speed;
        x += kStep * v;
    }
    p.body->SetEnabled(true);
    p.body->SetTransform({x, p.body->GetPosition().y}, 0);
    p.body->SetLinearVelocity({v, 0});
}

void RawPlay::CatchUp(RawCannon& c) {
    // Its clock, the shots it missed not fired.
    for (long f = c.asleepFrom; f < frame_; ++f)
        if ((c.timer += kFrame) >= c.fireRate) c.timer = 0;
    c.asleepFrom = -1;
}

void RawPlay::TurnMovingBricks() {
    const float h = HalfViewWidth();
    for (std::size_t i = awakePieces_.first; i < awakePieces_.second; ++i) {
        RawPiece& p = pieces_[livePieces_[i]];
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
            litBombs_.push_back(std::size_t(t.piece - 1));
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
    for (std::size_t i = awakePieces_.first; i < awakePieces_.second; ++i)
        if (RawPiece& p = pieces_[livePieces_[i]]; !p.gone && p.kind == RawPiece::Kind::Ghost) Fade(p);
    for (std::size_t i : litBombs_)
        if (RawPiece& p = pieces_[i]; !p.gone && (p.fuse += kFrame) >= kFuseSeconds) Explode(p);
    std::erase_if(litBombs_, [&](std::size_t i) { return pieces_[i].gone; });
    for (RawBlast& b : blasts_) {
        b.age += kFrame;
        if (b.hazard && b.age >= kHazardSeconds) {
            ground_->DestroyFixture(b.hazard);
            b.hazard = nullptr;
        }
    }
    std::erase_if(blasts_, [](const RawBlast& b) { return b.age >= kBlastSeconds; });
    for (auto& [system, effect] : effects_) MoveParticles(*effect);
    for (std::size_t i = awakeCannons_.first; i < awakeCannons_.second; ++i)
        if (RawCannon& c = cannons_[i]; (c.timer += kFrame) >= c.fireRate) {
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
