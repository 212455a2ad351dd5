/*
 * Runs the level's live bricks and cannons, letting those far from the camera sleep. SortByHeight
 * must run once first: it puts the lists highest first, so that what lies within reach is one
 * index range, which Reach finds by binary search and compares with the last one. Sleeping bricks
 * with bodies are parked out of the Box2D world, and CatchUp makes up the time they missed.
 * AnswerTouches acts on the touches the listener queued, LiveFrame advances the frame clocks, and
 * gone marks pieces destroyed for good.
 */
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
    // Both edges count as within reach. With heights 30, 12, 5, -20, y = 0 and a reach of 10, the
    // first search stops at 2 and the second at 3, giving [2, 3). The second starts at first, so
    // the range is empty, not reversed, when nothing is near.
    const std::size_t first = firstNotAbove(0, [&](float h) { return h > y + kReach; });
    return {first, firstNotAbove(first, [&](float h) { return h >= y - kReach; })};
}

bool Inside(std::pair<std::size_t, std::size_t> range, std::size_t i) {
    return i >= range.first && i < range.second;
}

}  // namespace

void RawPlay::SortByHeight() {
    // Indices are sorted and pieces_ keeps its order, since a fixture's user data names its brick
    // by its index there.
    for (std::size_t i = 0; i < pieces_.size(); ++i)
        if (const auto k = pieces_[i].kind; k == RawPiece::Kind::Moving || k == RawPiece::Kind::Ghost ||
                                            k == RawPiece::Kind::Bomb || k == RawPiece::Kind::Hinged)
            livePieces_.push_back(i);
    std::stable_sort(livePieces_.begin(), livePieces_.end(),
                     [&](std::size_t a, std::size_t b) { return pieces_[a].y > pieces_[b].y; });
    std::stable_sort(cannons_.begin(), cannons_.end(),
                     [](const RawCannon& a, const RawCannon& b) { return a.muzzle.y > b.muzzle.y; });
    // The game's first look: what is out of reach sleeps.
    awakePieces_ =
        Within(livePieces_.size(), cameraY_, [&](std::size_t i) { return pieces_[livePieces_[i]].y; });
    awakeCannons_ = Within(cannons_.size(), cameraY_, [&](std::size_t i) { return cannons_[i].muzzle.y; });
    for (std::size_t i = 0; i < livePieces_.size(); ++i) {
        // Set before Sleep, which clears it on success. Pieces that refuse stay awake outside the
        // range, and restless_ keeps their positions in livePieces_ for Reach to try again.
        pieces_[livePieces_[i]].awake = true;
        if (!Inside(awakePieces_, i) && !Sleep(pieces_[livePieces_[i]])) restless_.push_back(i);
    }
    for (std::size_t i = 0; i < cannons_.size(); ++i)
        if (!Inside(awakeCannons_, i)) cannons_[i].asleepFrom = 0;
}

bool RawPlay::Sleep(RawPiece& p) {
    if (p.gone) return true;
    // A lit bomb has to burn down and a swinging brick has to come to rest before either can
    // sleep; false tells the caller to retry.
    if (p.fuse >= 0 || (p.kind == RawPiece::Kind::Hinged && p.body->IsAwake())) return false;
    p.awake = false;
    // Pieces with a body count missed fixed steps, others missed frames. This must precede Park,
    // which clears the body pointer.
    p.asleepFrom = p.body ? step_ : frame_;
    if (p.body) Park(p);
    return true;
}

void RawPlay::Park(RawPiece& p) {
    b2Body& body = *p.body;
    ParkedBody& k = p.parked;
    k.def = DefOf(body);
    // Its shapes never change: kept the first time.
    if (k.fixtures.empty()) {
        for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
            k.shapes.push_back(*static_cast<const b2PolygonShape*>(f->GetShape()));
            k.fixtures.push_back(DefOf(*f));
        }
    }
    // Destroying the body also frees its fixtures and joints, so the pointers to them are dropped
    // below. holds stays as it is and tells Unpark which hinges to make again.
    world_.DestroyBody(p.body);
    p.body = nullptr;
    p.fixtures.clear();
    p.hinges[0] = p.hinges[1] = nullptr;
    RawDrawn& drawn = drawing_[p.drawn];
    drawn.body = nullptr;
    drawn.position = {k.def.position.x, k.def.position.y};
    drawn.rotation = k.def.angle * 180 / 3.14159265f;
}

void RawPlay::Unpark(RawPiece& p) {
    ParkedBody& k = p.parked;
    p.body = drawing_[p.drawn].body = world_.CreateBody(&k.def);
    const std::uintptr_t self = 1 + std::uintptr_t(&p - pieces_.data());
    for (std::size_t i = 0; i < k.fixtures.size(); ++i) {
        k.fixtures[i].shape = &k.shapes[i];
        b2Fixture* made = p.body->CreateFixture(&k.fixtures[i]);
        if (k.fixtures[i].userData.pointer == self) p.fixtures.push_back(made);
    }
    for (int side = 0; side < 2; ++side) {
        if (!p.holds[side]) continue;
        // Pinned where its anchor is now, as the game makes its hinges again.
        b2RevoluteJointDef def;
        def.bodyA = p.body;
        def.bodyB = ground_;
        def.localAnchorA = p.hingeAnchors[side];
        def.localAnchorB = ground_->GetLocalPoint(p.body->GetWorldPoint(p.hingeAnchors[side]));
        // Box2D subtracts this from the difference of the two angles, so the new joint starts at
        // angle 0 however far the brick has turned.
        def.referenceAngle = ground_->GetAngle() - p.body->GetAngle();
        p.hinges[side] = world_.CreateJoint(&def);
    }
}

