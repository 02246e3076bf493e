/*
 * Turns JSON scene and template files into objects in a World, gathering faults as text along the
 * way. A file is parsed into a ContentDoc, then a Builder walks it recursively, creating objects,
 * filling components and expanding placed templates, while references to other objects wait in one
 * shared LoadContext. Resolve binds them once the tree exists, and FinishConstruction on the world
 * comes last. Instantiate takes all these steps, BuildScene and BuildTemplate leave the last one
 * to their caller, and ValidateAll builds everything in a scratch world without it.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/content/Content.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"

namespace fs = std::filesystem;

namespace eng {

using json = nlohmann::json;

// The parsed tree of one file with the name used for it in messages. Builders read root by
// reference, so it has to stay alive until the build is over.
struct ContentDoc {
    std::string file;
    json root;
};

namespace {

// Bounds a template that places itself, directly or through others. ctx_.depth is 0 in the
// outermost file, so 24 templates can be open inside one another and the next is refused.
constexpr int kMaxTemplateDepth = 24;

// Declared ahead of its definition because ParseFile needs it for messages.
std::string RelativeName(const std::string& path);

// Shipped content nests 18 levels; the builder recurses per object, so a file
// nested thousands deep must be refused before it is built.
constexpr size_t kMaxJsonDepth = 200;
// Counts objects across files, which the JSON limit cannot do because each file is parsed
// separately. Inline children cost two JSON levels each, a list and an object, so this limit
// matters mainly for long chains through placed templates.
constexpr int kMaxObjectDepth = 100;

// Builds the document like the library's own parser, and also keeps track of
// where it is (the names of the enclosing content objects) so that an error
// the parser finds can say which object it was in.
class TrackingSax {
public:
    // The library's parser keeps a reference to out and fills it as events arrive, so out must
    // outlive this object.
    explicit TrackingSax(json& out) : dom_(out, /*allow_exceptions=*/false) {}

    // A handler that returns false makes sax_parse stop. Scalars other than strings have nothing
    // to track, so they go straight to the library.
    bool null() { return Value() && dom_.null(); }
    bool boolean(bool v) { return Value() && dom_.boolean(v); }
    bool number_integer(json::number_integer_t v) { return Value() && dom_.number_integer(v); }
    bool number_unsigned(json::number_unsigned_t v) { return Value() && dom_.number_unsigned(v); }
    bool number_float(json::number_float_t v, const json::string_t& s) { return Value() && dom_.number_float(v, s); }
    bool string(json::string_t& v) {
        // The frame's key is still the member being read, so this catches a string directly under
        // "name". Strings inside a list are passed over because the innermost frame is then an
        // array.
        if (!frames_.empty() && frames_.back().object && frames_.back().key == "name") frames_.back().name = v;
        return Value() && dom_.string(v);
    }
    bool binary(json::binary_t& v) { return Value() && dom_.binary(v); }
    // Enter comes first, so a level over the limit never reaches the document.
    bool start_object(std::size_t n) { return Enter(true) && dom_.start_object(n); }
    bool key(json::string_t& k) {
        // A key can only arrive inside an object, so start_object has already pushed the frame
        // used here.
        frames_.back().key = k;
        return dom_.key(k);
    }
    bool end_object() {
        Leave();
        return dom_.end_object();
    }
    bool start_array(std::size_t n) { return Enter(false) && dom_.start_array(n); }
    bool end_array() {
        Leave();
        return dom_.end_array();
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
        errorAt_ = position;
        error_ = e.what();
        // The library's messages lead with their own code; the reader wants what happened.
        if (size_t at = error_.find("] "); at != std::string::npos) error_ = error_.substr(at + 2);
        // Taken now, while the frames still show which containers were open at the fault.
        errorPath_ = Path();
        return false;
    }

    const std::string& error() const { return error_; }
    const std::string& errorPath() const { return errorPath_; }
    // The byte the parser stopped at, counted from 1; 0 when it did not stop.
    size_t errorAt() const { return errorAt_; }

