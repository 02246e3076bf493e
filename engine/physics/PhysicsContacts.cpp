// Contact tracking after each step: trigger enter / stay / exit per (trigger,
// other entity) and collision enter per pair of entities.
#include <algorithm>

#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {
namespace {

// Solid contacts count up to this gap: a swept character rests a skin away
// from what it touches.
constexpr float kContactSlop = 0.02f;

// Gathers the contact points of one object pair as collider records. It only collects: enabled
// state, triggers and entities are sorted out in RefreshContacts, which reuses one instance for
// all pairs.
struct PairContacts : btCollisionWorld::ContactResultCallback {
    explicit PairContacts(const PhysicsWorld::Impl& w) : world(w) {}

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        // The child index picks the collider inside an object that holds several; a contact that
        // maps to no record is dropped below.
        ColliderRec* a = world.ColliderOf(w0->getCollisionObject(), i0);
        ColliderRec* b = world.ColliderOf(w1->getCollisionObject(), i1);
        if (a && b && a != b) hits.push_back({a, b, cp.getPositionWorldOnB(), cp.m_normalWorldOnB});
        return 0;
    }

    struct Hit {
        ColliderRec* a;
        ColliderRec* b;
        btVector3 point;
        btVector3 normal;  // from b towards a
    };
    const PhysicsWorld::Impl& world;
    std::vector<Hit> hits;
};

bool IsTriggerObject(const btCollisionObject* o) {
    // The user pointer is read as a ColliderRec only once the user index says it is one, so the
    // order of the two tests matters.
    return o->getUserIndex() == kObjectCollider && static_cast<const ColliderRec*>(o->getUserPointer())->isTrigger;
}

// Linear velocity only, so spin adds nothing; a collider without a rigid body counts as standing
// still.
Vector3 VelocityOf(const ColliderRec& c) {
    if (c.body && c.body->rb) return FromBt(c.body->rb->getLinearVelocity());
    return {};
}

}  // namespace