void RawPlay::Reach() {
    const auto pieces =
        Within(livePieces_.size(), cameraY_, [&](std::size_t i) { return pieces_[livePieces_[i]].y; });
    const auto cannons =
        Within(cannons_.size(), cameraY_, [&](std::size_t i) { return cannons_[i].muzzle.y; });
    std::erase_if(restless_,
                  [&](std::size_t i) { return Inside(pieces, i) || Sleep(pieces_[livePieces_[i]]); });
    for (std::size_t i = awakePieces_.first; i < awakePieces_.second; ++i)
        if (!Inside(pieces, i) && !Sleep(pieces_[livePieces_[i]])) restless_.push_back(i);
    // Going from [2, 6) to [4, 8), the loop above puts 2 and 3 to sleep and this one wakes 6 and
    // 7; 4 and 5 are still awake and are skipped.
    for (std::size_t i = pieces.first; i < pieces.second; ++i)
        if (RawPiece& p = pieces_[livePieces_[i]]; !p.awake && !p.gone) CatchUp(p);
    for (std::size_t i = awakeCannons_.first; i < awakeCannons_.second; ++i)
        if (!Inside(cannons, i)) cannons_[i].asleepFrom = frame_;
    for (std::size_t i = cannons.first; i < cannons.second; ++i)
        if (cannons_[i].asleepFrom >= 0) CatchUp(cannons_[i]);
    awakePieces_ = pieces;
    awakeCannons_ = cannons;
}

void RawPlay::CatchUp(RawPiece& p) {
    p.awake = true;
    if (p.kind == RawPiece::Kind::Ghost) {
        // Asleep from frame 100 and back at 130, it runs Fade 30 times, so timer, tint and mask
        // end up where staying awake would have brought them.
        for (long f = p.asleepFrom; f < frame_; ++f) Fade(p);
        return;
    }
    if (p.parked.fixtures.empty()) return;
    if (p.kind == RawPiece::Kind::Moving) {
        // Its turns at the view's sides and its slide, step by step.
        const float h = HalfViewWidth();
        b2BodyDef& def = p.parked.def;
        float x = def.position.x, v = def.linearVelocity.x;
        // Turn first, then slide. With h = 5, half width 1 and speed 2, a brick at x = 4 touches
        // the side, turns to -2 and moves to 3.96.
        for (long s = p.asleepFrom; s < step_; ++s) {
            if (x + p.halfWidth >= h)
                v = -p.speed;
            else if (x - p.halfWidth <= -h)
                v = p.speed;
            x += kStep * v;
        }
        def.position.x = x;
        def.linearVelocity = {v, 0};
    }
    Unpark(p);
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
        // A moving brick in the awake range has its body, since Reach unparks it on entry. The
        // velocity is set inwards, not flipped, so a brick still over the edge at the next step
        // does not turn outwards again.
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
            // The hinge on the side where the ball landed gives way, 1 being the right. Clearing
            // holds keeps Unpark from making it again.
            const int side = t.ballX > p.body->GetPosition().x ? 1 : 0;
            if (p.hinges[side]) world_.DestroyJoint(p.hinges[side]);
            p.hinges[side] = nullptr;
            p.holds[side] = false;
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
    // Fixtures go with a body of the piece's own; otherwise they sit on the shared ground and are
    // taken off one by one. p.body keeps its old value, so test gone before using it.
    if (p.body) {
        world_.DestroyBody(p.body);
        return;
    }
    for (b2Fixture* f : p.fixtures) ground_->DestroyFixture(f);
}

void RawPlay::LiveFrame() {
    for (std::size_t i = awakePieces_.first; i < awakePieces_.second; ++i)
        if (RawPiece& p = pieces_[livePieces_[i]]; !p.gone && p.kind == RawPiece::Kind::Ghost) Fade(p);
    // Lit bombs burn wherever they are, in reach or not. Explode leaves litBombs_ alone, so the
    // list is pruned after the loop.
    for (std::size_t i : litBombs_)
        if (RawPiece& p = pieces_[i]; !p.gone && (p.fuse += kFrame) >= kFuseSeconds) Explode(p);
    std::erase_if(litBombs_, [&](std::size_t i) { return pieces_[i].gone; });
    for (RawBlast& b : blasts_) {
        b.age += kFrame;
        // kHazardSeconds must not exceed kBlastSeconds: a blast dropped below with its hazard
        // still set would leave the fixture on the ground body.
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
    // A sensor pushes nothing. With user data left at 0, which is kOtherFixture, LandingListener
    // passes the shot over.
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
        // Out and back in: for a duration of 1, phase 0.25 gives 0.5, phase 0.5 gives 0 and phase
        // 0.75 gives 0.5 again.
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
        // A zero mask accepts no category, so the ball passes through; 0xFFFF accepts them all.
        // SetFilterData also makes Box2D filter existing contacts again.
        filter.maskBits = passable ? 0 : 0xFFFF;
        f->SetFilterData(filter);
    }
}

void RawPlay::Explode(RawPiece& p) {
    const Vec2 at = PieceAt(p);
    Remove(p);
    b2PolygonShape shape;
    // The centre is in the ground body's own frame, which matches world coordinates as long as
    // that body sits unturned at the origin.
    shape.SetAsBox(blastHazard_.x / 2, blastHazard_.y / 2, {at.x, at.y}, 0);
    b2FixtureDef def;
    def.shape = &shape;
    def.isSensor = true;
    blasts_.push_back({at, 0, ground_->CreateFixture(&def)});
    Burst(*sparks_, at);
    Burst(*smoke_, at);
}

}  // namespace bench