private:
    // One open object or list. For a list, key and name stay empty.
    struct Frame {
        bool object;
        std::string key;   // the member being read, in an object
        std::string name;  // its "name", once read
    };

    bool Value() { return true; }
    bool Enter(bool object) {
        // With 200 containers open, the next one is refused. errorAt_ stays 0, which is how
        // ParseFile tells this case from a syntax error.
        if (frames_.size() >= kMaxJsonDepth) {
            error_ = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
            errorPath_ = Path();
            return false;
        }
        frames_.push_back({object, {}, {}});
        return true;
    }
    void Leave() {
        if (!frames_.empty()) frames_.pop_back();
    }

    // "/Lamp/Bulb: position": the content objects (members of an "objects" or
    // "children" list) by name, then the member being read.
    std::string Path() const {
        std::string path;
        // A content object sits two frames below its owner, with the list between them, so the
        // walk starts at 2. In a scene file, the frames object, list, Lamp, list, Bulb match at i
        // = 2 through "objects" and at i = 4 through "children", giving "/Lamp/Bulb".
        for (size_t i = 2; i < frames_.size(); ++i) {
            const Frame& list = frames_[i - 1];
            const Frame& owner = frames_[i - 2];
            if (!frames_[i].object || list.object || !owner.object) continue;
            if (owner.key != "objects" && owner.key != "children") continue;
            // The name is known only if it came before the fault in the file; otherwise the object
            // shows as "?".
            path += "/" + (frames_[i].name.empty() ? std::string("?") : frames_[i].name);
        }
        // Keeps both ends, where the root and the faulty object are: 90 + 5 + 90 makes 185
        // characters.
        if (path.size() > 200) path = path.substr(0, 90) + "/.../" + path.substr(path.size() - 90);
        if (path.empty()) path = "/";
        // Searches from the innermost frame outwards for an object, so a fault inside the list of
        // a "position" still reports "position".
        for (auto f = frames_.rbegin(); f != frames_.rend(); ++f)
            if (f->object) {
                if (!f->key.empty()) path += ": " + f->key;
                break;
            }
        return path;
    }

    nlohmann::detail::json_sax_dom_parser<json> dom_;
    std::vector<Frame> frames_;
    std::string error_;
    std::string errorPath_;
    size_t errorAt_ = 0;
};

// Reads and parses a content file; an error names the line, the column and
// the object it was found in, and never escapes as an exception.
bool ParseFile(const std::string& path, json& out, std::string& error) {
    // Binary mode keeps newline translation from shifting bytes, so the parser's position matches
    // the text counted below.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    TrackingSax sax(out);
    nlohmann::detail::input_format_t format = nlohmann::detail::input_format_t::json;
    // Strict makes leftover text after the document an error. Comments are accepted in content
    // files.
    const bool ok = json::sax_parse(text, &sax, format, /*strict=*/true, /*ignore_comments=*/true);
    if (ok && sax.error().empty()) return true;
    // A stopped parse leaves a half-filled tree, which must not be handed on as content.
    out = json();
    // No byte position means the depth limit stopped the parse, so only the object path can be
    // given.
    if (sax.errorAt() == 0) {
        error =
            RelativeName(path) + ": " + sax.errorPath() + ": " + (sax.error().empty() ? "malformed JSON" : sax.error());
        return false;
    }
    size_t line = 1, col = 1;
    for (size_t i = 0; i < text.size() && i + 1 < sax.errorAt(); ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    error = RelativeName(path) + ":" + std::to_string(line) + ":" + std::to_string(col) + ": " + sax.errorPath() +
            ": " + (sax.error().empty() ? "malformed JSON" : sax.error());
    return false;
}

// With the root at /data/content, the file /data/content/scenes/a.json becomes
// content/scenes/a.json. If no relative path can be worked out, the path is returned as given.
std::string RelativeName(const std::string& path) {
    const std::string& root = AssetDatabase::Get().root();
    std::error_code ec;
    fs::path rel = fs::relative(path, root, ec);
    return ec ? path : (fs::path(root).filename() / rel).string();
}

// Template files are found by their stem anywhere under templates/.
std::string FindTemplateFile(const std::string& name) {
    const fs::path dir = fs::path(AssetDatabase::Get().root()) / "templates";
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return {};
    for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (ec) break;
        // The first match wins, and directory order is unspecified, so stems must be unique across
        // all subfolders. ValidateAll reports the ones that are not.
        if (it->is_regular_file() && it->path().extension() == ".json" && it->path().stem() == name)
            return it->path().string();
    }
    return {};
}

