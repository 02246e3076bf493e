/*
 * Ties a component's transform to a simulated agent in a surface's crowd. TryPlace creates that
 * agent and Unplace removes it, while the destination is held here and so outlives both. Around a
 * crowd step, SyncIn must run before and SyncOut after: the first pushes changed transform,
 * settings and goal in, the second writes the simulated position back. The change stamp saved by
 * SyncOut is how SyncIn tells outside writes from its own.
 */
#include "engine/nav/NavAgentBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"

namespace eng {

namespace {
bool SameParams(const NavAgentParams& a, const NavAgentParams& b) {
    return a.radius == b.radius && a.height == b.height && a.speed == b.speed && a.angularSpeed == b.angularSpeed &&
           a.acceleration == b.acceleration && a.stoppingDistance == b.stoppingDistance;
}
}  // namespace

void NavAgentBase::OnEnable() {
    NavigationSystem& nav = world().System<NavigationSystem>();
    nav.AddAgent(this);
    // Placed at once when a mesh is ready, so queries right after enabling see it.
    if (NavMeshSurface* s = nav.SurfaceFor(transform())) TryPlace(s);
}

void NavAgentBase::OnDisable() {
    Unplace();
    if (auto* nav = world().FindSystem<NavigationSystem>()) nav->RemoveAgent(this);
}

NavCrowd* NavAgentBase::crowd() const { return surface_ ? surface_->crowd() : nullptr; }

void NavAgentBase::TryPlace(NavMeshSurface* surface) {
    if (isOnNavMesh() || !surface || !surface->crowd()) return;
    // The crowd works with foot points: with a height offset of 1, a transform at y 3 is placed
    // from y 2, and SyncOut adds the 1 back.
    const Vector3 foot = transform()->position() - Vector3::up() * heightOffset();
    const NavAgentParams params = CurrentParams();
    const int id = surface->crowd()->Add(foot, transform()->eulerAngles().y, params);
    if (id < 0) {
        // Warns once per spell off the mesh; a successful placement rearms it.
        if (!warnedOffMesh_)
            Log::Warning("Navigation agent on \"" + gameObject()->name + "\" is not near the navigation mesh");
        warnedOffMesh_ = true;
        return;
    }
    warnedOffMesh_ = false;
    surface_ = Ref<NavMeshSurface>(surface);
    crowdId_ = id;
    sentParams_ = params;
    // A goal requested before placement is still unknown to this crowd, so the next SyncIn must
    // send it.
    destinationSent_ = false;
    SyncOut();
}

void NavAgentBase::Unplace() {
    // Removal comes before the reset because crowd() reads surface_.
    if (NavCrowd* c = crowd()) c->Remove(crowdId_);
    surface_.reset();
    crowdId_ = -1;
    destinationSent_ = false;
}

// A crowd that finds no mesh point near the target makes this return false, with the old goal
// kept. Without a crowd any target is accepted unchecked and waits for SyncIn.
bool NavAgentBase::RequestDestination(Vector3 target) {
    if (NavCrowd* c = crowd()) {
        if (!c->SetDestination(crowdId_, target)) return false;
        destinationSent_ = true;
    } else {
        destinationSent_ = false;
    }
    hasDestination_ = true;
    destination_ = target;
    return true;
}

void NavAgentBase::ClearDestination() {
    hasDestination_ = false;
    destinationSent_ = false;
    if (NavCrowd* c = crowd()) c->ResetPath(crowdId_);
}

bool NavAgentBase::PlaceAt(Vector3 position) {
    NavCrowd* c = crowd();
    if (!c || !c->Warp(crowdId_, position - Vector3::up() * heightOffset())) return false;
    SyncOut();
    return true;
}

Vector3 NavAgentBase::velocity() const {
    NavCrowd* c = crowd();
    return c ? c->Velocity(crowdId_) : Vector3{};
}

bool NavAgentBase::pathPending() const {
    NavCrowd* c = crowd();
    if (!c) return hasDestination_;
    return c->PathPending(crowdId_);
}

float NavAgentBase::PathRemaining() const {
    NavCrowd* c = crowd();
    // Infinity keeps an unplaced agent with a goal from looking as if it had no distance left.
    if (!c) return hasDestination_ ? NavCrowd::kUnknownDistance : 0.0f;
    return c->RemainingDistance(crowdId_);
}

bool NavAgentBase::ArrivedAtDestination() const {
    NavCrowd* c = crowd();
    return c && c->Arrived(crowdId_);
}

// Before the crowd moves: take in what game code changed since the last step.
void NavAgentBase::SyncIn() {
    // Runs ahead of the crowd check, so an unplaced agent also picks up its goal.
    BeforeStep();
    NavCrowd* c = crowd();
    if (!c) return;
    if (transform()->changeStamp() != writtenStamp_) {
        // Someone placed the object: the agent continues from there. Placed off
        // the mesh, it stays where it was put (instead of being pulled back) and
        // stands off the mesh until it is put back near it.
        if (!c->Warp(crowdId_, transform()->position() - Vector3::up() * heightOffset())) {
            Unplace();
            return;
        }
        c->SetYaw(crowdId_, transform()->eulerAngles().y);
    }
    const NavAgentParams params = CurrentParams();
    if (!SameParams(params, sentParams_)) {
        c->SetParams(crowdId_, params);
        sentParams_ = params;
    }
    // A refused goal leaves the flag false, so it is tried again on each later step.
    if (hasDestination_ && !destinationSent_) destinationSent_ = c->SetDestination(crowdId_, destination_);
    c->SetStopped(crowdId_, HoldsStill());
}

// After the crowd moved: the transform follows the agent.
void NavAgentBase::SyncOut() {
    NavCrowd* c = crowd();
    if (!c) return;
    const Vector3 p = c->Position(crowdId_) + Vector3::up() * heightOffset();
    if (turnsTransform()) {
        transform()->SetPositionAndRotation(p, Quaternion::Euler(0, c->Yaw(crowdId_), 0));
    } else {
        transform()->SetPosition(p);
    }
    // Must be read after the write above, or the next SyncIn would take our own move for an
    // outside one and warp the agent.
    writtenStamp_ = transform()->changeStamp();
}

}  // namespace eng
