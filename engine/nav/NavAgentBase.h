#pragma once
// What the two agent components share: a place in the crowd of the surface
// they stand on, the destination they keep while not yet placed, and the
// syncing of their transform with the simulation. Enabling places the agent
// where its transform is; disabling takes it out of the crowd (it stays where it
// is); a transform written by anyone else re-places it there.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/nav/NavCrowd.h"

namespace eng {

class NavMeshSurface;

class NavAgentBase : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    bool isOnNavMesh() const { return crowdId_ >= 0 && surface_; }
    bool hasDestination() const { return hasDestination_; }
    Vector3 destination() const { return destination_; }
    Vector3 velocity() const;
    bool pathPending() const;
    // Along the path; 0 without a destination, infinity while the path is planned.
    float PathRemaining() const;
    bool ArrivedAtDestination() const;

protected:
    virtual NavAgentParams CurrentParams() const = 0;
    virtual bool HoldsStill() const { return false; }
    virtual float heightOffset() const { return 0.0f; }
    virtual bool turnsTransform() const { return true; }
    // Called once per frame before the step (the follower facade takes its target here).
    virtual void BeforeStep() {}

    // Keeps the goal; it is handed to the crowd as soon as the agent stands on a mesh.
    bool RequestDestination(Vector3 target);
    void ClearDestination();
    bool PlaceAt(Vector3 position);
    NavCrowd* crowd() const;
    int crowdId() const { return crowdId_; }

private:
    friend class NavigationSystem;
    friend class NavMeshSurface;
    void TryPlace(NavMeshSurface* surface);
    void Unplace();
    void SyncIn();
    void SyncOut();

    Ref<NavMeshSurface> surface_;
    int crowdId_ = -1;
    bool hasDestination_ = false;
    bool destinationSent_ = false;
    Vector3 destination_;
    NavAgentParams sentParams_;
    uint64_t writtenStamp_ = 0;
    bool warnedOffMesh_ = false;
};

}  // namespace eng