// Checks only that the file parses and holds an object. Wrong fields or components inside it come
// to light when a Builder walks the document, once for each placement.
std::shared_ptr<Asset> LoadTemplate(AssetDatabase&, const std::string& name, std::string& err) {
    // Names are looked up, never used as paths.
    if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
        err = "bad template name '" + name + "'";
        return nullptr;
    }
    std::string path = FindTemplateFile(name);
    if (path.empty()) {
        err = "unknown template '" + name + "'";
        return nullptr;
    }
    auto doc = std::make_shared<ContentDoc>();
    doc->file = RelativeName(path);
    if (!ParseFile(path, doc->root, err)) return nullptr;
    if (!doc->root.is_object()) {
        err = doc->file + ": a template file holds one object";
        return nullptr;
    }
    auto t = std::make_shared<Template>();
    t->file = doc->file;
    t->doc = doc;
    return t;
}

// Makes one tree and then binds its references. Call BuildRoot or BuildRoots first and Resolve
// after it; until then, references queued in ctx_ stay unbound. Nested templates use the same
// ctx_, so a single Resolve covers them too. The world and the error list are held by address and
// must outlive the builder.
class Builder {
public:
    Builder(World& w, std::vector<std::string>& errors) {
        ctx_.world = &w;
        ctx_.errors = &errors;
    }

    GameObject* BuildRoot(const json& obj, Transform* parent, const std::string& file) {
        ctx_.file = file;
        ctx_.scope = ctx_.NewScope();
        return Build(obj, parent);
    }

    // The roots of a scene file, sharing one id scope.
    std::vector<GameObject*> BuildRoots(const json& objects, const std::string& file) {
        ctx_.file = file;
        ctx_.scope = ctx_.NewScope();
        std::vector<GameObject*> roots;
        // An entry that Build refuses is left out and the remaining roots are still built.
        for (const json& o : objects)
            if (GameObject* g = Build(o, nullptr)) roots.push_back(g);
        return roots;
    }

    // Runs after the whole tree is built, so a reference may point to an object that comes later
    // in the file. Each failure is reported with the place stored when it was queued, because ctx_
    // has moved on since, and the remaining references are still tried.
    void Resolve() {
        for (auto& d : ctx_.deferred) {
            GameObject* target = Lookup(d);
            if (!target) {
                ctx_.errors->push_back(d.where + ": reference '" + d.ref + "' not found");
                continue;
            }
            std::string why;
            if (!d.bind(target, why))
                ctx_.errors->push_back(d.where + ": reference '" + d.ref + "' (" + target->name + ") " + why);
        }
        ctx_.deferred.clear();
        // Cleared only after the loop, since a binding may still write into an overridden list
        // kept here.
        ctx_.retired.clear();
    }

private:
    // The first character of ref is a marker and is dropped, so ref must not be empty: substr(1)
    // would throw. What remains splits at the first slash: "lamp/Bulb/Glow" looks up the id
    // "lamp", then searches below that object for "Bulb/Glow".
    GameObject* Lookup(const LoadContext::Deferred& d) {
        std::string ref = d.ref.substr(1);
        std::string head = ref, rest;
        if (size_t slash = ref.find('/'); slash != std::string::npos) {
            head = ref.substr(0, slash);
            rest = ref.substr(slash + 1);
        }
        GameObject* base = nullptr;
        // A head of "." is the object that holds the reference, and ".." is its parent.
        if (head == ".") {
            base = d.from;
        } else if (head == "..") {
            // A root has no parent, so ".." there gives null and Resolve reports the reference as
            // not found.
            base = d.from && d.from->transform()->parent() ? d.from->transform()->parent()->gameObject() : nullptr;
        } else if (d.scope) {
            // Uses the scope stored with the reference, so an id written in a template is matched
            // against that placement's own objects and not those of the placing file.
            auto it = d.scope->ids.find(head);
            base = it == d.scope->ids.end() ? nullptr : it->second;
        }
        if (!base || rest.empty()) return base;
        Transform* t = base->transform()->Find(rest);
        return t ? t->gameObject() : nullptr;
    }

    void Err(const std::string& field, const std::string& msg) { ctx_.Error(ctx_.Where(field), msg); }

