/*
 * Checks the data that rendering works from: per-renderer material copies, material and glTF
 * parsing, templates loaded from a content folder, which lights and filters are live, and the
 * shipped creature and prop models. Tests that load by name go through one shared AssetDatabase,
 * whose root and cache are state common to them all; the shipped-model tests switch the root and
 * put it back at the end. Model tests load a mesh, pose it or place its triangles, and then
 * measure the resulting matrices and vertices. Parsing tests look at the error text as well as the
 * result, because the message has to name the bad field or file.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <tuple>

#include "GltfFixture.h"
#include "RenderContentDir.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenFilter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/PixelImage.h"

namespace eng {
namespace {

std::shared_ptr<Material> MakeMaterial(const std::string& name, Color c) {
    auto m = std::make_shared<Material>();
    m->name = name;
    m->color = c;
    return m;
}

TEST(MaterialInstances, TintingOneRendererNeverTintsAnother) {
    World w;
    w.MakeCurrent();
    auto shared = MakeMaterial("Key", Color::white());
    auto indicator = MakeMaterial("Indicator", Color::white());
    auto* a = w.CreateGameObject("A")->AddComponent<MeshRenderer>();
    auto* b = w.CreateGameObject("B")->AddComponent<MeshRenderer>();
    a->SetMaterials({shared, indicator});
    b->SetMaterials({shared, indicator});

    // material() and materials() swap a shared asset for the renderer's own copy before returning
    // it, so both writes land on a's copies. materials() does this for the whole list, slot 1
    // included.
    a->material()->color = Color::red();
    a->materials()[1]->SetColor("_EmissionColor", Color::green());

    EXPECT_EQ(a->material()->color, Color::red());
    EXPECT_EQ(a->material(1)->emissionColor(), Color::green());
    // b is read through sharedMaterial() because calling material() would itself make a copy and
    // the pointers would no longer match.
    EXPECT_EQ(b->sharedMaterial().get(), shared.get());
    EXPECT_EQ(shared->color, Color::white());
    EXPECT_EQ(indicator->emissionColor(), Color::black());
    // The copy is made once: later accesses change the same copy.
    EXPECT_EQ(a->material().get(), a->material().get());
    EXPECT_TRUE(a->ownsMaterial(0));
    EXPECT_FALSE(b->ownsMaterial(0));
    EXPECT_EQ(a->material()->name, "Key (Instance)");
}

TEST(MaterialInstances, AssigningMaterialsKeepsOwnCopiesAndCopiesForeignOnes) {
    World w;
    w.MakeCurrent();
    auto shared = MakeMaterial("Door", Color::white());
    auto* a = w.CreateGameObject("A")->AddComponent<MeshRenderer>();
    auto* b = w.CreateGameObject("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // Read-modify-write of the list (the usual way to swap one slot's texture).
    auto list = a->materials();
    list[0]->mainTextureOffset = {0.5f, 0};
    // The list holds a's own copies, and SetMaterials has to recognise them. If it took them for
    // shared assets, ownership would be lost and the next change would copy once more.
    a->SetMaterials(list);
    EXPECT_TRUE(a->ownsMaterial(0));
    EXPECT_EQ(a->material()->mainTextureOffset, (Vector2{0.5f, 0}));

    // Handing a's copy to b shares it until b changes it.
    b->SetMaterial(a->material());
    EXPECT_FALSE(b->ownsMaterial(0));
    // b does not own this material yet, so its first material() call copies a's copy, and the blue
    // goes only there.
    b->material()->color = Color::blue();
    EXPECT_NE(a->material()->color, Color::blue());

    // Going back to the shared asset means a fresh copy on the next change.
    a->SetSharedMaterial(shared);
    // SetSharedMaterial must drop the ownership of the slot. If the slot still counted as owned,
    // this write would go straight into the shared asset.
    a->material()->color = Color::green();
    EXPECT_EQ(shared->color, Color::white());

    auto* empty = w.CreateGameObject("C")->AddComponent<MeshRenderer>();
    // With no slots there is nothing to copy, so the result is null or an empty list and no
    // material is made up.
    EXPECT_EQ(empty->material(), nullptr);
    EXPECT_TRUE(empty->materials().empty());
}

TEST(MaterialProperties, NamedPropertiesAndCopiesAreIndependent) {
    Material m;
    m.name = "Lamp";
    // The name "_Color" is another way to reach the color field, so the two cannot drift apart.
    m.SetColor("_Color", Color::red());
    EXPECT_EQ(m.color, Color::red());
    // Reading an unset colour gives black but does not create the property, as the next check
    // shows.
    EXPECT_EQ(m.GetColor("_EmissionColor"), Color::black());
    EXPECT_FALSE(m.HasProperty("_EmissionColor"));
    m.SetColor("_EmissionColor", Color::yellow());
    m.SetFloat("_Glossiness", 0.25f);
    m.EnableKeyword("_EMISSION");
    EXPECT_TRUE(m.HasProperty("_EmissionColor"));
    // "_MainTex" counts as present although no texture has been assigned.
    EXPECT_TRUE(m.HasProperty("_MainTex"));

    // The clone needs its own colours, floats and keywords. The changes below touch all three on
    // the copy, and the original must keep its values.
    auto copy = m.Clone();
    copy->SetColor("_EmissionColor", Color::blue());
    copy->DisableKeyword("_EMISSION");
    copy->SetFloat("_Glossiness", 1);
    EXPECT_EQ(m.emissionColor(), Color::yellow());
    EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(copy->emissionColor(), Color::blue());
}

TEST(MaterialFiles, ParseAcceptsTheFormatAndNamesBadFields) {
    Material m;
    std::string error;
    ASSERT_TRUE(ParseMaterial(R"({
        // comments allowed
        "color": "#ff000080", "mainTextureOffset": [0.25, 0.5], "mainTextureScale": [2, 2],
        "colors": {"_EmissionColor": [0, 1, 0]}, "floats": {"_Metallic": 0.5}, "keywords": ["_EMISSION"]})",
                              m, error))
        << error;
    EXPECT_NEAR(m.color.r, 1, 1e-3f);
    // 0x80 is 128 of 255, about 0.502, so the tolerance has to be wider than for red.
    EXPECT_NEAR(m.color.a, 0.5f, 0.01f);
    EXPECT_EQ(m.mainTextureOffset, (Vector2{0.25f, 0.5f}));
    EXPECT_EQ(m.mainTextureScale, (Vector2{2, 2}));
    EXPECT_EQ(m.emissionColor(), Color::green());
    EXPECT_FLOAT_EQ(m.GetFloat("_Metallic"), 0.5f);
    EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));

    // Each text is paired with a word its error must contain. The cases cover a wrong number of
    // components, a hex colour with five digits, an unknown key, wrong value types and broken
    // JSON. A misspelt key is refused, not ignored, and where the JSON itself is broken the
    // message says "malformed" instead of naming a field.
    struct Bad {
        const char* text;
        const char* mentions;
    } bad[] = {
        {R"({"color": [1, 2]})", "color"},
        {R"({"color": "#12345"})", "color"},
        {R"({"colour": [1, 1, 1]})", "colour"},
        {R"({"colors": {"_EmissionColor": "green"}})", "_EmissionColor"},
        {R"({"floats": {"_Metallic": "x"}})", "_Metallic"},
        {R"({"mainTextureOffset": [1]})", "mainTextureOffset"},
        {R"([1, 2])", "malformed"},
        {R"({"color": )", "malformed"},
    };
    for (const auto& b : bad) {
        Material x;
        // Cleared so that the message of the previous case cannot satisfy this one.
        error.clear();
        EXPECT_FALSE(ParseMaterial(b.text, x, error)) << b.text;
        EXPECT_NE(error.find(b.mentions), std::string::npos) << b.text << " -> " << error;
    }
}

TEST(RenderContent, ComponentsAndAssetsLoadFromContent) {
    RenderContentDir dir("content");
    // The asset type decides the folder and extension: a texture named "Rust" is looked up as
    // textures/Rust.png. The uneven size of 32 by 16 would show swapped dimensions.
    ASSERT_TRUE(gl::WritePng(dir.Path("textures/Rust.png"), gl::MakeSolidImage(32, 16, 200, 80, 20, 255)));
    dir.Write("materials/RustyMetal.json", R"({"color": [1, 0.5, 0.5], "mainTexture": "Rust",
                                               "colors": {"_EmissionColor": [0.1, 0, 0]}})");
    dir.Write("materials/Glass.json", R"({"color": [1, 1, 1, 0.3], "mainTexture": "NotPaintedYet"})");
    auto arrow = std::make_shared<Sprite>();
    arrow->name = "Arrow";
    arrow->size = {64, 32};
    // Registered directly under its type and name, so the template's "Arrow" resolves without a
    // file. This has to happen before the template is instantiated.
    AssetDatabase::Get().Put(typeid(Sprite), "Arrow", arrow);
    // The settings on the root refer to "@sun", the id of a child that appears later in the text,
    // so the reference can only be resolved once that child exists.
    dir.Write("templates/Room.json", R"({"name": "Room", "components": [
            {"type": "RenderSettings", "ambientLight": [0.1, 0.1, 0.2], "fog": true, "fogColor": [0, 0, 0],
             "fogDensity": 0.08, "sun": "@sun"}],
        "children": [
            {"name": "Sun", "id": "sun", "rotation": [50, 0, 0],
             "components": [{"type": "Light", "lightType": "Directional", "color": [1, 0.9, 0.8], "intensity": 0.1}]},
            {"name": "Crate", "components": [
                {"type": "MeshRenderer", "mesh": "Cube", "materials": ["RustyMetal", "Glass"]},
                {"type": "HighlightEffect", "innerGlow": 0.5}]},
            {"name": "Sign", "components": [
                {"type": "SpriteRenderer", "sprite": "Arrow", "drawMode": "Sliced", "size": [2, 0.5]}]},
            {"name": "DroneCam", "components": [{"type": "ScreenFilter", "enabled": false}]}]})");
    World w;
    w.MakeCurrent();
    // Emptied so that the loop below sees only messages logged while the room is loaded and built.
    Log::Clear();
    GameObject* room = Instantiate(AssetDatabase::Get().Load<Template>("Room"));
    ASSERT_NE(room, nullptr);
    // Errors fail the test but warnings do not, because the unpainted glass texture is expected to
    // log one.
    for (const auto& l : Log::Lines())
        if (l.level >= LogLevel::Error) ADD_FAILURE() << l.text;

    auto* settings = room->GetComponent<RenderSettings>();
    ASSERT_NE(settings, nullptr);
    EXPECT_FLOAT_EQ(settings->fogDensity, 0.08f);
    // A colour written with three numbers gets an alpha of 1.
    EXPECT_EQ(settings->ambientLight, (Color{0.1f, 0.1f, 0.2f, 1}));
    auto* sun = room->transform()->Find("Sun")->gameObject()->GetComponent<Light>();
    EXPECT_EQ(settings->sun.get(), sun);
    EXPECT_EQ(sun->type, LightType::Directional);
    EXPECT_FLOAT_EQ(sun->intensity, 0.1f);

    GameObject* crate = room->transform()->Find("Crate")->gameObject();
    auto* mr = crate->GetComponent<MeshRenderer>();
    ASSERT_EQ(mr->sharedMaterials.size(), 2u);
    const Material& metal = *mr->sharedMaterials[0];
    EXPECT_EQ(metal.name, "RustyMetal");
    ASSERT_TRUE(metal.mainTexture);
    EXPECT_EQ(metal.mainTexture->width, 32);
    EXPECT_EQ(metal.mainTexture->height, 16);
    EXPECT_FALSE(metal.mainTexture->missing);
    EXPECT_NEAR(metal.emissionColor().r, 0.1f, 1e-4f);
    // Art that has not arrived yet loads as a marked placeholder with a warning.
    EXPECT_TRUE(mr->sharedMaterials[1]->mainTexture->missing);
    EXPECT_TRUE(Log::Contains("NotPaintedYet"));
    EXPECT_FLOAT_EQ(crate->GetComponent<HighlightEffect>()->innerGlow, 0.5f);

    auto* sign = room->transform()->Find("Sign")->gameObject()->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sign->sprite, arrow);
    EXPECT_EQ(sign->drawMode, SpriteDrawMode::Sliced);
    // Sliced mode takes the size set on the component; the Simple mode tried next ignores it and
    // uses the sprite's own size.
    EXPECT_EQ(sign->worldSize(), (Vector2{2, 0.5f}));
    sign->drawMode = SpriteDrawMode::Simple;
    // 64 by 32 pixels become 0.64 by 0.32 units, which is 100 pixels to the unit.
    EXPECT_EQ(sign->worldSize(), (Vector2{0.64f, 0.32f}));

    EXPECT_FALSE(room->transform()->Find("DroneCam")->gameObject()->GetComponent<ScreenFilter>()->enabled());
    // The only filter in this world was loaded disabled, so it does not count.
    EXPECT_FALSE(ScreenFilter::AnyActive(w));
}

TEST(RenderContent, BadNamesAndMissingMaterialsFail) {
    RenderContentDir dir("bad");
    std::string error;
    EXPECT_EQ(AssetDatabase::Get().Load<Material>("Nowhere", &error), nullptr);
    EXPECT_NE(error.find("Nowhere"), std::string::npos);
    // Names that climb out of the asset folder with ".." must give null, for materials and
    // textures alike.
    EXPECT_EQ(AssetDatabase::Get().Load<Material>("../secrets", &error), nullptr);
    EXPECT_EQ(AssetDatabase::Get().Load<Texture>("../../etc/passwd", &error), nullptr);
    // Colours are numbers or hex text; a colour word is a parse error, and the message must carry
    // the file's name.
    dir.Write("materials/Broken.json", R"({"color": "red"})");
    EXPECT_EQ(AssetDatabase::Get().Load<Material>("Broken", &error), nullptr);
    EXPECT_NE(error.find("Broken.json"), std::string::npos);
}

TEST(MeshAssets, GltfLoadsIntoThisWorldsAxes) {
    RenderContentDir dir("gltf");
    // With true the square arrives as two submeshes of one triangle each; with false, as used
    // further down, it is one submesh with six indices.
    dir.Write("models/Sign.gltf", gltf_fixture::SquareDocument("", true));
    std::string error;
    auto mesh = AssetDatabase::Get().Load<Mesh>("Sign", &error);
    ASSERT_TRUE(mesh) << error;
    ASSERT_EQ(mesh->submeshes.size(), 2u);
    for (const auto& sub : mesh->submeshes) {
        ASSERT_EQ(sub.indices.size(), 3u);
        for (const auto& v : sub.vertices)
            EXPECT_EQ(v.normal, Vector3::back());  // faced +Z there, faces the camera here
        // Front faces keep the engine's winding after the mirror.
        const auto& a = sub.vertices[sub.indices[0]];
        const auto& b = sub.vertices[sub.indices[1]];
        const auto& c = sub.vertices[sub.indices[2]];
        // Mirroring z turns every triangle's winding around, so the loader has to reorder the
        // indices too. With z flipped alone, this dot product would be negative.
        EXPECT_GT(Vector3::Dot(Vector3::Cross(b.position - a.position, c.position - a.position), a.normal), 0);
    }
    // Texture v runs up here: the corner glTF maps to v = 1 (its bottom) gets v = 0.
    EXPECT_EQ(mesh->submeshes[0].vertices[0].position, (Vector3{-1, -1, 0}));
    EXPECT_EQ(mesh->submeshes[0].vertices[0].uv, (Vector2{0, 0}));

    // An external buffer next to the file works; one outside the folder is refused.
    const auto buf = gltf_fixture::SquareBuffer();
    dir.Write("models/sign.bin", std::string(buf.begin(), buf.end()));
    dir.Write("models/Board.gltf", gltf_fixture::SquareDocument("sign.bin", false));
    auto board = AssetDatabase::Get().Load<Mesh>("Board", &error);
    ASSERT_TRUE(board) << error;
    EXPECT_EQ(board->submeshes.at(0).indices.size(), 6u);

    // The last text is given an explicit length of 12 because it contains zero bytes, at which a
    // plain literal would be cut off. It is a bare binary glTF header that announces 16 bytes but
    // holds only 12.
    struct Bad {
        std::string text;
        const char* mentions;
    } bad[] = {
        // A uri climbing out of the folder finds nothing, even where the file exists.
        {gltf_fixture::SquareDocument("../models/sign.bin", false), "not found"},
        {gltf_fixture::SquareDocument("absent.bin", false), "absent.bin"},
        {R"({"asset": {"version": "2.0"}, "meshes": []})", "no mesh"},
        {"{", "not a readable glTF file"},
        {std::string("glTF\x02\0\0\0\x10\0\0\0", 12), "not a readable glTF file"},
    };
    for (const auto& b : bad) {
        Mesh m;
        error.clear();
        // The second argument is the folder in which external buffers are looked up.
        EXPECT_FALSE(ParseGltfMesh(b.text, dir.root.string() + "/models", m, error)) << b.mentions;
        EXPECT_NE(error.find(b.mentions), std::string::npos) << error;
    }
    // Indices past the vertices are caught, not read out of bounds.
    std::string doc = gltf_fixture::SquareDocument("", false);
    // Lowers each count of 4 to 3, so only vertices 0 to 2 remain while the indices still refer to
    // vertex 3. The loop ends because the replacement no longer matches, and 10 is the length of
    // the text being replaced.
    for (size_t at; (at = doc.find(R"("count": 4)")) != std::string::npos;) doc.replace(at, 10, R"("count": 3)");
    Mesh m;
    EXPECT_FALSE(ParseGltfMesh(doc, "", m, error));
    EXPECT_NE(error.find("index out of range"), std::string::npos) << error;
}

// A collider made from a model must stand where the model is drawn: every
// node between the root and a mesh moves, turns or scales its triangles, and a
// mesh two nodes place is there twice.
TEST(MeshAssets, RestTrianglesFollowTheNodesThatPlaceEachMesh) {
    std::string doc = gltf_fixture::SquareDocument("", false);
    // Removes the closing brace so that nodes and scenes can be appended; this relies on the brace
    // being the document's very last character.
    doc.pop_back();
    // A parent scales by 2 and lifts by 2 on y. Below it, one child shifts the square and the
    // other turns it a quarter about z, so the same mesh is placed twice.
    doc += R"(, "nodes": [{"children": [1, 2], "translation": [0, 2, 0], "scale": [2, 2, 2]},
                          {"mesh": 0, "translation": [1, 0, 3]},
                          {"mesh": 0, "rotation": [0, 0, 0.7071068, 0.7071068]}],
              "scenes": [{"nodes": [0]}], "scene": 0})";
    Mesh mesh;
    std::string error;
    ASSERT_TRUE(ParseGltfMesh(doc, "", mesh, error)) << error;
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices{7};  // appended to, not replaced
    mesh.RestTriangles(vertices, indices);
    // Two copies of four corners make 8 vertices, and the index already present plus two times six
    // makes 13.
    ASSERT_EQ(vertices.size(), 8u);
    ASSERT_EQ(indices.size(), 13u);
    EXPECT_EQ(indices[7], 4u) << "the second copy's indices point at its own vertices";
    // Vertex 0 starts as (-1, -1, 0). The child moves it to (0, -1, 3), the parent scales it to
    // (0, -2, 6) and lifts it to (0, 0, 6), and the change of axes gives (0, 0, -6). Applying the
    // parent before the child would give a different point. Vertices 4 to 7 belong to the turned
    // copy.
    const struct {
        size_t vertex;
        Vector3 at;
    } cases[] = {
        // Shifted by the child, then scaled and lifted by the parent; glTF's +z is this world's -z.
        {0, {0, 0, -6}},
        {2, {4, 4, -6}},
        // The quarter turn about z takes the corner (1, 1) to (-1, 1).
        {6, {-2, 4, 0}},
        {4, {2, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(vertices[c.vertex].x, c.at.x, 1e-4f) << c.vertex;
        EXPECT_NEAR(vertices[c.vertex].y, c.at.y, 1e-4f) << c.vertex;
        EXPECT_NEAR(vertices[c.vertex].z, c.at.z, 1e-4f) << c.vertex;
    }
}

// Files that once read out of bounds, hit undefined conversions or threw.
// Each is also mended past its first fault (the missing byteLength), so the
// hostile value itself reaches the reader.
TEST(MeshAssets, HostileFilesAreErrorsThatNameTheFile) {
    // Each row names a file, a word its error must contain, a piece of its text with the
    // replacement, and the word expected after that. The stride in the first row is 2^63, one more
    // than a signed 64-bit integer can hold.
    const struct {
        const char* file;
        const char* mentions;
        const char* find;
        const char* mended;
        const char* mendedMentions;
    } cases[] = {
        {"stride-wraparound", "byteLength", R"("byteStride":9223372036854775808)",
         R"("byteLength":48,"byteStride":9223372036854775808)", "byteStride"},
        {"count-float-huge", "byteLength", R"("byteStride":0)", R"("byteLength":48,"byteStride":0)", "count"},
        {"uri-is-number", "byteLength", R"({"uri":5})", R"({"uri":5,"byteLength":4})", "uri"},
    };
    RenderContentDir dir("hostile-meshes");
    std::filesystem::create_directories(dir.root / "models");
    for (const auto& c : cases) {
        std::ifstream in(std::string(GAME_SOURCE_DIR "/tests/data/bad-inputs/gltf/") + c.file + ".gltf");
        // The extra parentheses around the first argument keep this from being read as a function
        // declaration.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that could not be opened also reads as empty text, so this catches a wrong path
        // as well.
        ASSERT_FALSE(text.empty()) << c.file;
        std::string mended = text;
        // Without a match, find returns npos and the replace below would throw.
        ASSERT_NE(mended.find(c.find), std::string::npos) << c.file;
        mended.replace(mended.find(c.find), std::strlen(c.find), c.mended);
        // Loads the text as stored and then as mended, each under its own name, so a message can
        // be tied to the version that caused it.
        for (const auto& [name, body, mentions] :
             {std::tuple{std::string(c.file), text, c.mentions},
              std::tuple{std::string(c.file) + "-mended", mended, c.mendedMentions}}) {
            dir.Write("models/" + name + ".gltf", body);
            std::string error;
            // Drops cached assets so that the load has to read the file just written.
            AssetDatabase::Get().ClearCache();
            EXPECT_FALSE(AssetDatabase::Get().Load<Mesh>(name, &error)) << name;
            const size_t named = error.find(name + ".gltf: ");
            ASSERT_NE(named, std::string::npos) << error;
            // The search starts behind the file name and the 7 characters of ".gltf: ". Names such
            // as "uri-is-number" and "count-float-huge" contain the expected word themselves, so
            // searching the whole message would pass on the name alone.
            EXPECT_NE(error.find(mentions, named + name.size() + 7), std::string::npos) << error;
        }
    }
}

TEST(RenderLiveSet, OnlyActiveEnabledComponentsTakePart) {
    World w;
    w.MakeCurrent();
    GameObject* camera = w.CreateGameObject("Camera");
    auto* filter = camera->AddComponent<ScreenFilter>();
    EXPECT_TRUE(ScreenFilter::AnyActive(w));
    filter->SetEnabled(false);
    EXPECT_FALSE(ScreenFilter::AnyActive(w));
    // Enabled again before the object is deactivated, so that each of the two switches is tested
    // alone.
    filter->SetEnabled(true);
    camera->SetActive(false);
    EXPECT_FALSE(ScreenFilter::AnyActive(w));
    camera->SetActive(true);
    EXPECT_TRUE(ScreenFilter::AnyActive(w));

    // The main light: the settings' sun when live, else the first live directional light.
    GameObject* lamp = w.CreateGameObject("Lamp");
    // Created first on purpose: a search that ignored the type would return this point light.
    lamp->AddComponent<Light>()->type = LightType::Point;
    GameObject* moon = w.CreateGameObject("Moon");
    // The type is left alone here and on the sun, so the test relies on a new Light being
    // directional.
    auto* moonLight = moon->AddComponent<Light>();
    GameObject* sunObj = w.CreateGameObject("Sun");
    auto* sunLight = sunObj->AddComponent<Light>();
    // Without settings the order of creation decides, and the moon was made before the sun.
    EXPECT_EQ(RenderSettings::MainLight(w), moonLight);
    auto* settings = w.CreateGameObject("Settings")->AddComponent<RenderSettings>();
    settings->sun = sunLight;
    EXPECT_EQ(RenderSettings::MainLight(w), sunLight);
    // The settings still refer to the sun, but its object is inactive, so the choice falls back to
    // the moon.
    sunObj->SetActive(false);
    EXPECT_EQ(RenderSettings::MainLight(w), moonLight);
    moon->SetActive(false);
    // The point light is still live, yet it can never serve as the main light.
    EXPECT_EQ(RenderSettings::MainLight(w), nullptr);

    EXPECT_EQ(RenderSettings::Find(w), settings);
    w.DestroyImmediate(settings->gameObject());
    EXPECT_EQ(RenderSettings::Find(w), nullptr);
}

// Returns the largest absolute difference over the 16 entries, so 0 means an exact identity.
// Rotation, scale and translation entries count alike: a shift of 0.1 with nothing else gives 0.1.
float MaxDistanceFromIdentity(const Matrix4x4& m) {
    float d = 0;
    for (int i = 0; i < 16; ++i) d = std::max(d, std::fabs(m.m[i] - Matrix4x4::identity().m[i]));
    return d;
}

// Centre of the vertices of the parts painted with a material whose name starts with `prefix`.
Vector3 CentreOf(const Mesh& mesh, const std::string& prefix, int& parts) {
    Vector3 sum;
    size_t n = 0;
    // Reset for the caller, who needs the count to tell "no such part" from a centre that happens
    // to lie at the origin.
    parts = 0;
    for (const ModelPart& p : mesh.parts) {
        // The sign is tested first because a part may have no material, and a negative index cast
        // to size_t would reach far outside the list. rfind with position 0 matches only at the
        // start of the name.
        if (p.material < 0 || mesh.materials[size_t(p.material)].name.rfind(prefix, 0) != 0) continue;
        ++parts;
        for (const auto& v : mesh.submeshes[size_t(p.submesh)].vertices) {
            sum = sum + v.position;
            ++n;
        }
    }
    // Avoids dividing by zero when no vertex matched; the sum is then returned as it started.
    return n ? sum / float(n) : sum;
}

// The shipped creatures as the game needs them: skinned within what the
// shader holds, standing on the ground facing +Z with their glowing eyes high
// at the front, every joint at its bind pose when at rest, and every clip the
// animators name moving the skeleton.
TEST(MeshAssets, ShippedCreaturesStandFacingForwardAndEveryClipMovesThem) {
    const struct {
        const char* model;
        std::vector<const char*> clips;
    } creatures[] = {
        {"Kangaroo", {"Stand", "Hop", "Attack", "Kick", "Fall"}},
        {"WobWob", {"Idle", "Run", "Attack", "Kill"}},
        {"JesterGreen", {"Idle", "Run", "Jump", "Attack"}},
        {"JesterPurple", {"Idle", "Run", "Jump", "Attack"}},
        {"JesterCombined", {"Merge", "Idle", "Run", "Attack"}},
        {"JesterStation", {"Stand", "Attack"}},
        {"KillerFlower", {"Idle"}},
    };
    AssetDatabase& db = AssetDatabase::Get();
    const std::string oldRoot = db.root();
    db.SetRoot(GAME_SOURCE_DIR "/content");
    for (const auto& c : creatures) {
        std::string error;
        auto mesh = db.Load<Mesh>(c.model, &error);
        ASSERT_TRUE(mesh) << error;
        ASSERT_EQ(mesh->skins.size(), 1u) << c.model;
        EXPECT_LE(mesh->skins[0].joints.size(), size_t(Mesh::kMaxJoints));
        // With every part on skin 0, the joint matrices of that one skin, computed below, cover
        // the whole model.
        for (const ModelPart& p : mesh->parts) EXPECT_EQ(p.skin, 0) << c.model;

        int eyes = 0;
        const Vector3 eye = CentreOf(*mesh, "Eye", eyes);
        EXPECT_GE(eyes, 1) << c.model;
        // The bounds start inside out, so the first submesh replaces both ends.
        Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        for (const auto& sub : mesh->submeshes) {
            lo = Vector3::Min(lo, sub.boundsMin());
            hi = Vector3::Max(hi, sub.boundsMax());
        }
        EXPECT_NEAR(lo.y, 0.0f, 0.1f) << c.model << " stands on its origin";
        // The centre of the eyes must lie above the middle of the model's height.
        EXPECT_GT(eye.y, lo.y + (hi.y - lo.y) * 0.5f) << c.model;
        EXPECT_GT(eye.z, 0.0f) << c.model << " looks along +Z";

        std::vector<Matrix4x4> pose, joints;
        // Index -1 selects no clip and gives the rest pose. There each joint's transform cancels
        // its inverse bind matrix, so every joint matrix should come out as the identity.
        mesh->Pose(-1, 0, pose);
        mesh->JointMatrices(0, pose, joints);
        for (const Matrix4x4& j : joints) EXPECT_LT(MaxDistanceFromIdentity(j), 1e-3f) << c.model;
        for (const char* clip : c.clips) {
            const int a = mesh->FindAnimation(clip);
            ASSERT_GE(a, 0) << c.model << " has no " << clip;
            // Sampled 40% of the way in, since a clip may well sit at the rest pose at its start
            // and end.
            mesh->Pose(a, mesh->animations[size_t(a)].duration * 0.4f, pose);
            mesh->JointMatrices(0, pose, joints);
            float moved = 0;
            for (const Matrix4x4& j : joints) moved = std::max(moved, MaxDistanceFromIdentity(j));
            // One joint that moves enough is sufficient, because the maximum is taken over all of
            // them.
            EXPECT_GT(moved, 0.05f) << c.model << " " << clip;
        }
    }
    // The monster's wrinkled hide and glowing throat are maps its file brings:
    // decoded, not dropped.
    std::string error;
    auto wob = db.Load<Mesh>("WobWob", &error);
    ASSERT_TRUE(wob) << error;
    int normalMaps = 0, glowMaps = 0;
    for (const ModelMaterial& m : wob->materials) {
        // Counts a texture only when its image is there too; the pointer is tested before the
        // image is read.
        normalMaps += m.normalTexture && m.normalTexture->image ? 1 : 0;
        glowMaps += m.emissiveTexture && m.emissiveTexture->image ? 1 : 0;
    }
    EXPECT_GE(normalMaps, 1);
    EXPECT_GE(glowMaps, 1);
    db.SetRoot(oldRoot);
}

// Props that stand in for a scaled primitive fill that primitive's space, so
// the template's scale and its collider still fit them; the drone's rotors
// turn by their own nodes.
TEST(MeshAssets, ShippedPropsFillThePrimitiveTheyReplaceAndTheRotorsSpin) {
    // A half of 1 on y stands for a primitive two units tall and one unit wide; the others are
    // unit cubes.
    const struct {
        const char* model;
        Vector3 half;  // of the primitive's box
    } props[] = {
        {"Battery", {0.5f, 1, 0.5f}},         {"Key", {0.5f, 0.5f, 0.5f}},
        {"KeyCard", {0.5f, 0.5f, 0.5f}},      {"Remote", {0.5f, 0.5f, 0.5f}},
        {"Stick", {0.5f, 0.5f, 0.5f}},        {"Carriage", {0.5f, 0.5f, 0.5f}},
        {"Wheelset", {0.5f, 1, 0.5f}},        {"Vase", {0.5f, 1, 0.5f}},
        {"Thorns", {0.5f, 0.5f, 0.5f}},       {"Pole", {0.5f, 0.5f, 0.5f}},
        {"Drawer", {0.5f, 0.5f, 0.5f}},       {"Toy", {0.5f, 0.5f, 0.5f}},
        {"TestTubeGlass", {0.5f, 1, 0.5f}},   {"TestTubeLiquid", {0.5f, 1, 0.5f}},
        {"EggShellLeft", {0.5f, 0.5f, 0.5f}}, {"EggShellRight", {0.5f, 0.5f, 0.5f}},
        {"SlideChute", {0.5f, 0.5f, 0.5f}},   {"LiftFloor", {0.5f, 0.5f, 0.5f}},
        {"TrainWagon", {0.5f, 0.5f, 0.5f}},   {"TrainEngine", {0.5f, 0.5f, 0.5f}},
    };
    AssetDatabase& db = AssetDatabase::Get();
    const std::string oldRoot = db.root();
    db.SetRoot(GAME_SOURCE_DIR "/content");
    std::vector<Matrix4x4> pose;
    for (const auto& p : props) {
        std::string error;
        auto mesh = db.Load<Mesh>(p.model, &error);
        ASSERT_TRUE(mesh) << error;
        std::vector<Vector3> placed;
        std::vector<uint32_t> indices;
        // Measured from the placed triangles and not from submesh bounds, so that scales and
        // shifts on the nodes are included.
        mesh->RestTriangles(placed, indices);
        Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        for (const Vector3& q : placed) {
            lo = Vector3::Min(lo, q);
            hi = Vector3::Max(hi, q);
        }
        for (int a = 0; a < 3; ++a) {
            const float h = a == 0 ? p.half.x : a == 1 ? p.half.y : p.half.z;
            const float l = a == 0 ? lo.x : a == 1 ? lo.y : lo.z, u = a == 0 ? hi.x : a == 1 ? hi.y : hi.z;
            // For a half size of 0.5, the prop must stay within -0.55 to 0.55 and be longer than
            // 0.5 of the full 1.0.
            EXPECT_GE(l, -h * 1.1f) << p.model << " axis " << a;
            EXPECT_LE(u, h * 1.1f) << p.model << " axis " << a;
            EXPECT_GT(u - l, h) << p.model << " fills at least half of axis " << a;
        }
    }
    std::string error;
    auto drone = db.Load<Mesh>("Drone", &error);
    ASSERT_TRUE(drone) << error;
    // The pose is indexed by node, so the rotor can be followed without any skin or joint.
    const int spin = drone->FindAnimation("Spin"), rotor = drone->FindNode("Rotor0");
    ASSERT_GE(spin, 0);
    ASSERT_GE(rotor, 0);
    std::vector<Matrix4x4> later;
    drone->Pose(spin, 0, pose);
    drone->Pose(spin, 0.05f, later);
    // MultiplyVector leaves out the translation, so only the turn of the rotor's x axis is
    // compared.
    const Vector3 a = pose[size_t(rotor)].MultiplyVector(Vector3::right());
    const Vector3 b = later[size_t(rotor)].MultiplyVector(Vector3::right());
    // That rate is 900 degrees a second. The two samples lie close together because Angle reports
    // at most 180 degrees and could not show a longer turn.
    EXPECT_NEAR(Vector3::Angle(a, b), 45, 5) << "an eighth of a turn in 0.05 s";
    db.SetRoot(oldRoot);
}

TEST(MeshAssets, ChannelsStepLerpSlerpAndFollowCubicTangents) {
    ModelChannel c;
    c.times = {0, 1, 3};
    c.values = {{0, 0, 0, 0}, {2, 4, 0, 0}, {2, 0, 0, 0}};
    // Between the keys at 1 and 3, time 2 is halfway, so y goes from 4 to 2. Step mode keeps the
    // earlier key's value right up to the next one: still 0 at 0.99, and (2, 4) at 1.5.
    const struct {
        ChannelInterpolation mode;
        float time;
        Vector4 expect;
    } cases[] = {
        {ChannelInterpolation::Linear, -1, {0, 0, 0, 0}},  // held before the first key
        {ChannelInterpolation::Linear, 0.5f, {1, 2, 0, 0}},
        {ChannelInterpolation::Linear, 2, {2, 2, 0, 0}},  // keys need not be evenly spaced
        {ChannelInterpolation::Linear, 9, {2, 0, 0, 0}},  // and after the last
        {ChannelInterpolation::Step, 0.99f, {0, 0, 0, 0}},
        {ChannelInterpolation::Step, 1.5f, {2, 4, 0, 0}},
    };
    for (const auto& k : cases) {
        c.interpolation = k.mode;
        const Vector4 v = c.Sample(k.time);
        EXPECT_NEAR(v.x, k.expect.x, 1e-5f) << k.time;
        EXPECT_NEAR(v.y, k.expect.y, 1e-5f) << k.time;
    }
    // Rotations take the short way round at constant speed.
    ModelChannel r;
    r.path = ChannelPath::Rotation;
    r.times = {0, 1};
    const Quaternion a = Quaternion::Euler(0, 0, 0), b = Quaternion::Euler(0, 90, 0);
    // Negating all four components leaves the rotation unchanged but makes the dot product with
    // the first key negative. The sampler has to flip one sign, or the blend would go the long way
    // round and miss 45 degrees.
    r.values = {{a.x, a.y, a.z, a.w}, {-b.x, -b.y, -b.z, -b.w}};  // the same turn written the long way
    const Vector4 half = r.Sample(0.5f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion{half.x, half.y, half.z, half.w}, Quaternion::Euler(0, 45, 0)), 0, 0.5f);
    // Cubic splines: a value between keys bends with the out/in tangents.
    ModelChannel s;
    s.interpolation = ChannelInterpolation::CubicSpline;
    s.times = {0, 1};
    // Each key stores three values in a row: in tangent, value, out tangent. Here the first key
    // has value 0 and out tangent 4, and the second has value 1 and in tangent 0.
    s.values = {{0, 0, 0, 0}, {0, 0, 0, 0}, {4, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}};
    EXPECT_NEAR(s.Sample(0.5f).x, 0.5f + 0.5f, 1e-4f);  // halfway value 0.5 plus the tangents' 4/8 - 0/8
    // On a key the tangents have no influence and the result is that key's middle value.
    EXPECT_NEAR(s.Sample(1).x, 1, 1e-5f);
}

}  // namespace
}  // namespace eng
