/*
 * Builds an AnimatorController from JSON text. Parse reads parameters, clips and states before
 * transitions, because each later part turns names into indices of the earlier ones, and playback
 * then works with indices. The Read helpers throw on bad content with a note of where it was, and
 * FromJson turns any such exception into a null result and a message, so callers never receive a
 * half-built controller. LoadFile adds file reading and puts the path in front of the message.
 */
#include "engine/anim/AnimatorController.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace eng {

namespace {

using nlohmann::json;

// Derives from std::runtime_error, so the one handler in FromJson catches it together with the
// JSON library's errors.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Marked noreturn so that readers which return a value can end with this call.
[[noreturn]] void Throw(const std::string& where, const std::string& what) { throw LoadError(where + ": " + what); }

// Whole numbers pass as well as fractions; a fourth element or a missing one is an error.
Vector3 ReadVector(const json& j, const std::string& where) {
    if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
        Throw(where, "expected [x, y, z]");
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

// The fallback is for an absent key. A value of the wrong type is an error, so a typing mistake is
// not hidden by the default.
float ReadNumber(const json& obj, const char* key, float fallback, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_number()) Throw(where, std::string("\"") + key + "\" must be a number");
    return it->get<float>();
}

bool ReadBool(const json& obj, const char* key, bool fallback, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_boolean()) Throw(where, std::string("\"") + key + "\" must be true or false");
    return it->get<bool>();
}

std::string ReadName(const json& obj, const char* key, const std::string& where) {
    auto it = obj.find(key);
    // Empty text counts as missing, so later lookups never search for an empty name.
    if (it == obj.end() || !it->is_string() || it->get<std::string>().empty())
        Throw(where, std::string("missing \"") + key + "\"");
    return it->get<std::string>();
}

const json& ArrayOrEmpty(const json& root, const char* key) {
    // Static because the function returns a reference, which has to outlive the call. When the key
    // exists, the result points into root instead.
    static const json empty = json::array();
    auto it = root.find(key);
    if (it == root.end()) return empty;
    if (!it->is_array()) Throw(key, "must be a list");
    return *it;
}

AnimProperty ReadProperty(const std::string& text, const std::string& where) {
    if (text == "localPosition") return AnimProperty::LocalPosition;
    // Both spellings mean Euler angles in this format; a quaternion would fail in ReadVector,
    // which takes three numbers.
    if (text == "localEulerAngles" || text == "localRotation") return AnimProperty::LocalEulerAngles;
    if (text == "localScale") return AnimProperty::LocalScale;
    Throw(where, "unknown property \"" + text + "\"");
}

AnimatorParameterType ReadParameterType(const std::string& text, const std::string& where) {
    if (text == "trigger") return AnimatorParameterType::Trigger;
    if (text == "bool") return AnimatorParameterType::Bool;
    if (text == "float") return AnimatorParameterType::Float;
    if (text == "int") return AnimatorParameterType::Int;
    Throw(where, "unknown parameter type \"" + text + "\"");
}

// The parameter's type decides which modes fit: on/off tests for bool and trigger, ordering for
// int and float, equality for int alone, since computed floats rarely match exactly.
ConditionMode ReadMode(const std::string& text, AnimatorParameterType type, const std::string& where) {
    using T = AnimatorParameterType;
    const bool flag = type == T::Bool || type == T::Trigger;
    if (text == "if" && flag) return ConditionMode::If;
    if (text == "ifNot" && flag) return ConditionMode::IfNot;
    if (text == "greater" && !flag) return ConditionMode::Greater;
    if (text == "less" && !flag) return ConditionMode::Less;
    if (text == "equals" && type == T::Int) return ConditionMode::Equals;
    if (text == "notEqual" && type == T::Int) return ConditionMode::NotEqual;
    Throw(where, "mode \"" + text + "\" does not fit the parameter's type");
}