    // Works depth first: the object is created, its own keys are applied, then its children are
    // built under it. A refused object returns null after the fault is recorded, and its whole
    // subtree is skipped.
    GameObject* Build(const json& obj, Transform* parent) {
        if (!obj.is_object()) {
            Err("", "expected an object");
            return nullptr;
        }
        // Skips the depth check below, which is met when BuildInstance calls back here with the
        // template's root one level further down.
        if (obj.contains("template")) return BuildInstance(obj, parent);
        if (ctx_.objectDepth >= kMaxObjectDepth) {
            Err("children", "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
            return nullptr;
        }
        std::string name = "GameObject";
        const auto n = obj.find("name");
        if (n != obj.end() && n->is_string()) name = n->get<std::string>();
        GameObject* go = ctx_.world->CreateUnconstructed(name, parent);
        const std::string savedPath = ctx_.objectPath;
        ctx_.objectPath += "/" + go->name;
        // Reported only now, so that the path in the message already includes this object under
        // its fallback name "GameObject".
        if (n != obj.end() && !n->is_string()) Err("name", "expected a string, got " + std::string(n->type_name()));
        RegisterId(obj, go);
        ApplyObject(obj, go, /*isInstanceRoot=*/false);
        // Raised only while children are built: the outermost object sees 0, the hundredth nested
        // one sees 99 and passes, and the next is refused.
        ++ctx_.objectDepth;
        if (auto it = obj.find("children"); it != obj.end()) {
            if (!it->is_array()) Err("children", "expected a list of objects");
            else
                for (const json& c : *it) Build(c, go->transform());
        }
        --ctx_.objectDepth;
        ctx_.objectPath = savedPath;
        return go;
    }

    void RegisterId(const json& obj, GameObject* go) {
        auto it = obj.find("id");
        if (it == obj.end()) return;
        if (!it->is_string() || it->get<std::string>().empty()) {
            Err("id", "expected a non-empty string");
            return;
        }
        const std::string id = it->get<std::string>();
        // emplace keeps the first entry, so after a duplicate is reported, references by that id
        // lead to the first object.
        if (!ctx_.scope->ids.emplace(id, go).second) Err("id", "id '" + id + "' is used twice in this file");
    }

    // The keys every object (or override of one) may carry.
    void ApplyObject(const json& obj, GameObject* go, bool isInstance) {
        // "children" is listed so that it passes the check below, but it is not read here; the
        // callers build children after this method returns.
        static const std::set<std::string> objectKeys = {"name",     "id",       "tag",   "layer",      "active",
                                                         "position", "rotation", "scale", "components", "children"};
        static const std::set<std::string> instanceKeys = {"template", "overrides"};
        // An unknown key is reported and the rest of the object is still applied.
        for (auto it = obj.begin(); it != obj.end(); ++it)
            if (!objectKeys.count(it.key()) && !(isInstance && instanceKeys.count(it.key())))
                Err(it.key(), "unknown object property '" + it.key() + "'");
        GameObject* savedCurrent = ctx_.current;
        ctx_.current = go;
        FieldReader root(&obj, &ctx_, "");
        if (obj.contains("name") && obj["name"].is_string()) go->name = obj["name"].get<std::string>();
        // Only keys that are present touch the object, so a placement that gives just a position
        // keeps the template's tag and layer. A value that fails to read leaves the old one in
        // place.
        if (obj.contains("tag")) {
            std::string tag;
            if (root.member("tag").String(tag)) go->SetTag(tag);
        }
        if (obj.contains("layer")) {
            int layer = 0;
            if (root.member("layer").Int(layer)) {
                // A layer of 32 is reported and the object keeps the layer it had.
                if (layer < 0 || layer > 31) Err("layer", "layers are 0 to 31");
                else go->layer = layer;
            }
        }
        if (obj.contains("active")) {
            bool a = true;
            if (root.member("active").Bool(a)) go->SetActive(a);
        }
        if (obj.contains("position")) {
            Vector3 p;
            ReadValue(root.member("position"), p);
            go->transform()->SetLocalPosition(p);
        }
        if (obj.contains("rotation")) {
            Quaternion q;
            ReadValue(root.member("rotation"), q);
            go->transform()->SetLocalRotation(q);
        }
        if (obj.contains("scale")) {
            // Starts at 1, the neutral scale, so that a part ReadValue does not write cannot
            // flatten the object.
            Vector3 s{1, 1, 1};
            ReadValue(root.member("scale"), s);
            go->transform()->SetLocalScale(s);
        }
        if (auto it = obj.find("components"); it != obj.end()) {
            if (!it->is_array()) Err("components", "expected a list of components");
            else
                for (const json& c : *it) ApplyComponent(c, go, isInstance);
        }
        ctx_.current = savedCurrent;
    }

    // Picks the target in order: a component already on the object when mayModify is set, the
    // object's own transform, then a newly created one. For a plain object the first step is
    // skipped, so two entries of one type add two components; in a placement or override, an entry
    // changes what the template put there, or adds it if absent.
    void ApplyComponent(const json& c, GameObject* go, bool mayModify) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            Err("components", "each component needs a \"type\"");
            return;
        }
        const std::string type = c["type"].get<std::string>();
        const TypeInfo* t = Registry::Get().Find(type);
        if (!t || !t->isComponent) {
            Err("components", "unknown component type '" + type + "'");
            return;
        }
        Component* comp = nullptr;
        if (mayModify && t->findOn) comp = t->findOn(go);  // an override changes the existing one
        // An object already owns its transform, so the fields go there and no second one is
        // created.
        if (!comp && type == "Transform") comp = go->transform();
        if (!comp) {
            // Checked only when something must be created: an override may still name an abstract
            // type if findOn turned up a component for it.
            if (!t->factory) {
                Err("components", "'" + type + "' cannot be placed on its own (abstract)");
                return;
            }
            comp = Registry::Get().Create(*t, go);
        }
        const std::string savedComp = ctx_.component;
        ctx_.component = type;
        FieldReader r(&c, &ctx_, "");
        // nlohmann::json keeps keys sorted, so fields are applied alphabetically and not in file
        // order: "delay" is read before "scene" however the file lists them. A field's reader must
        // not depend on the order in the file.
        for (auto it = c.begin(); it != c.end(); ++it) {
            const std::string& key = it.key();
            if (key == "type") continue;
            // Handled apart from the registered fields because it goes through SetEnabled on the
            // component.
            if (key == "enabled") {
                bool e = true;
                if (r.member("enabled").Bool(e)) comp->SetEnabled(e);
                continue;
            }
            const TypeInfo::Field* f = t->FindField(key);
            if (!f) {
                Err(key, type + " has no field '" + key + "'");
                continue;
            }
            f->read(static_cast<void*>(comp), r.member(key.c_str()));
        }
        ctx_.component = savedComp;
    }

    // Builds the template's tree under the template's own file and scope, then returns to the
    // placing file and lays its values on top, so the placement wins. The order is own keys and
    // components, extra children, then overrides.
    GameObject* BuildInstance(const json& obj, Transform* parent) {
        std::string name;
        if (!obj["template"].is_string() || (name = obj["template"].get<std::string>()).empty()) {
            Err("template", "expected a template name");
            return nullptr;
        }
        if (ctx_.depth >= kMaxTemplateDepth) {
            Err("template", "templates nest too deep (a template that places itself?)");
            return nullptr;
        }
        std::string err;
        // t keeps the document alive for the whole build, which reads doc->root by reference.
        auto t = AssetDatabase::Get().Load<Template>(name, &err);
        if (!t) {
            Err("template", err);
            return nullptr;
        }
        // The template's own objects live in their own id scope and file.
        const LoadContext saved = SaveWhere();
        ctx_.file = t->doc->file;
        // Each placement gets a fresh scope, so placing one template twice does not make its ids
        // clash.
        ctx_.scope = ctx_.NewScope();
        ++ctx_.depth;
        ++ctx_.objectDepth;
        GameObject* go = Build(t->doc->root, parent);
        // RestoreWhere does not cover the two counters, so they are lowered by hand.
        --ctx_.objectDepth;
        --ctx_.depth;
        RestoreWhere(saved);
        if (!go) return nullptr;
        // The placement's values and overrides belong to the placing file.
        const std::string savedPath = ctx_.objectPath;
        const auto placedName = obj.find("name");
        const bool named = placedName != obj.end() && placedName->is_string();
        // go still carries the template's name here, and ApplyObject renames it only below, so the
        // placed name is taken straight from the JSON to make messages match the placing file.
        ctx_.objectPath += "/" + (named ? placedName->get<std::string>() : go->name);
        if (placedName != obj.end() && !placedName->is_string())
            Err("name", "expected a string, got " + std::string(placedName->type_name()));
        // The scope is the placing file's again, so this id is visible there. An id in the
        // template's own root stays in the template's scope.
        RegisterId(obj, go);
        ApplyObject(obj, go, /*isInstance=*/true);
        ++ctx_.objectDepth;
        if (auto it = obj.find("children"); it != obj.end() && it->is_array())
            for (const json& c : *it) Build(c, go->transform());
        --ctx_.objectDepth;
        // Applied last, so a path can also reach a child that this placement has just added.
        if (auto it = obj.find("overrides"); it != obj.end()) ApplyOverrides(*it, go);
        ctx_.objectPath = savedPath;
        return go;
    }

    // Each key is a child path from the placed root, and an empty key is the root itself. A path
    // that finds nothing is reported and the others still apply.
    void ApplyOverrides(const json& overrides, GameObject* root) {
        if (!overrides.is_object()) {
            Err("overrides", "expected an object of child paths");
            return;
        }
        for (auto it = overrides.begin(); it != overrides.end(); ++it) {
            Transform* t = it.key().empty() ? root->transform() : root->transform()->Find(it.key());
            if (!t) {
                Err("overrides", "no child '" + it.key() + "' in the template");
                continue;
            }
            const std::string savedPath = ctx_.objectPath;
            ctx_.objectPath += "/" + it.key();
            if (!it->is_object()) Err("overrides", "expected an object");
            else {
                ApplyObject(*it, t->gameObject(), /*isInstance=*/true);
                // These are added under the child the path found, beside the children it already
                // has.
                if (auto ch = it->find("children"); ch != it->end() && ch->is_array())
                    for (const json& c : *ch) Build(c, t);
            }
            ctx_.objectPath = savedPath;
        }
    }

    // Copies only the fields that say where the builder is. The deferred list and the scopes must
    // not be rolled back, since references queued inside the template still have to reach Resolve;
    // the scopes are also held by unique_ptr, so the context cannot be copied whole.
    LoadContext SaveWhere() const {
        LoadContext s;
        s.file = ctx_.file;
        s.objectPath = ctx_.objectPath;
        s.component = ctx_.component;
        s.scope = ctx_.scope;
        return s;
    }
    void RestoreWhere(const LoadContext& s) {
        ctx_.file = s.file;
        ctx_.objectPath = s.objectPath;
        ctx_.component = s.component;
        ctx_.scope = s.scope;
    }

    LoadContext ctx_;
};

