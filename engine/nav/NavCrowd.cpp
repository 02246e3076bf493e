#include "engine/nav/NavCrowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"

namespace eng {

namespace {

// Goal moves shorter than this slide the end of the current path along the
// surface instead of planning from scratch: a chased target moves a little every
// step, and a fresh plan each step would restart the crowd's search each time.
constexpr float kRetargetSlack = 1.0f;
// Steering slows towards the goal and never quite gets there: closer than this is there.
constexpr float kArrivalEpsilon = 0.05f;
constexpr int kMaxCorners = 256;
const float kSearchExtents[3] = {2.0f, 4.0f, 2.0f};
// Every agent steers with the one avoidance setting below, in the crowd's slot 0.
constexpr unsigned char kAvoidanceSlot = 0;

// A coarse velocity search: 5 directions on 2 rings, refined once. Monsters
// steering round each other in rooms and doorways look the same with it, and
// the sampling (most of the crowd's update) costs a fraction of the finer
// default, which grows past the frame budget with a few tens of chasers.
dtObstacleAvoidanceParams CoarseAvoidance() {
    dtObstacleAvoidanceParams p{};
    p.velBias = 0.5f;
    p.weightDesVel = 2.0f;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 2.5f;
    p.horizTime = 2.5f;
    p.gridSize = 33;
    p.adaptiveDivs = 5;
    p.adaptiveRings = 2;
    p.adaptiveDepth = 1;
    return p;
}

Vector3 V(const float* p) { return {p[0], p[1], p[2]}; }

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = Mathf::DeltaAngle(current, target);
    if (std::fabs(delta) <= maxDelta) return target;
    return current + Mathf::Sign(delta) * maxDelta;
}

}  // namespace

struct NavCrowdAgent {
    int index = -1;  // slot in the Detour crowd
    NavAgentParams params;
    float yaw = 0;
    bool hasDestination = false;
    bool stopped = false;
    bool arrived = false;
    bool goalMoved = false;  // the goal moved while a plan was on its way
    Vector3 destination;     // on the mesh
};

struct NavCrowd::Impl {
    dtCrowd* crowd = nullptr;
    dtNavMeshQuery* query = nullptr;  // our own: the crowd's is read-only from outside
    dtQueryFilter filter;
    float maxRadius = 1.0f;
    std::unordered_map<int, NavCrowdAgent> agents;
    int nextId = 1;

    ~Impl() {
        dtFreeCrowd(crowd);
        dtFreeNavMeshQuery(query);
    }

    NavCrowdAgent* Find(int id) {
        auto it = agents.find(id);
        return it == agents.end() ? nullptr : &it->second;
    }
    dtCrowdAgent* Detour(const NavCrowdAgent& a) { return crowd->getEditableAgent(a.index); }

    // A crowd chasing one target asks for the same point once per chaser each
    // step, and a search costs a good part of an agent's step on a large mesh:
    // the last answer is kept until the mesh's gates change or the crowd steps.
    struct NearestAnswer {
        bool valid = false;
        Vector3 point;
        dtPolyRef ref = 0;
        float onMesh[3] = {};
    };
    mutable NearestAnswer lastNearest;

    dtPolyRef Nearest(Vector3 p, float* onMesh) const {
        NearestAnswer& last = lastNearest;
        if (!last.valid || !(last.point == p)) {
            const float c[3] = {p.x, p.y, p.z};
            last.ref = 0;
            if (dtStatusFailed(query->findNearestPoly(c, kSearchExtents, &filter, &last.ref, last.onMesh)))
                last.ref = 0;
            last.point = p;
            last.valid = true;
        }
        if (last.ref) dtVcopy(onMesh, last.onMesh);
        return last.ref;
    }
    void ForgetNearest() { lastNearest.valid = false; }

    dtCrowdAgentParams ToDetour(const NavAgentParams& p) const {
        dtCrowdAgentParams d{};
        d.radius = std::min(p.radius, maxRadius);
        d.height = p.height;
        d.maxAcceleration = std::max(0.0f, p.acceleration);
        d.maxSpeed = std::max(0.0f, p.speed);
        d.collisionQueryRange = d.radius * 12.0f;
        d.pathOptimizationRange = d.radius * 30.0f;
        d.separationWeight = 2.0f;
        d.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                        DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        d.obstacleAvoidanceType = kAvoidanceSlot;
        d.queryFilterType = 0;
        return d;
    }