// Builds this step's trigger and touch sets from scratch, then compares them with the sets kept
// from the step before. Events are queued as trigger enters and stays, then trigger exits, then
// collision enters. The kept sets may be replaced only after their comparison, or nothing would
// look new or ended.
void PhysicsWorld::Impl::RefreshContacts() {
    std::unordered_map<TriggerKey, uint32_t, TriggerKeyHash> nowTriggers;
    std::vector<TriggerKey> nowOrder;
    struct Touch {
        ColliderRec* a;
        ColliderRec* b;
        btVector3 point, normal;
    };
    std::unordered_map<std::pair<uint64_t, uint64_t>, size_t, EntityPairHash> nowTouchIndex;
    std::vector<Touch> nowTouches;
    std::vector<std::pair<uint64_t, uint64_t>> nowTouchKeys;

    // Only pairs whose bounding boxes overlap are listed here, so the exact contact test below
    // runs on few objects.
    btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    PairContacts cb(*this);
    for (int i = 0; i < pairs.size(); ++i) {
        auto* objA = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        auto* objB = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        const bool triggerPair = IsTriggerObject(objA) || IsTriggerObject(objB);
        cb.hits.clear();
        // A trigger needs a real touch, while solids 0.015 apart still count as touching because
        // that is within the 0.02 slop.
        cb.m_closestDistanceThreshold = triggerPair ? 0.0f : kContactSlop;
        world->contactPairTest(objA, objB, cb);
        for (const PairContacts::Hit& h : cb.hits) {
            ColliderRec* a = h.a;
            ColliderRec* b = h.b;
            if (!a->enabled || !b->enabled || EntityOf(*a) == EntityOf(*b)) continue;
            if (!IsMover(*a) && !IsMover(*b)) continue;
            if (a->isTrigger || b->isTrigger) {
                // Two triggers (one of them moving) make one contact, told to both.
                const bool aIsTrigger = a->isTrigger && (!b->isTrigger || a->id < b->id);
                // With triggers 4 and 9, 4 takes the trigger role whichever side Bullet reports
                // first, so the key stays the same from step to step.
                ColliderRec* trig = aIsTrigger ? a : b;
                ColliderRec* other = aIsTrigger ? b : a;
                const TriggerKey key{trig->id, EntityOf(*other)};
                auto [it, fresh] = nowTriggers.emplace(key, other->id);
                if (fresh) {
                    nowOrder.push_back(key);
                    continue;
                }
                // One collider stands for the entity: the one that did last step, else the oldest.
                auto prev = triggerContacts.find(key);
                // Example: collider 7 stood for the entity last step. If 3 is found first and then
                // 7, wasRep puts 7 back; if 7 comes first, keptRep stops 3 from replacing it. If
                // neither 3 nor 5 was the old one, the lower id 3 wins.
                const bool wasRep = prev != triggerContacts.end() && prev->second == other->id;
                const bool keptRep = prev != triggerContacts.end() && prev->second == it->second;
                if (wasRep || (!keptRep && other->id < it->second)) it->second = other->id;
                continue;
            }
            std::pair<uint64_t, uint64_t> key{EntityOf(*a), EntityOf(*b)};
            // Sorting the two ids makes the key independent of side: (9, 4) and (4, 9) both become
            // (4, 9).
            if (key.first > key.second) std::swap(key.first, key.second);
            // The first contact found for a pair of entities supplies the colliders, point and
            // normal; later ones are ignored.
            if (nowTouchIndex.emplace(key, nowTouches.size()).second) {
                nowTouches.push_back({a, b, h.point, h.normal});
                nowTouchKeys.push_back(key);
            }
        }
    }

    for (const TriggerKey& key : nowOrder) {
        const bool known = triggerContacts.count(key) > 0;
        // Both ids come from contacts found earlier in this call, so no null check is made here,
        // unlike for the exits below, whose ids date from the last step.
        ColliderRec* trig = Find(ColliderHandle{key.trigger});
        ColliderRec* other = Find(ColliderHandle{nowTriggers[key]});
        ContactEvent e;
        e.kind = known ? ContactKind::TriggerStay : ContactKind::TriggerEnter;
        e.a = ColliderHandle{trig->id};
        e.b = ColliderHandle{other->id};
        e.userA = trig->user;
        e.userB = other->user;
        events.push_back(e);
    }
    // Walking the ordered list instead of the hash map gives exits in the order the contacts were
    // found.
    for (const TriggerKey& key : triggerOrder) {
        if (nowTriggers.count(key)) continue;
        auto it = triggerContacts.find(key);
        if (it == triggerContacts.end() || it->second == 0) continue;  // its collider went away: no exit
        ColliderRec* trig = Find(ColliderHandle{key.trigger});
        ColliderRec* other = Find(ColliderHandle{it->second});
        if (!trig || !other) continue;
        ContactEvent e;
        e.kind = ContactKind::TriggerExit;
        e.a = ColliderHandle{trig->id};
        e.b = ColliderHandle{other->id};
        e.userA = trig->user;
        e.userB = other->user;
        events.push_back(e);
    }
    triggerContacts = std::move(nowTriggers);
    triggerOrder = std::move(nowOrder);

    std::unordered_map<std::pair<uint64_t, uint64_t>, bool, EntityPairHash> touching;
    for (size_t i = 0; i < nowTouches.size(); ++i) {
        const auto& key = nowTouchKeys[i];
        touching.emplace(key, true);
        // Pairs already touching last step raise no event, so a pair must be apart for at least
        // one step before it can enter again.
        if (collisionContacts.count(key)) continue;
        const Touch& t = nowTouches[i];
        ContactEvent e;
        e.kind = ContactKind::CollisionEnter;
        e.a = ColliderHandle{t.a->id};
        e.b = ColliderHandle{t.b->id};
        e.userA = t.a->user;
        e.userB = t.b->user;
        e.point = FromBt(t.point);
        e.normal = FromBt(t.normal);
        // Velocity of a as seen from b, matching the normal, which points from b towards a.
        e.relativeVelocity = VelocityOf(*t.a) - VelocityOf(*t.b);
        events.push_back(e);
    }
    collisionContacts = std::move(touching);
}

}  // namespace eng
