/*
 * Keeps each node's local pose as the source and derives the world pose from it on demand. Setters
 * write local values and call MarkDirty, which flags the subtree; position(), rotation() and the
 * matrix then go through RefreshWorld, which brings the parents up to date first and caches the
 * result. World-space setters convert into the parent's space and end in the local setters.
 * Reparenting edits both parent_ and the parents' child lists, which must stay in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {
namespace {
uint64_t NextStamp() {
    // Incremented before it is returned, so the first stamp handed out is 2 and differs from a new
    // transform's stamp_ of 1.
    static uint64_t counter = 1;
    return ++counter;
}
}  // namespace

Transform::~Transform() = default;

void Transform::MarkDirty() {
    // A clean node has only clean ancestors, so a dirty node's subtree is dirty already.
    stamp_ = NextStamp();
    if (dirty_) return;
    dirty_ = true;
    for (Transform* c : children_) c->MarkDirty();
}

void Transform::RefreshWorld() const {
    if (!dirty_) return;
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        // Asking the parent refreshes it first, so by the time this node turns clean its ancestors
        // are clean too, which is what MarkDirty's early return relies on.
        world_ = parent_->localToWorldMatrix() * local;
        worldRotation_ = (parent_->rotation() * localRotation_).normalized();
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    RefreshWorld();
    return world_;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q.normalized();
    MarkDirty();
}
void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkDirty();
}

Vector3 Transform::position() const {
    const Matrix4x4& m = localToWorldMatrix();
    return {m.at(0, 3), m.at(1, 3), m.at(2, 3)};
}

Quaternion Transform::rotation() const {
    RefreshWorld();
    return worldRotation_;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    // Multiplies scales up the chain axis by axis and ignores rotations: 2 under a parent of 3
    // gives 6. Nothing is cached, so each call walks to the root.
    for (Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
    return s;
}

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

void Transform::SetRotation(Quaternion q) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::Translate(Vector3 delta, Space space) {
    SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(Vector3 euler, Space space) {
    if (space == Space::Self) SetLocalRotation(localRotation_ * Quaternion::Euler(euler));
    else SetRotation(Quaternion::Euler(euler) * rotation());
}

void Transform::LookAt(Vector3 worldPoint, Vector3 up) {
    Vector3 d = worldPoint - position();
    // Closer than 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (d.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(d, up));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* other) const {
    // The walk starts at this node, so a transform counts as its own child; SetParent needs that
    // to refuse self-parenting.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::Detach() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent refused: '" + gameObject()->name + "' cannot become a child of its own descendant");
        return;
    }
    // The world pose has to be read before Detach, while the old parent still takes part in it.
    const Vector3 wp = position();
    const Quaternion wr = rotation();
    const Vector3 ws = lossyScale();
    Detach();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    if (worldPositionStays) {
        localPosition_ = newParent ? newParent->InverseTransformPoint(wp) : wp;
        localRotation_ = (newParent ? Quaternion::Inverse(newParent->rotation()) * wr : wr).normalized();
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        // World scale 6 under a parent of 3 becomes local 2. A zero parent scale cannot be undone,
        // so the world value is kept as the local one.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    dirty_ = false;  // force the whole subtree to be marked
    MarkDirty();
    gameObject()->world().RefreshActivation(gameObject());
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // Clamped after the removal, so the index counts places among the others: with three siblings,
    // 9 becomes 2, the last place. SetAsLastSibling relies on this when it passes the full count.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    // Each round takes one name and steps down one level; "a/b" looks for "a", then "b" under it.
    // Empty parts are skipped, so "a//b" works alike and an empty path returns this node. The
    // first child with a matching name wins, without backtracking.
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject()->name == part) {
                next = c;
                break;
            }
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

}  // namespace eng