    // The velocity search steers round other agents; an agent with none in
    // reach (the crowd found its neighbours on the last update) follows its
    // path exactly and skips the search, which is most of what an agent costs.
    void AvoidOnlyWhenCrowded() {
        for (auto& [id, a] : agents) {
            const dtCrowdAgent* ag = crowd->getAgent(a.index);
            if (!ag || !ag->active) continue;
            const bool crowded = ag->nneis > 0;
            const bool avoiding = (ag->params.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE) != 0;
            if (crowded == avoiding) continue;
            dtCrowdAgentParams d = ag->params;
            d.updateFlags = static_cast<unsigned char>(crowded ? d.updateFlags | DT_CROWD_OBSTACLE_AVOIDANCE
                                                               : d.updateFlags & ~DT_CROWD_OBSTACLE_AVOIDANCE);
            crowd->updateAgentParameters(a.index, &d);
        }
    }

    // A full search is queued or running for a goal near the new one.
    bool Searching(const NavCrowdAgent& a, Vector3 near) const {
        const dtCrowdAgent* ag = crowd->getAgent(a.index);
        const float g[3] = {near.x, near.y, near.z};
        return (ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
                ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH) &&
               dtVdist(g, ag->targetPos) <= kRetargetSlack;
    }

    bool Pending(const NavCrowdAgent& a) const {
        const dtCrowdAgent* ag = crowd->getAgent(a.index);
        return ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
               ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
               ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
    }

    float PathLeft(const NavCrowdAgent& a) const {
        const dtCrowdAgent* ag = crowd->getAgent(a.index);
        const dtPathCorridor& c = ag->corridor;
        if (c.getPathCount() == 0) return NavCrowd::kUnknownDistance;
        float corners[kMaxCorners * 3];
        int n = 0;
        if (dtStatusFailed(query->findStraightPath(ag->npos, c.getTarget(), c.getPath(), c.getPathCount(), corners,
                                                   nullptr, nullptr, &n, kMaxCorners)) ||
            n == 0)
            return NavCrowd::kUnknownDistance;
        float total = dtVdist(ag->npos, corners);
        for (int i = 1; i < n; ++i) total += dtVdist(&corners[(i - 1) * 3], &corners[i * 3]);
        return total;
    }

    void Request(NavCrowdAgent& a) {
        if (!a.hasDestination || a.stopped || a.arrived) {
            crowd->resetMoveTarget(a.index);
            return;
        }
        float onMesh[3];
        dtPolyRef ref = Nearest(a.destination, onMesh);
        if (ref) crowd->requestMoveTarget(a.index, ref, onMesh);
    }

    // Slides the end of a ready path to a nearby new goal; false when a fresh plan is needed.
    bool Retarget(NavCrowdAgent& a, Vector3 goal) {
        dtCrowdAgent* ag = Detour(a);
        if (ag->targetState != DT_CROWDAGENT_TARGET_VALID || ag->corridor.getPathCount() == 0) return false;
        const float g[3] = {goal.x, goal.y, goal.z};
        if (dtVdist(g, ag->corridor.getTarget()) > kRetargetSlack) return false;
        if (!ag->corridor.moveTargetPosition(g, query, &filter)) return false;
        // Blocked on the way (a wall between old and new goal): plan properly.
        if (dtVdist2DSqr(ag->corridor.getTarget(), g) > 0.01f * 0.01f) return false;
        ag->targetRef = ag->corridor.getLastPoly();
        dtVcopy(ag->targetPos, ag->corridor.getTarget());
        return true;
    }
};