std::vector<std::string> JsonFilesUnder(const fs::path& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (ec) break;
        if (it->is_regular_file() && it->path().extension() == ".json") out.push_back(it->path().string());
    }
    // Directory order is unspecified; sorting makes names and reported faults come out in the same
    // order on each run. A missing folder gives an empty list.
    std::sort(out.begin(), out.end());
    return out;
}

void LogErrors(const std::vector<std::string>& errors) {
    for (const auto& e : errors) Log::Error(e);
}

}  // namespace

// Returns false only for a bad name, an unreadable file or a wrong outer shape, and roots is then
// left as it was. Faults inside objects land in errors while the result is still true, so check
// both. The roots come back unconstructed, for the caller to finish or destroy.
bool ContentLoader::BuildScene(World& world, const std::string& name, std::vector<GameObject*>& roots,
                               std::vector<std::string>& errors) {
    // Unlike a template name, this one becomes part of a path, so a name such as "../menu" is
    // refused first.
    if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
        errors.push_back("bad scene name '" + name + "'");
        return false;
    }
    const fs::path path = fs::path(AssetDatabase::Get().root()) / "scenes" / (name + ".json");
    json doc;
    std::string err;
    if (!ParseFile(path.string(), doc, err)) {
        errors.push_back(err);
        return false;
    }
    const std::string file = RelativeName(path.string());
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        errors.push_back(file + ": a scene file holds {\"objects\": [...]}");
        return false;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "objects" && it.key() != "name")
            errors.push_back(file + ": unknown scene property '" + it.key() + "'");
    Builder b(world, errors);
    roots = b.BuildRoots(doc["objects"], file);
    // Comes after all the roots, since one root may refer to another by id.
    b.Resolve();
    return true;
}

