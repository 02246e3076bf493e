/*
 * Writes small JSON templates and scenes into a throw-away content folder, loads them through the
 * asset database and checks either the objects they make or the error text they give. The tests
 * that instantiate a template share one order: register the types, open the folder, write the
 * files, make a world current, clear the log, then instantiate. A line logged between the clear
 * and the check fails them, so a loader that complains yet builds the right objects does not pass.
 * The error tests call ContentLoader::ValidateAll instead and look for fragments in what it
 * returns.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"

using namespace eng;

namespace {

// The values have gaps, so storing a name's place in the list would show: Door is second in the
// list but must read back as 2, not 1.
enum class Kind { Key = 0, Door = 2, Lift = 5 };

// A list element that holds a list of references itself, so replacing the outer list also frees
// the storage its inner references live in.
struct Entry {
    std::string label;
    int count = 0;
    std::vector<Ref<Transform>> marks;
};

// Has a field for each shape of value these tests read from JSON: plain values, an enum,
// references, lists, a template and a bound call. Content reaches a field only by the name it is
// registered under below.
class Probe : public Component {
public:
    int number = 0;
    float speed = 1.5f;
    bool flag = false;
    std::string text;
    Vector3 point;
    Color tint;
    Kind kind = Kind::Key;
    // The field's type decides what a reference gives: the same "@lid" becomes the object itself
    // in other and that object's Probe in peer.
    Ref<GameObject> other;
    Ref<Transform> anchor;
    Ref<Probe> peer;
    std::vector<Entry> entries;
    std::vector<Ref<Transform>> points;
    std::shared_ptr<Template> spawn;
    Binding onClick;
    // What the creation handler saw: references are resolved before it runs.
    bool sawPeerAtAwake = false;
    // Sums the arguments rather than keeping the last one, so a binding that fired twice would
    // show as 6 instead of 3.
    int clicked = 0;
    void Awake() override { sawPeerAtAwake = static_cast<bool>(peer); }
    void Click(int n) { clicked += n; }
};

// Registered on first use: several tests share the one registry.
void RegisterContentTestTypes() {
    Registry& r = Registry::Get();
    if (!r.FirstTime("ContentTestTypes")) return;
    // These strings are what content files must spell, and each number repeats the enum's own
    // value, so a change to Kind has to be made here too.
    r.Enum<Kind>("Kind", {{"Key", 0}, {"Door", 2}, {"Lift", 5}});
    r.Record<Entry>("Entry").Field("label", &Entry::label).Field("count", &Entry::count).Field("marks", &Entry::marks);
    r.Component<Probe>("Probe")
        .Field("number", &Probe::number)
        .Field("speed", &Probe::speed)
        .Field("flag", &Probe::flag)
        .Field("text", &Probe::text)
        .Field("point", &Probe::point)
        .Field("tint", &Probe::tint)
        .Field("kind", &Probe::kind)
        .Field("other", &Probe::other)
        .Field("anchor", &Probe::anchor)
        .Field("peer", &Probe::peer)
        .Field("entries", &Probe::entries)
        .Field("points", &Probe::points)
        .Field("spawn", &Probe::spawn)
        .Field("onClick", &Probe::onClick)
        .Method("Click", &Probe::Click);
}

// Takes the bare name: "Crate" stands for templates/Crate.json under the current asset root. The
// ContentDir must be open and the file written before the call, or the lookup misses it.
std::shared_ptr<Template> Tpl(const std::string& name) {
    RegisterContentTestTypes();
    return AssetDatabase::Get().Load<Template>(name);
}

}  // namespace

// Sets every registered Probe field from one template. The references point at children, which
// stand after the component in the JSON, so they can only be resolved once the whole tree exists,
// yet still before Awake.
TEST(Content, TemplateFieldsAndReferencesAreSetBeforeHandlersRun) {
    RegisterContentTestTypes();
    ContentDir dir("fields");
    dir.Write("templates/Crate.json", R"({
        // comments are allowed
        "name": "Crate", "tag": "Items", "layer": 3,
        "components": [{"type": "Probe", "number": 7, "speed": 2, "flag": true, "text": "hi",
                        "point": [1, 2, 3], "tint": "#ff000080", "kind": "Door",
                        "other": "@lid", "anchor": "@./Lid/Hinge", "peer": "@lid",
                        "entries": [{"label": "a", "count": 2}, {"label": "b"}],
                        "points": ["@lid", "@."], "spawn": "Lid",
                        "onClick": {"target": "@lid", "component": "Probe", "method": "Click", "arg": 3}}],
        "children": [{"name": "Lid", "id": "lid", "position": [0, 1, 0],
                      "components": [{"type": "Probe", "enabled": false}],
                      "children": [{"name": "Hinge"}]}]
    })");
    // A template is found by its file name, not by the name inside it: "spawn": "Lid" needs this
    // file although its object is called LidCopy.
    dir.Write("templates/Lid.json", R"({"name": "LidCopy"})");
    World w;
    w.MakeCurrent();
    // Drops lines left by earlier tests, so that whatever is logged below comes from this
    // instantiation.
    Log::Clear();
    GameObject* crate = Instantiate(Tpl("Crate"), {5, 0, 0}, Quaternion::identity());
    ASSERT_NE(crate, nullptr);
    for (const auto& l : Log::Lines()) ADD_FAILURE() << l.text;
    Probe* p = crate->GetComponent<Probe>();
    GameObject* lid = crate->transform()->Find("Lid")->gameObject();
    EXPECT_EQ(crate->tag(), "Items");
    EXPECT_EQ(crate->layer, 3);
    EXPECT_EQ(p->number, 7);
    // The JSON holds the whole number 2, which a float field must accept.
    EXPECT_FLOAT_EQ(p->speed, 2.0f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->text, "hi");
    EXPECT_EQ(p->point, (Vector3{1, 2, 3}));
    // The last two digits of "#ff000080" are alpha: 0x80 is 128, and 128 / 255 is about 0.502,
    // hence the tolerance.
    EXPECT_NEAR(p->tint.a, 0.5f, 0.01f);
    EXPECT_EQ(p->kind, Kind::Door);
    EXPECT_EQ(p->other.get(), lid);
    // "@./Lid/Hinge" is a path that starts at the object holding the component, so it needs no id
    // on Hinge.
    EXPECT_EQ(p->anchor.get(), lid->transform()->Find("Hinge"));
    EXPECT_EQ(p->peer.get(), lid->GetComponent<Probe>());
    // "enabled" is accepted on a component although Probe registers no such field.
    EXPECT_FALSE(lid->GetComponent<Probe>()->enabled());
    ASSERT_EQ(p->entries.size(), 2u);
    EXPECT_EQ(p->entries[0].count, 2);
    EXPECT_EQ(p->entries[1].label, "b");
    ASSERT_EQ(p->points.size(), 2u);
    // "@." means the object that holds the component, here read as its Transform.
    EXPECT_EQ(p->points[1].get(), crate->transform());
    ASSERT_TRUE(p->spawn);
    // Awake copied whether peer was set at that moment; checking peer itself here could not tell
    // early from late resolution.
    EXPECT_TRUE(p->sawPeerAtAwake);
    // The lid's own x is 0, so the 5 comes from the position passed to Instantiate for its parent.
    EXPECT_NEAR(lid->transform()->position().x, 5.0f, 1e-5f);
    // Calls Click(3) on the lid's Probe, taking clicked from 0 to 3. That component is disabled,
    // which does not stop a bound call.
    EXPECT_TRUE(p->onClick.Invoke());
    EXPECT_EQ(lid->GetComponent<Probe>()->clicked, 3);
}

// Places one template twice in the same parent, so the id "leaf" exists twice. Each copy's "@leaf"
// must find the leaf of its own copy, while ids given in Room are seen from the placed components.
TEST(Content, PlacedTemplatesTakeOverridesAndKeepTheirOwnIds) {
    RegisterContentTestTypes();
    ContentDir dir("overrides");
    dir.Write("templates/Door.json", R"({"name": "Door", "id": "self",
        "components": [{"type": "Probe", "number": 1, "other": "@leaf"}],
        "children": [{"name": "Leaf", "id": "leaf", "components": [{"type": "Probe", "number": 10}]}]})");
    // DoorB is changed at two depths: its "components" entry alters the Probe on the door itself,
    // and "overrides" reaches a child by its name. Its "@a" names an id of Room that Door.json
    // knows nothing about.
    dir.Write("templates/Room.json", R"({"name": "Room", "children": [
        {"template": "Door", "name": "DoorA", "id": "a", "position": [1, 0, 0]},
        {"template": "Door", "name": "DoorB", "id": "b", "active": false,
         "components": [{"type": "Probe", "number": 2, "peer": "@a"}],
         "overrides": {"Leaf": {"tag": "Items", "components": [{"type": "Probe", "number": 20}]}}}]})");
    World w;
    w.MakeCurrent();
    Log::Clear();
    GameObject* room = Instantiate(Tpl("Room"));
    for (const auto& l : Log::Lines()) ADD_FAILURE() << l.text;
    GameObject* a = room->transform()->Find("DoorA")->gameObject();
    GameObject* b = room->transform()->Find("DoorB")->gameObject();
    // DoorA overrides no component values, so it keeps the template's 1; DoorB's 2 must not leak
    // into the shared template.
    EXPECT_EQ(a->GetComponent<Probe>()->number, 1);
    EXPECT_EQ(a->GetComponent<Probe>()->other.get(), a->transform()->Find("Leaf")->gameObject());
    // DoorB's override leaves other out, so the template's reference still applies beside the
    // changed number.
    EXPECT_EQ(b->GetComponent<Probe>()->other.get(), b->transform()->Find("Leaf")->gameObject());
    EXPECT_EQ(b->GetComponent<Probe>()->number, 2);
    EXPECT_EQ(b->GetComponents<Probe>().size(), 1u);  // changed, not added
    EXPECT_EQ(b->GetComponent<Probe>()->peer.get(), a->GetComponent<Probe>());
    // Find reaches an inactive child too, otherwise the lookup of DoorB above would have given
    // null.
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(b->transform()->Find("Leaf")->gameObject()->tag(), "Items");
    EXPECT_EQ(b->transform()->Find("Leaf")->gameObject()->GetComponent<Probe>()->number, 20);
}

// A placed template that replaces its template's list of references with a
// longer one: the template's pending references must not be written into the
// freed list (this crashed the loader).
TEST(Content, AnOverriddenReferenceListHoldsOnlyTheOverride) {
    RegisterContentTestTypes();
    ContentDir dir("override-list");
    // One reference in the template against three in the instance: the list has to grow, which can
    // move its storage while "@hint" is still waiting to be resolved.
    dir.Write("templates/Panel.json", R"({"name": "Panel",
        "components": [{"type": "Probe", "points": ["@hint"]}],
        "children": [{"name": "Hint", "id": "hint"}]})");
    dir.Write("templates/Wall.json", R"({"name": "Wall", "children": [
        {"name": "P", "id": "p"}, {"name": "Q", "id": "q"}, {"name": "R", "id": "r"},
        {"template": "Panel", "name": "Panel", "components": [{"type": "Probe", "points": ["@p", "@q", "@r"]}]}]})");
    World w;
    w.MakeCurrent();
    Log::Clear();
    GameObject* wall = Instantiate(Tpl("Wall"));
    for (const auto& l : Log::Lines()) ADD_FAILURE() << l.text;
    const Probe* probe = wall->transform()->Find("Panel")->gameObject()->GetComponent<Probe>();
    // The override replaces the list and does not append to it, which would give 4.
    ASSERT_EQ(probe->points.size(), 3u);
    EXPECT_EQ(probe->points[0]->gameObject()->name, "P");
    EXPECT_EQ(probe->points[2]->gameObject()->name, "R");
}

// The same for a list of records that hold references of their own: the
// template's entries, references pending, give way to the instance's fewer
// entries (this wrote into freed memory).
TEST(Content, AnOverriddenListOfRecordsWithReferencesHoldsOnlyTheOverride) {
    RegisterContentTestTypes();
    ContentDir dir("override-records");
    // Four marks wait here in three entries (2 + 1 + 1); the instance leaves one entry with one
    // mark, so most of their places no longer exist when references are resolved.
    dir.Write("templates/Route.json", R"({"name": "Route",
        "components": [{"type": "Probe", "entries": [{"marks": ["@a", "@b"]}, {"marks": ["@a"]}, {"marks": ["@b"]}]}],
        "children": [{"name": "A", "id": "a"}, {"name": "B", "id": "b"}]})");
    dir.Write("templates/Yard.json", R"({"name": "Yard", "children": [
        {"name": "P", "id": "p"},
        {"template": "Route", "name": "Route", "components": [{"type": "Probe", "entries": [{"marks": ["@p"]}]}]}]})");
    World w;
    w.MakeCurrent();
    Log::Clear();
    GameObject* yard = Instantiate(Tpl("Yard"));
    for (const auto& l : Log::Lines()) ADD_FAILURE() << l.text;
    const Probe* probe = yard->transform()->Find("Route")->gameObject()->GetComponent<Probe>();
    // Checks both levels: neither the template's other entries nor its extra marks may remain.
    ASSERT_EQ(probe->entries.size(), 1u);
    ASSERT_EQ(probe->entries[0].marks.size(), 1u);
    EXPECT_EQ(probe->entries[0].marks[0]->gameObject()->name, "P");
}

// Runs each broken template through validation and expects a message that says where the mistake
// is, down to the field or list index.
TEST(Content, BadContentIsReportedWithFileObjectAndField) {
    RegisterContentTestTypes();
    ContentDir dir("errors");
    // A folder with no scenes is an error of its own, so an empty but valid scene keeps that
    // message out of the results.
    dir.Write("scenes/Empty.json", R"({"objects": []})");
    struct Case {
        const char* json;
        // A fragment to be found anywhere in the joined errors, so a case may report more than
        // this one.
        const char* expected;
    };
    // Two cases break something other than a field: the text after the closing brace is a syntax
    // error, reported with its line number, and the template that places itself must stop at the
    // nesting limit instead of recursing without end.
    const Case cases[] = {
        {R"({"name": "T", "components": [{"type": "Nope"}]})",
         "templates/T.json: /T: components: unknown component type 'Nope'"},
        {R"({"name": "T", "components": [{"type": "Probe", "nuber": 1}]})",
         "templates/T.json: /T: Probe.nuber: Probe has no field 'nuber'"},
        {R"({"name": "T", "components": [{"type": "Probe", "number": "one"}]})",
         "/T: Probe.number: expected a whole number, got a string"},
        {R"({"name": "T", "children": [{"name": "K", "components": [{"type": "Probe", "other": "@ghost"}]}]})",
         "/T/K: Probe.other: reference '@ghost' not found"},
        {R"({"name": "T", "components": [{"type": "Probe", "peer": "@."}]}, "x")", "templates/T.json:1:"},
        {R"({"name": "T", "components": [{"type": "Probe", "kind": "Window"}]})", "'Window' is not a value of Kind"},
        {R"({"name": "T", "components": [{"type": "Probe", "entries": [{"label": 3}]}]})",
         "Probe.entries[0].label: expected a string"},
        {R"({"name": "T", "components": [{"type": "Probe", "spawn": "Missing"}]})",
         "Probe.spawn: unknown template 'Missing'"},
        {R"({"name": "T", "colour": 1})", "/T: colour: unknown object property 'colour'"},
        {R"({"name": "T", "components": [{"type": "Probe", "onClick": {"target": "@.", "component": "Probe", "method": "Jump"}}]})",
         "Probe has no bindable operation 'Jump'"},
        {R"({"template": "T"})", "templates nest too deep"},
    };
    for (const auto& c : cases) {
        dir.Write("templates/T.json", c.json);
        // All cases share one file name, so a template cached in one round could otherwise hide
        // the text written for the next.
        AssetDatabase::Get().ClearCache();
        auto errors = ContentLoader::ValidateAll();
        std::string all;
        for (const auto& e : errors) all += e + "\n";
        EXPECT_NE(all.find(c.expected), std::string::npos) << "content: " << c.json << "\nerrors:\n" << all;
    }
}

// Tells two setup mistakes apart: a content folder whose scenes folder is empty, and a root that
// does not exist. Each must give exactly one error, so an empty result cannot be mistaken for
// valid content.
TEST(Content, AFolderWithoutScenesIsNotValidContent) {
    ContentDir dir("no-scenes");
    dir.Write("templates/A.json", R"({"name": "A"})");
    auto errors = ContentLoader::ValidateAll();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no scenes in"), std::string::npos) << errors[0];

    // ContentDir puts the old root back in its destructor, so the root can be moved again here.
    AssetDatabase::Get().SetRoot((dir.root / "missing").string());
    errors = ContentLoader::ValidateAll();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no content folder at"), std::string::npos) << errors[0];
}

// The counterpart to the error cases: a self reference and a reference by id to a placed template
// must not raise false alarms.
TEST(Content, ValidContentValidatesClean) {
    RegisterContentTestTypes();
    ContentDir dir("clean");
    dir.Write("templates/A.json", R"({"name": "A", "components": [{"type": "Probe", "peer": "@."}]})");
    dir.Write(
        "scenes/S.json",
        R"({"objects": [{"template": "A", "id": "a"}, {"name": "B", "components": [{"type": "Probe", "other": "@a"}]}]})");
    EXPECT_TRUE(ContentLoader::ValidateAll().empty());
}

// Files that once ended the game with an uncaught exception or a stack overflow,
// in the game and in --validate alike: each is now an error naming the file and
// the object, and the other files still load.
TEST(Content, HostileFilesAreReportedNotFatal) {
    ContentDir dir("hostile");
    const std::filesystem::path cases = GAME_SOURCE_DIR "/tests/data/bad-inputs/content-cases";
    for (const auto& e : std::filesystem::directory_iterator(cases))
        std::filesystem::copy_file(e.path(), dir.root / "scenes" / e.path().filename());
    dir.Write("templates/Wall.json", R"({"name": "Wall"})");
    // The deep scene opens 100000 nested objects and closes every one again. The text is therefore
    // well formed, and what gets reported is the depth limit rather than a syntax error.
    const int n = 100000;
    std::string deep = R"({"objects": [)";
    for (int i = 0; i < n; ++i) deep += R"({"name":"a","children":[)";
    deep += R"({"name":"b"})";
    for (int i = 0; i < n; ++i) deep += "]}";
    deep += "]}";
    dir.Write("scenes/Deep.json", deep);

    // Each fragment is searched for on its own, so the order of the errors does not matter; that
    // all are found shows one bad file does not end the validation of the others.
    const std::vector<std::string> expected = {
        "scenes/name-is-array.scene.json: /GameObject: name: expected a string, got array",
        "scenes/instance-name-is-number.scene.json: /Wall: name: expected a string, got number",
        "scenes/number-overflow.scene.json:1:",
        ": /x: position: number overflow parsing '1e309'",
        "scenes/fuzz-number-overflow.scene.json:1:",
        "scenes/fuzz-name-is-array.scene.json:",
        "scenes/Deep.json: /a/a/a/a/a/a",
        "nested deeper than 200 levels",
    };
    AssetDatabase::Get().ClearCache();
    const auto errors = ContentLoader::ValidateAll();
    std::string all;
    for (const auto& e : errors) all += e + "\n";
    for (const std::string& fragment : expected)
        EXPECT_NE(all.find(fragment), std::string::npos) << fragment << "\n" << all;

    World w;
    w.MakeCurrent();
    std::vector<GameObject*> roots;
    std::vector<std::string> sceneErrors;
    // The two failures differ in weight: too deep a scene is refused, while a name of the wrong
    // type is reported but the scene still builds, with its one root object.
    EXPECT_FALSE(ContentLoader::BuildScene(w, "Deep", roots, sceneErrors));
    EXPECT_TRUE(ContentLoader::BuildScene(w, "name-is-array.scene", roots, sceneErrors));
    EXPECT_EQ(roots.size(), 1u);
}