// An event may give several arguments. Each is stored in its own field, and kind records the last
// one present in the order tested here: with "int" and "string" both given, both values are kept
// and kind is String.
AnimationEvent ReadEvent(const json& e, const std::string& where) {
    AnimationEvent ev;
    ev.time = ReadNumber(e, "time", 0, where);
    ev.function = ReadName(e, "function", where);
    if (e.contains("int")) {
        if (!e["int"].is_number_integer()) Throw(where, "\"int\" must be a whole number");
        ev.kind = EventArgKind::Int;
        ev.intValue = e["int"].get<int>();
    }
    if (e.contains("float")) {
        ev.kind = EventArgKind::Float;
        ev.floatValue = ReadNumber(e, "float", 0, where);
    }
    if (e.contains("string")) {
        if (!e["string"].is_string()) Throw(where, "\"string\" must be text");
        ev.kind = EventArgKind::String;
        ev.stringValue = e["string"].get<std::string>();
    }
    if (e.contains("bool")) {
        ev.kind = EventArgKind::Bool;
        ev.boolValue = ReadBool(e, "bool", false, where);
    }
    if (e.contains("object")) {
        if (!e["object"].is_string()) Throw(where, "\"object\" must be a child path");
        ev.kind = EventArgKind::Object;
        ev.objectPath = e["object"].get<std::string>();
    }
    return ev;
}

AnimationClip ReadClip(const json& c, const std::string& where) {
    AnimationClip clip;
    clip.name = ReadName(c, "name", where);
    // From here on errors name the clip, as in: clip "Open".
    const std::string at = where + " \"" + clip.name + "\"";
    clip.length = ReadNumber(c, "length", 0, at);
    clip.loop = ReadBool(c, "loop", false, at);
    if (c.contains("model")) {
        clip.model = ReadName(c, "model", at);
        // Without "animation", the clip's own name is looked for in the model.
        clip.modelAnimation = c.contains("animation") ? ReadName(c, "animation", at) : clip.name;
        // Lets BindModelClips replace the length later, when the model is loaded and its duration
        // known. A written length is left alone.
        clip.lengthFromModel = !c.contains("length");
    }
    for (const json& t : ArrayOrEmpty(c, "tracks")) {
        AnimationTrack track;
        track.path = t.value("path", "");
        track.property = ReadProperty(ReadName(t, "property", at), at);
        for (const json& k : ArrayOrEmpty(t, "keys")) {
            // A key without "value" yields JSON null here, which ReadVector rejects with the
            // clip's name in the message.
            track.keys.push_back({ReadNumber(k, "time", 0, at), ReadVector(k.value("value", json()), at + " key")});
        }
        if (track.keys.empty()) Throw(at, "a track without keys");
        clip.tracks.push_back(std::move(track));
    }
    for (const json& e : ArrayOrEmpty(c, "events")) clip.events.push_back(ReadEvent(e, at + " event"));
    // Comes last because it sorts what was read and derives a missing length: keys up to 1.5 and
    // an event at 2 give length 2.
    clip.Finish();
    return clip;
}

// Needs the states and parameters to be complete, since names are resolved to their indices here.
void ReadTransitions(const json& root, AnimatorController& ctl) {
    int n = 0;
    for (const json& t : ArrayOrEmpty(root, "transitions")) {
        // Transitions have no names, so errors give their position in the list, counted from 0.
        const std::string where = "transition " + std::to_string(n++);
        AnimatorTransition tr;
        const std::string from = ReadName(t, "from", where);
        // The word "any" is reserved and leaves tr.from at its default, so a state of that name
        // cannot be picked as a source.
        if (from != "any") {
            tr.from = ctl.FindState(from);
            if (tr.from < 0) Throw(where, "unknown state \"" + from + "\"");
        }
        const std::string to = ReadName(t, "to", where);
        tr.to = ctl.FindState(to);
        if (tr.to < 0) Throw(where, "unknown state \"" + to + "\"");
        if (t.contains("exitTime")) {
            // The flag is set by the key's presence, so an exit time of 0 still counts as one.
            tr.hasExitTime = true;
            tr.exitTime = ReadNumber(t, "exitTime", 1, where);
        }
        tr.canTransitionToSelf = ReadBool(t, "canTransitionToSelf", false, where);
        for (const json& c : ArrayOrEmpty(t, "conditions")) {
            const std::string param = ReadName(c, "parameter", where);
            AnimatorCondition cond;
            cond.parameter = ctl.FindParameter(param);
            if (cond.parameter < 0) Throw(where, "unknown parameter \"" + param + "\"");
            // The parameter is resolved first because its type decides whether the mode is
            // allowed.
            cond.mode =
                ReadMode(ReadName(c, "mode", where), ctl.parameters[static_cast<size_t>(cond.parameter)].type, where);
            cond.threshold = ReadNumber(c, "threshold", 0, where);
            tr.conditions.push_back(cond);
        }
        // Neither would fire on every update and pin the machine in the target state.
        if (tr.conditions.empty() && !tr.hasExitTime) Throw(where, "needs conditions or an exit time");
        ctl.transitions.push_back(std::move(tr));
    }
}