// Returns null when the template's root is refused. Otherwise the object is bound but not yet
// alive: the caller may still place it before calling FinishConstruction.
GameObject* ContentLoader::BuildTemplate(World& world, const Template& t, Transform* parent,
                                         std::vector<std::string>& errors) {
    Builder b(world, errors);
    GameObject* go = b.BuildRoot(t.doc->root, parent, t.doc->file);
    b.Resolve();
    return go;
}

namespace {
// Builds the copy, places it when asked (before any handler runs, so creation
// code sees the final pose), then brings it to life.
GameObject* InstantiateAt(const std::shared_ptr<Template>& t, Transform* parent, const Vector3* position,
                          const Quaternion* rotation) {
    World* w = World::Current();
    if (!t || !w) {
        Log::Error("Instantiate: no template");
        return nullptr;
    }
    std::vector<std::string> errors;
    GameObject* go = ContentLoader::BuildTemplate(*w, *t, parent, errors);
    // Faults are logged but do not stop the copy; only a missing root does.
    LogErrors(errors);
    if (!go) return nullptr;
    // A null pointer means no pose was asked for and the one from the template file stays, which a
    // zero position could not express.
    if (position) go->transform()->SetPosition(*position);
    if (rotation) go->transform()->SetRotation(*rotation);
    w->FinishConstruction(go);
    return go;
}
}  // namespace

