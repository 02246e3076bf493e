/*
 * Connects an AnimatorPlayback, which holds the state machine, to live objects. Each Advance
 * updates the playback, writes the sampled tracks to transforms and the model time to renderers,
 * then delivers the events that were passed. Targets are looked up on first use and cached per
 * controller; Playback() drops those caches when the public controller differs from bound_, so
 * code needing the current state must go through it first. The loader at the end resolves model
 * animations before a controller reaches an animator.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace eng {

AnimatorPlayback& Animator::Playback() {
    // A controller assigned or swapped at run time starts from its entry state.
    if (bound_ != controller) {
        bound_ = controller;
        playback_ = AnimatorPlayback(bound_);
        // The caches are keyed by track number and clip address, which mean nothing in another
        // controller.
        targets_.clear();
        resolved_.clear();
        modelTargets_.clear();
    }
    return playback_;
}

// These calls go through Playback(), so one made right after a controller swap already acts on the
// new controller.
void Animator::SetTrigger(const std::string& name) { Playback().SetTrigger(name); }
void Animator::ResetTrigger(const std::string& name) { Playback().ResetTrigger(name); }
void Animator::SetBool(const std::string& name, bool value) { Playback().SetBool(name, value); }
void Animator::SetFloat(const std::string& name, float value) { Playback().SetFloat(name, value); }
void Animator::SetInteger(const std::string& name, int value) { Playback().SetInteger(name, value); }
bool Animator::GetBool(const std::string& name) { return Playback().GetBool(name); }
float Animator::GetFloat(const std::string& name) { return Playback().GetFloat(name); }
int Animator::GetInteger(const std::string& name) { return Playback().GetInteger(name); }

void Animator::Play(const std::string& stateName) {
    // Without a controller the call is ignored quietly; the warning is for a wrong state name.
    if (!Playback().Play(stateName) && controller)
        Log::Warning("Animator on \"" + gameObject()->name + "\" has no state \"" + stateName + "\"");
}

const std::string& Animator::currentStateName() { return Playback().currentStateName(); }
float Animator::stateTime() { return Playback().stateTime(); }

void Animator::OnEnable() {
    Playback().Reset();
    world().System<AnimatorSystem>().Add(this);
}

void Animator::OnDisable() {
    // FindSystem, unlike System, does not create the system, so disabling an animator cannot bring
    // one into being.
    if (auto* sys = world().FindSystem<AnimatorSystem>()) sys->Remove(this);
}

void Animator::Advance(float dt) {
    AnimatorPlayback& p = Playback();
    if (!p.valid()) return;
    // Held for the whole step: an event may swap the controller under us.
    const std::shared_ptr<const AnimatorController> keep = bound_;
    std::vector<const AnimationEvent*> fired;
    p.Update(dt * speed, fired);
    // The pose is written before the events go out, so the operations they call see the object as
    // it stands at the end of this step.
    ApplyPose();
    // An operation may destroy this animator, so the loop tests this reference before it reads a
    // member.
    const Ref<Animator> self(this);
    for (const AnimationEvent* e : fired) {
        // An event that disables or removes the animator ends the events of this step.
        if (!self || !isActiveAndEnabled() || bound_ != keep) break;
        Dispatch(*e);
    }
}

Transform* Animator::TrackTarget(size_t track, const std::string& path) {
    if (track >= targets_.size()) {
        targets_.resize(track + 1);
        resolved_.resize(track + 1, false);
    }
    if (!resolved_[track]) {
        // Marked before the search, so a missing child is looked up and warned about once, not on
        // each step.
        resolved_[track] = true;
        Transform* t = path.empty() ? transform() : transform()->Find(path);
        if (!t) Log::Warning("Animator on \"" + gameObject()->name + "\": no child \"" + path + "\" to animate");
        targets_[track] = Ref<Transform>(t);
    }
    return targets_[track].get();
}

void Animator::ApplyPose() {
    size_t index = 0;
    // Tracks are numbered across the controller's clips so each keeps its own target.
    const AnimationClip* clip = bound_ ? bound_->ClipOf(playback_.currentState()) : nullptr;
    if (!clip) return;
    if (!clip->model.empty()) ApplyModelPose(*clip);
    // Adds up the tracks of the clips before this one. With clips of 3, 2 and 4 tracks, numbering
    // starts at 0, 3 and 5.
    for (const AnimationClip& c : bound_->clips) {
        if (&c == clip) break;
        index += c.tracks.size();
    }
    playback_.SamplePose([&](const AnimationTrack& track, Vector3 v) {
        // The index advances even when no target is found, so the later tracks keep their numbers.
        // It relies on SamplePose reporting the tracks in clip order.
        Transform* t = TrackTarget(index++, track.path);
        if (!t) return;
        switch (track.property) {
            case AnimProperty::LocalPosition: t->SetLocalPosition(v); break;
            case AnimProperty::LocalEulerAngles: t->SetLocalEulerAngles(v); break;
            case AnimProperty::LocalScale: t->SetLocalScale(v); break;
        }
    });
}

void Animator::ApplyModelPose(const AnimationClip& clip) {
    // Stays negative until BindModelClips has found the animation.
    if (clip.modelAnimationIndex < 0) return;
    // Every model drawn below the animator that has an animation of the clip's
    // name follows it, so one controller serves creatures that share a
    // skeleton (the green and the purple jester). Found once per clip; objects
    // made later under the animator are not looked for again.
    auto [it, fresh] = modelTargets_.try_emplace(&clip);
    std::vector<ModelTarget>& targets = it->second;
    if (fresh) {
        for (MeshRenderer* r : gameObject()->GetComponentsInChildren<MeshRenderer>(true)) {
            // The stored index is valid just for the clip's own model; another model may list the
            // same animation elsewhere and is searched by name.
            const int own =
                r->mesh == clip.model ? clip.modelAnimationIndex : AnimationOf(r->mesh, clip.modelAnimation);
            if (own >= 0) targets.push_back({Ref<MeshRenderer>(r), own});
        }
        // Reached on the first lookup alone, so it warns once per clip until the controller
        // changes.
        if (targets.empty())
            Log::Warning("Animator on \"" + gameObject()->name + "\": nothing below it draws a model with \"" +
                         clip.modelAnimation + "\"");
    }
    const float time = playback_.clipTime();
    for (const ModelTarget& t : targets)
        if (MeshRenderer* renderer = t.renderer.get()) {
            renderer->animation = t.animation;
            renderer->animationTime = time;
        }
}

int Animator::AnimationOf(const std::string& mesh, const std::string& animation) {
    gl::PrimitiveType primitive;
    // Built-in primitive names are not model assets, so they are turned away before a load is
    // tried.
    if (mesh.empty() || gl::PrimitiveFromName(mesh, primitive)) return -1;
    std::string error;
    auto model = AssetDatabase::Get().Load<Mesh>(mesh, &error);
    // A model that fails to load counts as one without the animation, and its error text is
    // dropped.
    return model ? model->FindAnimation(animation) : -1;
}

void Animator::Dispatch(const AnimationEvent& e) {
    // Every component of the object that has the operation gets the call, as a
    // broadcast to the object would deliver it.
    std::vector<Ref<Component>> receivers;
    // Copied as references first, because a called operation may add or remove components while
    // the loop runs.
    for (const auto& c : gameObject()->components()) receivers.emplace_back(c.get());
    bool delivered = false;
    for (const Ref<Component>& rc : receivers) {
        Component* c = rc.get();
        if (!c) continue;
        const TypeInfo* type = Registry::Get().TypeOf(c);
        const TypeInfo::Method* m = type ? type->FindMethod(e.function) : nullptr;
        if (!m) continue;
        BindArg arg;
        // The kind comes from the operation, not from the event. The plain values are all filled
        // in, so whichever one it reads is the event's.
        arg.kind = m->arg;
        arg.i = e.intValue;
        arg.f = e.floatValue;
        arg.b = e.boolValue;
        arg.s = e.stringValue;
        if (m->arg == BindArg::Kind::Object) {
            Transform* t = e.objectPath.empty() || e.objectPath == "." ? transform() : transform()->Find(e.objectPath);
            // A path that finds no child passes a null object, and the operation is still called.
            arg.obj = Ref<GameObject>(t ? t->gameObject() : nullptr);
        }
        m->call(c, arg);
        delivered = true;
    }
    // The insert succeeds just the first time, so each function name is reported once per
    // animator.
    if (!delivered && warned_.insert(e.function).second)
        Log::Warning("Animation event \"" + e.function + "\" on \"" + gameObject()->name + "\" has no receiver");
}

namespace {
// Model clips find their animation in the model when the controller loads, so
// a misspelt clip or a model without it is a content error, not a still creature.
bool BindModelClips(AssetDatabase& db, AnimatorController& ctl, std::string& err) {
    // Fails on the first clip that cannot be bound, which makes LoadController reject the whole
    // controller.
    for (AnimationClip& clip : ctl.clips) {
        if (clip.model.empty()) continue;
        std::string why;
        auto mesh = db.Load<Mesh>(clip.model, &why);
        if (!mesh) {
            err = "clip \"" + clip.name + "\": " + why;
            return false;
        }
        clip.modelAnimationIndex = mesh->FindAnimation(clip.modelAnimation);
        if (clip.modelAnimationIndex < 0) {
            std::string names;
            // Lists what the model does have, so a misspelt name can be corrected from the
            // message.
            for (const ModelAnimation& a : mesh->animations) names += (names.empty() ? "" : ", ") + a.name;
            err = "clip \"" + clip.name + "\": model \"" + clip.model + "\" has no animation \"" + clip.modelAnimation +
                  "\" (it has: " + (names.empty() ? "none" : names) + ")";
            return false;
        }
        if (clip.lengthFromModel) {
            // Finish has already sorted the events, so the last one is the latest. A 1.2 second
            // animation with an event at 1.5 gets length 1.5 and still reaches that event.
            const float last = clip.events.empty() ? 0.0f : clip.events.back().time;
            clip.length = std::max(mesh->animations[size_t(clip.modelAnimationIndex)].duration, last);
        }
    }
    return true;
}

std::shared_ptr<Asset> LoadController(AssetDatabase& db, const std::string& name, std::string& err) {
    // A name, never a path.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos) {
        err = "bad animator controller name '" + name + "'";
        return nullptr;
    }
    const std::string file = db.root() + "/animators/" + name + ".json";
    auto ctl = AnimatorController::LoadFile(file, &err);
    if (!ctl) return nullptr;
    ctl->name = name;
    if (!BindModelClips(db, *ctl, err)) {
        // LoadFile puts the path into its own errors; those from BindModelClips lack it.
        err = file + ": " + err;
        return nullptr;
    }
    return ctl;
}
}  // namespace

void RegisterAnimator(Registry& r) {
    r.AssetLoader<AnimatorController>("animator controller", LoadController);
    // Content refers to these strings, so renaming one breaks the data that uses it. The methods
    // are also found by Dispatch, so an event can call them on the animator of its own object.
    r.Component<Animator>("Animator")
        .Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("Play", &Animator::Play);
}

}  // namespace eng