std::shared_ptr<AnimatorController> Parse(const json& root) {
    if (!root.is_object()) Throw("controller", "expected an object");
    auto ctl = std::make_shared<AnimatorController>();
    ctl->name = root.value("name", "");
    for (const json& p : ArrayOrEmpty(root, "parameters")) {
        AnimatorParameter param;
        param.name = ReadName(p, "name", "parameter");
        const std::string where = "parameter \"" + param.name + "\"";
        // Lookups return the first match, so a second parameter of this name could not be reached.
        if (ctl->FindParameter(param.name) >= 0) Throw(where, "defined twice");
        param.type = ReadParameterType(ReadName(p, "type", where), where);
        if (auto d = p.find("default"); d != p.end()) {
            // Defaults of all types share one float, with true stored as 1 and false as 0.
            if (d->is_boolean()) param.defaultValue = d->get<bool>() ? 1.0f : 0.0f;
            else if (d->is_number()) param.defaultValue = d->get<float>();
            else Throw(where, "\"default\" must be a number or true/false");
        }
        ctl->parameters.push_back(std::move(param));
    }
    for (const json& c : ArrayOrEmpty(root, "clips")) ctl->clips.push_back(ReadClip(c, "clip"));
    for (const json& s : ArrayOrEmpty(root, "states")) {
        AnimatorState st;
        st.name = ReadName(s, "name", "state");
        const std::string where = "state \"" + st.name + "\"";
        if (ctl->FindState(st.name) >= 0) Throw(where, "defined twice");
        if (s.contains("clip")) {
            const std::string clip = ReadName(s, "clip", where);
            // Clips are already read at this point, so the name can become an index at once.
            st.clip = ctl->FindClip(clip);
            if (st.clip < 0) Throw(where, "unknown clip \"" + clip + "\"");
        }
        st.speed = ReadNumber(s, "speed", 1, where);
        // A state that says nothing about looping follows its clip, and one without a clip does
        // not loop.
        st.loop = ReadBool(s, "loop", st.clip >= 0 && ctl->clips[static_cast<size_t>(st.clip)].loop, where);
        ctl->states.push_back(std::move(st));
    }
    if (ctl->states.empty()) Throw("states", "a controller needs at least one state");
    // Without "entry" the controller keeps its default entry state. The list was just checked not
    // to be empty.
    if (root.contains("entry")) {
        const std::string entry = ReadName(root, "entry", "entry");
        ctl->entryState = ctl->FindState(entry);
        if (ctl->entryState < 0) Throw("entry", "unknown state \"" + entry + "\"");
    }
    ReadTransitions(root, *ctl);
    return ctl;
}

}  // namespace

// This and the two searches below return a position in the list, or -1. Transitions, conditions
// and states store such positions, so reordering a list after loading would break them.
int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindClip(std::string_view clipName) const {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == clipName) return static_cast<int>(i);
    return -1;
}

// Returns the address of the element inside clips, not of a copy: Animator compares that address
// to number its tracks and uses it as a cache key. A state index out of range, or a state without
// a clip, gives null.
const AnimationClip* AnimatorController::ClipOf(int state) const {
    if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
    int c = states[static_cast<size_t>(state)].clip;
    return c >= 0 ? &clips[static_cast<size_t>(c)] : nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text, std::string* error) {
    try {
        // The true argument makes the parser throw on bad syntax, which the handler below relies
        // on. Comments in the text are accepted.
        return Parse(json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true));
    } catch (const std::exception& e) {  // json parse/type errors and our own
        if (error) *error = e.what();
        return nullptr;
    }
}

// Failure is told by the null result. The error pointer may be null, and its text is left
// untouched on success.
std::shared_ptr<AnimatorController> AnimatorController::LoadFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = path + ": cannot open";
        return nullptr;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string why;
    auto ctl = FromJson(buffer.str(), &why);
    if (!ctl && error) *error = path + ": " + why;
    return ctl;
}

}  // namespace eng