NavCrowd::NavCrowd(const NavMesh& mesh, int maxAgents) : mesh_(mesh), impl_(std::make_unique<Impl>()) {
    if (!mesh.valid()) {
        Log::Warning("NavCrowd: the navigation mesh is not built");
        return;
    }
    impl_->maxRadius = std::max(1.0f, mesh.settings().agentRadius * 2.0f);
    impl_->crowd = dtAllocCrowd();
    impl_->query = dtAllocNavMeshQuery();
    if (!impl_->crowd || !impl_->query || !impl_->crowd->init(maxAgents, impl_->maxRadius, mesh.detourMesh()) ||
        dtStatusFailed(impl_->query->init(mesh.detourMesh(), 2048))) {
        Log::Warning("NavCrowd: init failed");
        dtFreeCrowd(impl_->crowd);
        impl_->crowd = nullptr;
        return;
    }
    const dtObstacleAvoidanceParams avoidance = CoarseAvoidance();
    impl_->crowd->setObstacleAvoidanceParams(kAvoidanceSlot, &avoidance);
}

NavCrowd::~NavCrowd() = default;

bool NavCrowd::valid() const { return impl_->crowd != nullptr; }
bool NavCrowd::Contains(int id) const { return impl_->agents.count(id) != 0; }
int NavCrowd::count() const { return static_cast<int>(impl_->agents.size()); }

int NavCrowd::Add(Vector3 position, float yawDegrees, const NavAgentParams& params) {
    if (!valid()) return -1;
    float onMesh[3];
    if (!impl_->Nearest(position, onMesh)) return -1;
    dtCrowdAgentParams d = impl_->ToDetour(params);
    int index = impl_->crowd->addAgent(onMesh, &d);
    if (index < 0) {
        Log::Warning("NavCrowd: no free agent slot");
        return -1;
    }
    NavCrowdAgent a;
    a.index = index;
    a.params = params;
    a.yaw = yawDegrees;
    int id = impl_->nextId++;
    impl_->agents.emplace(id, a);
    return id;
}

void NavCrowd::Remove(int id) {
    NavCrowdAgent* a = impl_->Find(id);
    if (!a) return;
    impl_->crowd->removeAgent(a->index);
    impl_->agents.erase(id);
}

void NavCrowd::SetParams(int id, const NavAgentParams& params) {
    NavCrowdAgent* a = impl_->Find(id);
    if (!a) return;
    a->params = params;
    dtCrowdAgentParams d = impl_->ToDetour(params);
    impl_->crowd->updateAgentParameters(a->index, &d);
}

NavAgentParams NavCrowd::Params(int id) const {
    const NavCrowdAgent* a = impl_->Find(id);
    return a ? a->params : NavAgentParams{};
}

bool NavCrowd::SetDestination(int id, Vector3 target) {
    NavCrowdAgent* a = impl_->Find(id);
    if (!a) return false;
    float onMesh[3];
    if (!impl_->Nearest(target, onMesh)) return false;
    const Vector3 goal = V(onMesh);
    if (a->hasDestination && Vector3::Distance(goal, a->destination) < 1e-3f) return true;
    const bool moving = !a->stopped && !a->arrived && a->hasDestination;
    // Restarting a search that is under way on every small goal move would starve
    // it on a large map: let it finish, then slide its end to the goal.
    const bool wait = moving && impl_->Searching(*a, goal);
    const bool slid = !wait && moving && impl_->Retarget(*a, goal);
    a->destination = goal;
    a->hasDestination = true;
    a->arrived = false;
    a->goalMoved = wait;
    if (!wait && !slid) impl_->Request(*a);
    return true;
}

void NavCrowd::ResetPath(int id) {
    NavCrowdAgent* a = impl_->Find(id);
    if (!a) return;
    a->hasDestination = false;
    a->arrived = false;
    impl_->Request(*a);
}

void NavCrowd::SetStopped(int id, bool stopped) {
    NavCrowdAgent* a = impl_->Find(id);
    if (!a || a->stopped == stopped) return;
    a->stopped = stopped;
    impl_->Request(*a);
}

bool NavCrowd::IsStopped(int id) const {
    const NavCrowdAgent* a = impl_->Find(id);
    return a && a->stopped;
}