GameObject* Instantiate(const std::shared_ptr<Template>& t, Transform* parent) {
    return InstantiateAt(t, parent, nullptr, nullptr);
}

GameObject* Instantiate(const std::shared_ptr<Template>& t, Vector3 position, Quaternion rotation, Transform* parent) {
    return InstantiateAt(t, parent, &position, &rotation);
}

std::vector<std::string> ContentLoader::SceneNames() {
    std::vector<std::string> out;
    for (const auto& f : JsonFilesUnder(fs::path(AssetDatabase::Get().root()) / "scenes"))
        out.push_back(fs::path(f).stem().string());
    return out;
}

// Files with the same stem in different folders give the name twice, and ValidateAll counts on
// that to find duplicates.
std::vector<std::string> ContentLoader::TemplateNames() {
    std::vector<std::string> out;
    for (const auto& f : JsonFilesUnder(fs::path(AssetDatabase::Get().root()) / "templates"))
        out.push_back(fs::path(f).stem().string());
    return out;
}

// Builds each template on its own and then each scene, and returns the distinct faults; an empty
// list means none were found.
std::vector<std::string> ContentLoader::ValidateAll() {
    // A wrong path must not pass as content with nothing in it.
    const fs::path root(AssetDatabase::Get().root());
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return {"no content folder at " + root.string()};
    if (SceneNames().empty()) return {"no scenes in " + (root / "scenes").string() + ": not a content folder"};
    std::vector<std::string> errors;
    World* previous = World::Current();
    {
        World scratch;  // objects are built and checked, never brought to life
        std::set<std::string> seen;
        for (const auto& name : TemplateNames()) {
            // A name leads to a single file, so loading it again would not check the second one.
            if (!seen.insert(name).second) {
                errors.push_back("templates: two templates are named '" + name + "'");
                continue;
            }
            std::string err;
            auto t = AssetDatabase::Get().Load<Template>(name, &err);
            if (!t) {
                errors.push_back(err);
                continue;
            }
            GameObject* go = BuildTemplate(scratch, *t, nullptr, errors);
            if (go) scratch.DestroyImmediate(go);
        }
        for (const auto& name : SceneNames()) {
            std::vector<GameObject*> roots;
            // The result can be ignored because a failure has already been added to errors and
            // leaves roots empty.
            BuildScene(scratch, name, roots, errors);
            for (GameObject* r : roots) scratch.DestroyImmediate(r);
        }
    }
    // Instantiate builds into World::Current, so the earlier world is made current again once the
    // scratch one is gone.
    if (previous) previous->MakeCurrent();
    // A template placed in several files reports its own faults once.
    std::vector<std::string> unique;
    std::set<std::string> seen;
    for (auto& e : errors)
        if (seen.insert(e).second) unique.push_back(e);
    return unique;
}

// Ties LoadTemplate to the Template type, which BuildInstance and ValidateAll request from
// AssetDatabase by name.
void RegisterTemplate(Registry& r) { r.AssetLoader<Template>("template", LoadTemplate); }

}  // namespace eng