bool NavCrowd::Warp(int id, Vector3 position) {
    NavCrowdAgent* a = impl_->Find(id);
    if (!a) return false;
    float onMesh[3];
    if (!impl_->Nearest(position, onMesh)) return false;
    // Detour has no teleport: a fresh agent at the new spot, with the old settings.
    impl_->crowd->removeAgent(a->index);
    dtCrowdAgentParams d = impl_->ToDetour(a->params);
    a->index = impl_->crowd->addAgent(onMesh, &d);
    if (a->index < 0) {
        impl_->agents.erase(id);
        return false;
    }
    a->arrived = false;
    impl_->Request(*a);
    return true;
}

Vector3 NavCrowd::Position(int id) const {
    const NavCrowdAgent* a = impl_->Find(id);
    return a ? V(impl_->crowd->getAgent(a->index)->npos) : Vector3{};
}

Vector3 NavCrowd::Velocity(int id) const {
    const NavCrowdAgent* a = impl_->Find(id);
    return a ? V(impl_->crowd->getAgent(a->index)->vel) : Vector3{};
}

float NavCrowd::Yaw(int id) const {
    const NavCrowdAgent* a = impl_->Find(id);
    return a ? a->yaw : 0.0f;
}

void NavCrowd::SetYaw(int id, float yawDegrees) {
    if (NavCrowdAgent* a = impl_->Find(id)) a->yaw = yawDegrees;
}

bool NavCrowd::HasDestination(int id) const {
    const NavCrowdAgent* a = impl_->Find(id);
    return a && a->hasDestination;
}

bool NavCrowd::PathPending(int id) const {
    const NavCrowdAgent* a = impl_->Find(id);
    return a && a->hasDestination && !a->arrived && !a->stopped && impl_->Pending(*a);
}

bool NavCrowd::Arrived(int id) const {
    const NavCrowdAgent* a = impl_->Find(id);
    return a && a->arrived;
}

float NavCrowd::RemainingDistance(int id) const {
    const NavCrowdAgent* a = impl_->Find(id);
    if (!a || !a->hasDestination) return 0.0f;
    if (a->arrived) return Vector3::Distance(Position(id), a->destination);
    if (impl_->Pending(*a)) return kUnknownDistance;
    if (a->stopped) return Vector3::Distance(Position(id), a->destination);
    return impl_->PathLeft(*a);
}

void NavCrowd::ReplanAll() {
    impl_->ForgetNearest();  // blocked or opened gates change which polygons answer
    for (auto& [id, a] : impl_->agents) {
        if (!a.hasDestination || a.stopped) continue;
        a.arrived = false;
        a.goalMoved = false;
        impl_->Request(a);
    }
}

void NavCrowd::Update(float dt) {
    if (!valid() || dt <= 0.0f) return;
    impl_->ForgetNearest();
    impl_->AvoidOnlyWhenCrowded();
    impl_->crowd->update(dt, nullptr);
    for (auto& [id, a] : impl_->agents) {
        dtCrowdAgent* ag = impl_->Detour(a);
        if (a.goalMoved && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
            a.goalMoved = false;
            if (!impl_->Retarget(a, a.destination)) impl_->Request(a);
        }
        const float arrival = std::max(a.params.stoppingDistance, kArrivalEpsilon);
        // The path is never shorter than the straight line to its end: a goal
        // farther than the arrival distance needs no walk along the path.
        if (a.hasDestination && !a.arrived && !a.stopped && ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
            dtVdist(ag->npos, ag->corridor.getTarget()) <= arrival) {
            const float left = impl_->PathLeft(a);
            if (left <= arrival) {
                // Stop on the spot instead of braking past the stopping distance.
                a.arrived = true;
                impl_->crowd->resetMoveTarget(a.index);
                dtVset(ag->vel, 0, 0, 0);
                dtVset(ag->nvel, 0, 0, 0);
            }
        }
        const Vector3 v = V(ag->vel);
        if (v.x * v.x + v.z * v.z > 1e-4f) {
            const float heading = std::atan2(v.x, v.z) * Mathf::Rad2Deg;
            a.yaw = Mathf::NormalizeAngle(MoveTowardsAngle(a.yaw, heading, a.params.angularSpeed * dt));
        }
    }
}

}  // namespace eng
