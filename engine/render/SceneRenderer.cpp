/*
 * Draws a world in two stages: the 3D scene, then 2D images and text. RenderWorld picks the target
 * and the lights, then has Collect turn the live renderers into two ordered lists of MeshDraw,
 * which it draws solid first and see-through next, with particles last. Impl holds the GPU copies
 * of meshes, textures and fonts, made on first use and kept between frames, while the draw lists,
 * joint matrices, lamps and frustum are rebuilt for each frame. Init must succeed before
 * RenderWorld draws. The overlay calls share the same caches and add to the counts that
 * RenderWorld resets.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <unordered_map>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/Light.h"
#include "engine/render/LightCulling.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticlePass.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenFilter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/ViewCulling.h"
#include "engine/render/gl/FontAtlas.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/GlTexture.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/NineSlice.h"
#include "engine/ui/Sprite.h"

namespace eng {
namespace {

// Fonts are loaded at this one size; the size a text is drawn at goes into its layout options
// instead.
constexpr float kFontBakeSize = 48.0f;

// One queued draw. The mesh pointer is borrowed from the caches in Impl, so a draw must not
// outlive the frame that queued it.
struct MeshDraw {
    const gl::GpuMesh* mesh;
    Matrix4x4 model;
    gl::SurfaceParams surface;
    float distance;       // from the eye to the nearest point of the mesh's bounds
    int firstJoint = -1;  // skinned: its joint matrices in the frame's joint list
    int jointCount = 0;
};

// The fill method counts only for a Filled image; other types map to None whatever their options
// hold.
gl::FillMethod ToGlFill(const ImageOptions& o) {
    if (o.type != ImageType::Filled) return gl::FillMethod::None;
    switch (o.fillMethod) {
        case FillMethod::Horizontal: return gl::FillMethod::Horizontal;
        case FillMethod::Vertical: return gl::FillMethod::Vertical;
        case FillMethod::Radial90: return gl::FillMethod::Radial90;
        case FillMethod::Radial180: return gl::FillMethod::Radial180;
        case FillMethod::Radial360: return gl::FillMethod::Radial360;
    }
    return gl::FillMethod::None;
}

// Reads the anchor as a cell of a 3 by 3 grid, row by row from the top left: value 5 gives column
// 2 and row 1, so Right and Middle. It relies on the enum keeping that order and its values
// staying within 0 to 8.
void SplitAnchor(TextAnchor a, gl::TextAlignH& h, gl::TextAlignV& v) {
    const int i = static_cast<int>(a);
    static const gl::TextAlignH hs[3] = {gl::TextAlignH::Left, gl::TextAlignH::Center, gl::TextAlignH::Right};
    static const gl::TextAlignV vs[3] = {gl::TextAlignV::Top, gl::TextAlignV::Middle, gl::TextAlignV::Bottom};
    h = hs[i % 3];
    v = vs[i / 3];
}

}  // namespace

struct SceneRenderer::Impl {
    gl::GlDevice device;
    gl::Framebuffer sceneTarget;
    ParticlePass particles;
    std::unordered_map<int, std::unique_ptr<gl::GpuMesh>> primitives;
    struct MeshCopy {
        std::shared_ptr<Mesh> asset;  // null: the name did not load
        std::vector<std::unique_ptr<gl::GpuMesh>> submeshes;
    };
    std::unordered_map<std::string, MeshCopy> meshAssets;
    // The geometry of one sliced sprite with the inputs it was built from, which SlicedQuad
    // compares to decide on a rebuild.
    struct SlicedMesh {
        Vector2 size;
        Vector4 border;
        Vector2 spriteSize;
        gl::GpuMesh mesh;
        bool used = false;
    };
    // Keyed by the renderer's address. Collect drops the entries that a frame did not use, so a
    // destroyed renderer leaves none behind for a later one at the same address.
    std::unordered_map<const SpriteRenderer*, std::unique_ptr<SlicedMesh>> sliced;
    std::unordered_map<std::string, std::unique_ptr<gl::GlTexture>> textures;  // by file; "" = the checker
    std::unordered_map<std::string, std::unique_ptr<gl::FontAtlas>> fonts;     // by font name; "" = default
    std::unordered_map<const Texture*, std::unique_ptr<gl::GlTexture>> embedded;
    // Holds the full text of each warning given, so the same trouble is logged once rather than on
    // each frame.
    std::set<std::string> warned;
    std::vector<MeshDraw> opaque, transparent;
    // The matrices of all skinned draws lie end to end in joints. Draws refer to them by index,
    // since the vector may move its storage as more models are added.
    std::vector<Matrix4x4> joints, poseScratch, jointScratch;  // this frame's skinned poses
    std::vector<LampReach> lampReach;                          // this frame's lamps, as the scene lists them
    Vector3 frameEye;                                          // this frame's
    ViewFrustum frameView;                                     // this frame's
    RenderStats stats;
    int overlayWidth = 1, overlayHeight = 1;
    float renderScale = 1.0f;
    bool ready = false;

    void WarnOnce(const std::string& text) {
        if (warned.insert(text).second) Log::Warning(text);
    }

    // The mesh is held through a pointer, so the address handed out stays good while the map
    // grows.
    const gl::GpuMesh* Primitive(gl::PrimitiveType type) {
        auto& slot = primitives[static_cast<int>(type)];
        if (!slot) slot = std::make_unique<gl::GpuMesh>(gl::MakePrimitive(type));
        return slot.get();
    }

    // A mesh asset and its uploaded submeshes (the asset is null when the
    // name did not load, which is said once).
    const MeshCopy& ModelCopy(const std::string& name) {
        // A failed load keeps its entry too, with a null asset, so the file is not tried again on
        // each frame. References to the entries of an unordered_map survive later insertions,
        // which lets callers hold on to the result.
        auto [it, fresh] = meshAssets.try_emplace(name);
        MeshCopy& copy = it->second;
        if (fresh) {
            std::string error;
            copy.asset = AssetDatabase::Get().Load<Mesh>(name, &error);
            if (!copy.asset) WarnOnce("mesh '" + name + "' is not a built-in primitive and did not load: " + error);
            if (copy.asset)
                for (const auto& sub : copy.asset->submeshes)
                    copy.submeshes.push_back(std::make_unique<gl::GpuMesh>(sub));
        }
        return copy;
    }

    // Returns a texture for any name. An empty name, or a file that does not load, gets the
    // checker image in its own slot, so a bad file is read and reported once.
    const gl::GlTexture* TextureFile(const std::string& file) {
        auto& slot = textures[file];
        if (!slot) {
            slot = std::make_unique<gl::GlTexture>();
            std::string error;
            if (file.empty() || !slot->LoadFile(file, &error)) {
                if (!file.empty()) WarnOnce(error);
                slot->Upload(gl::MakeCheckerImage(64, 8), true, false);
            }
        }
        return slot.get();
    }
    // Null in gives null out, meaning no texture at all, while a texture marked missing goes to
    // the empty file name and so to the checker.
    const gl::GlTexture* Of(const Texture* t) {
        if (!t) return nullptr;
        if (t->image) {
            // A model's own image: the model asset (kept by meshAssets) keeps it alive.
            auto& slot = embedded[t];
            if (!slot) {
                slot = std::make_unique<gl::GlTexture>();
                slot->Upload(*t->image, true, true);
            }
            return slot.get();
        }
        return TextureFile(t->missing ? std::string() : t->file);
    }
    const gl::GlTexture* Of(const Sprite* s) { return s ? TextureFile(s->file) : nullptr; }

    gl::FontAtlas* Font(const std::string& name) {
        auto& slot = fonts[name];
        if (slot) return slot->loaded() ? slot.get() : nullptr;
        slot = std::make_unique<gl::FontAtlas>();
        const std::string root = AssetDatabase::Get().root();
        std::string path = gl::FontAtlas::DefaultFontPath(root);
        // Only a plain name becomes a file in the fonts folder: "title" gives
        // root/fonts/title.ttf. An empty name, or one with a slash or two dots in a row, keeps the
        // default path.
        if (!name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos)
            path = root + "/fonts/" + name + ".ttf";
        std::string error;
        if (!slot->Load(path, kFontBakeSize, &error)) {
            WarnOnce(error);
            if (!name.empty()) return Font("");
            return nullptr;
        }
        return slot.get();
    }

    const gl::GpuMesh* SlicedQuad(const SpriteRenderer& r);
    void Collect(World& world, Vector3 eye);
    void AddMesh(MeshRenderer& r, Vector3 eye, const HighlightEffect* glow);
    void AddModel(MeshRenderer& r, const MeshCopy& copy, Vector3 eye, const HighlightEffect* glow);
    gl::SurfaceParams Surface(const Material* m, const ModelMaterial* own, const HighlightEffect* glow);
    void Queue(MeshDraw draw);
    // The joint address is worked out here, once Collect has finished filling the list, and not
    // when the draw is queued.
    void Draw(const MeshDraw& m) {
        if (m.firstJoint >= 0 && m.mesh->skinned()) {
            device.DrawSkinnedMesh(*m.mesh, m.model, joints.data() + m.firstJoint, m.jointCount, m.surface);
        } else {
            device.DrawMesh(*m.mesh, m.model, m.surface);
        }
    }
    void AddSprite(SpriteRenderer& r, Vector3 eye);
    void DrawQuadSliced(const gl::OverlayQuad& base, Vector4 border, Vector2 spriteSize);
};

// The renderer's material replaces the model's own as a whole: with m given, the model's normal
// map, emission map and two-sidedness are not used either. With neither, the surface is light
// grey. The glow is added last, over whichever was chosen.
gl::SurfaceParams SceneRenderer::Impl::Surface(const Material* m, const ModelMaterial* own,
                                               const HighlightEffect* glow) {
    gl::SurfaceParams s;
    if (m) {
        s.color = m->color;
        s.texture = Of(m->mainTexture.get());
        s.textureOffset = m->mainTextureOffset;
        s.textureScale = m->mainTextureScale;
        s.emission = m->emissionColor();
    } else if (own) {
        s.color = own->baseColor;
        s.texture = Of(own->baseColorTexture.get());
        s.emission = own->emissive;
        s.normalMap = Of(own->normalTexture.get());
        s.normalScale = own->normalScale;
        s.emissionMap = Of(own->emissiveTexture.get());
        s.twoSided = own->doubleSided;
    } else {
        s.color = Color{0.8f, 0.8f, 0.8f, 1};
    }
    if (glow) {
        s.innerGlow = glow->innerGlow;
        s.glowColor = glow->innerGlowColor;
    }
    return s;
}

// Finishes a draw and files it: bounds first, then the visibility test, and only for what passes
// the distance, the lamps and the choice of list. It reads frameView, frameEye and lampReach, and
// the joints of a skinned draw, so these must be set before it runs.
void SceneRenderer::Impl::Queue(MeshDraw draw) {
    // A skinned mesh's limbs swing out of its resting pose's box: its box follows the pose.
    const bool posed = draw.firstJoint >= 0 && draw.mesh->skinned();
    const WorldBox bounds = PosedBoxAround(draw.model, posed ? joints.data() + draw.firstJoint : nullptr,
                                           posed ? draw.jointCount : 0, draw.mesh->boundsMin(), draw.mesh->boundsMax());
    if (!frameView.MaySee(bounds)) return;
    // Replaces the distance to the object's origin that the caller gave. For a wide floor whose
    // origin is 10 units away but whose edge is 1 unit from the eye, this gives 1.
    draw.distance = bounds.DistanceTo(frameEye);
    draw.surface.lightCount = LampsReaching(lampReach, bounds, gl::SceneParams::kMaxPointLights, draw.surface.lights);
    // A colour that is nearly opaque still counts as solid. Below the limit the draw writes no
    // depth, so that it does not hide what is drawn behind it later.
    if (draw.surface.color.a < 0.999f) {
        draw.surface.depthWrite = false;
        transparent.push_back(draw);
    } else {
        // Translucency in the texture alone turns on blending but leaves the draw in the solid
        // list.
        draw.surface.blend = draw.surface.texture && draw.surface.texture->translucent();
        opaque.push_back(draw);
    }
}

// A name that is not a primitive is taken as a model asset, and a model that did not load or has
// no parts draws nothing. For a primitive, an empty material list gives one draw in the default
// surface, while null entries in a list are skipped.
void SceneRenderer::Impl::AddMesh(MeshRenderer& r, Vector3 eye, const HighlightEffect* glow) {
    const Matrix4x4& model = r.transform()->localToWorldMatrix();
    const float distance = Vector3::Distance(eye, r.transform()->position());
    gl::PrimitiveType type;
    if (!gl::PrimitiveFromName(r.mesh, type)) {
        const MeshCopy& copy = ModelCopy(r.mesh);
        if (copy.asset && !copy.asset->parts.empty()) AddModel(r, copy, eye, glow);
        return;
    }
    // Material i draws the primitive; extra materials draw it again over the first.
    const gl::GpuMesh* mesh = Primitive(type);
    if (r.sharedMaterials.empty()) Queue({mesh, model, Surface(nullptr, nullptr, glow), distance});
    for (const auto& m : r.sharedMaterials)
        if (m) Queue({mesh, model, Surface(m.get(), nullptr, glow), distance});
}

// Every part of a model, posed by the animation its renderer shows. The
// renderer's material i, where it has one, replaces part i's own; materials
// past the last part draw that part again over it.
void SceneRenderer::Impl::AddModel(MeshRenderer& r, const MeshCopy& copy, Vector3 eye, const HighlightEffect* glow) {
    const Mesh& mesh = *copy.asset;
    const Matrix4x4& world = r.transform()->localToWorldMatrix();
    const float distance = Vector3::Distance(eye, r.transform()->position());
    // Fills poseScratch with the matrices of the model's nodes for this moment; the joint matrices
    // and the unskinned parts below both build on it.
    mesh.Pose(r.animation, r.animationTime, poseScratch);
    // The parts of one skin share its joint matrices: built once, and the
    // device uploads them once for the run of draws that use them.
    int skinBuilt = -1, firstJoint = -1, jointCount = 0;
    auto add = [&](const ModelPart& part, const Material* m) {
        // A negative index means the part has no material of its own, and Surface then falls back
        // to the renderer's material or to grey.
        const ModelMaterial* own = part.material >= 0 ? &mesh.materials[size_t(part.material)] : nullptr;
        MeshDraw d{copy.submeshes[size_t(part.submesh)].get(), world, Surface(m, own, glow), distance};
        if (part.skin >= 0) {
            // Only the last skin built is remembered. Parts with skins 0, 0, 1 build two sets of
            // matrices, while 0, 1, 0 would build three.
            if (part.skin != skinBuilt) {
                mesh.JointMatrices(part.skin, poseScratch, jointScratch);
                skinBuilt = part.skin;
                firstJoint = int(joints.size());
                jointCount = int(jointScratch.size());
                joints.insert(joints.end(), jointScratch.begin(), jointScratch.end());
            }
            d.firstJoint = firstJoint;
            d.jointCount = jointCount;
        } else if (part.node >= 0) {
            // An unskinned part moves rigidly with its node. A skinned part keeps the plain object
            // matrix, as its joints carry the pose.
            d.model = world * poseScratch[size_t(part.node)];
        }
        Queue(d);
    };
    const size_t parts = mesh.parts.size();
    for (size_t i = 0; i < parts; ++i)
        add(mesh.parts[i], i < r.sharedMaterials.size() ? r.sharedMaterials[i].get() : nullptr);
    // With 2 parts and 3 materials, material 2 draws part 1 once more. The index parts - 1 is
    // valid because AddMesh does not pass on a model without parts.
    for (size_t i = parts; i < r.sharedMaterials.size(); ++i)
        if (r.sharedMaterials[i]) add(mesh.parts[parts - 1], r.sharedMaterials[i].get());
}

// Sliced sprites need their own geometry; it is rebuilt only when the size
// or the sprite changes.
const gl::GpuMesh* SceneRenderer::Impl::SlicedQuad(const SpriteRenderer& r) {
    auto& slot = sliced[&r];
    if (!slot) slot = std::make_unique<SlicedMesh>();
    SlicedMesh& s = *slot;
    // Marked before the early return, or Collect would throw away a mesh that is still in use.
    s.used = true;
    // An index count of zero means nothing has been uploaded yet, so a new entry is built even if
    // its inputs happen to equal the defaults.
    if (s.mesh.indexCount() > 0 && s.size == r.size && s.border == r.sprite->border && s.spriteSize == r.sprite->size)
        return &s.mesh;
    s.size = r.size;
    s.border = r.sprite->border;
    s.spriteSize = r.sprite->size;
    const float ppu = SpriteRenderer::kPixelsPerUnit;
    const Vector2 px{std::max(s.spriteSize.x, 1.0f), std::max(s.spriteSize.y, 1.0f)};
    // The border is in pixels and is needed twice: divided by pixels per unit for the geometry,
    // and by the sprite's size for the texture. A left border of 16 on a sprite 64 wide covers
    // 0.25 of the texture. The floor of 1 on the sprite's size avoids a division by zero.
    s.mesh.Upload(
        gl::MakeSlicedQuad(r.size, Vector4{s.border.x / ppu, s.border.y / ppu, s.border.z / ppu, s.border.w / ppu},
                           Vector4{s.border.x / px.x, s.border.y / px.y, s.border.z / px.x, s.border.w / px.y}));
    return &s.mesh;
}

// Sprites go straight into the see-through list and not through Queue, so they are neither tested
// against the view nor matched with lamps, and their distance is taken to the object's origin.
void SceneRenderer::Impl::AddSprite(SpriteRenderer& r, Vector3 eye) {
    if (!r.sprite) return;
    Vector2 size = r.worldSize();
    // A sprite with no width or no height covers nothing, so it is left out of the list and the
    // counts.
    if (size.x == 0 || size.y == 0) return;
    const gl::GpuMesh* mesh = Primitive(gl::PrimitiveType::Quad);
    if (r.drawMode == SpriteDrawMode::Sliced && !(r.sprite->border == Vector4{})) {
        mesh = SlicedQuad(r);
        size = {1, 1};  // the geometry already has the size
    }
    // Flipping is a negative scale, which also reverses the winding of the quad; the surface is
    // made two-sided below, so a flipped sprite still shows.
    Vector3 scale{size.x * (r.flipX ? -1.0f : 1.0f), size.y * (r.flipY ? -1.0f : 1.0f), 1};
    gl::SurfaceParams s;
    s.color = r.color;
    // The material only tints the sprite; its texture is not used. Reading it through
    // sharedMaterial avoids making a copy for this renderer.
    if (auto m = r.sharedMaterial()) s.color = s.color * m->color;
    s.texture = Of(r.sprite.get());
    // RenderWorld also counts sprites by this flag, so setting it on a mesh's surface would change
    // the statistics.
    s.unlit = true;
    s.twoSided = true;
    s.depthWrite = false;
    s.lightCount = 0;
    const Matrix4x4 model = r.transform()->localToWorldMatrix() * Matrix4x4::TRS({}, Quaternion::identity(), scale);
    transparent.push_back({mesh, model, s, Vector3::Distance(eye, r.transform()->position())});
}

// Rebuilds the frame's draw lists from the registry. Without a registry no renderer has joined,
// and the lists stay empty.
void SceneRenderer::Impl::Collect(World& world, Vector3 eye) {
    frameEye = eye;
    opaque.clear();
    transparent.clear();
    joints.clear();
    auto* reg = world.FindSystem<RenderRegistry>();
    if (!reg) return;
    // Marks all sliced meshes as unused; SlicedQuad marks the ones it hands out, and the rest are
    // erased after the loop. None of the erased ones can be in the draw lists.
    for (auto& [owner, mesh] : sliced) mesh->used = false;
    for (Renderer* r : reg->renderers) {
        if (auto* mr = dynamic_cast<MeshRenderer*>(r)) {
            // The highlight is looked up through the parents, so one component can light up an
            // object made of several renderers. A disabled one counts as none.
            HighlightEffect* h = r->gameObject()->GetComponentInParent<HighlightEffect>();
            AddMesh(*mr, eye, h && h->isActiveAndEnabled() ? h : nullptr);
        } else if (auto* sr = dynamic_cast<SpriteRenderer*>(r)) {
            AddSprite(*sr, eye);
        }
    }
    std::erase_if(sliced, [](const auto& entry) { return !entry.second->used; });
    OrderSolidDraws(opaque);
    OrderSeeThroughDraws(transparent);
}

SceneRenderer::SceneRenderer() : impl_(std::make_unique<Impl>()) {}
SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::Init(std::string* error) {
    if (!impl_->device.Init(error)) return false;
    if (!impl_->particles.Init(error)) return false;
    // Set only when both parts are up; until then RenderWorld returns with its statistics at zero.
    impl_->ready = true;
    return true;
}

const RenderStats& SceneRenderer::stats() const { return impl_->stats; }

void SceneRenderer::SetRenderScale(float scale) {
    // The finite test comes first because clamp would let NaN through. Values above 1 become 1, so
    // the scene is never drawn larger than the window.
    impl_->renderScale = std::isfinite(scale) ? std::clamp(scale, kMinRenderScale, 1.0f) : 1.0f;
}
float SceneRenderer::renderScale() const { return impl_->renderScale; }

// Draws one frame of the world into the default framebuffer, by way of sceneTarget when a filter
// or a reduced scale asks for it. The frustum and the lamps must be ready before Collect, since
// Queue uses them to drop and light the draws.
void SceneRenderer::RenderWorld(World& world, const CameraView& view, int width, int height) {
    Impl& d = *impl_;
    d.stats = {};
    if (!d.ready || width <= 0 || height <= 0) return;
    float filterStrength = 1.0f;
    const bool wantFilter = ScreenFilter::AnyActive(world, &filterStrength);
    // Fewer pixels shaded is the surest saving in a software renderer: the
    // scene goes to its own target at the scale and is stretched to the window.
    const int sceneWidth = std::max(1, int(std::lround(float(width) * d.renderScale)));
    // At scale 0.5 a window of 1280 by 720 gives a target of 640 by 360. The floor of 1 keeps a
    // tiny window from rounding to an empty target.
    const int sceneHeight = std::max(1, int(std::lround(float(height) * d.renderScale)));
    const bool scaled = sceneWidth != width || sceneHeight != height;
    // If the target cannot be made, the scene is drawn straight to the window at full size and
    // without the filter.
    const bool offscreen = (wantFilter || scaled) && d.sceneTarget.Ensure(sceneWidth, sceneHeight);
    const bool filtered = wantFilter && offscreen;
    if (offscreen) {
        d.sceneTarget.Bind();
    } else {
        gl::Framebuffer::BindDefault(width, height);
    }

    gl::SceneParams scene;
    const RenderSettings* rs = RenderSettings::Find(world);
    // The defaults stand in for a world without live settings, so such a scene still has ambient
    // light and fog.
    scene.ambient = rs ? rs->ambientLight : RenderSettings::kDefaultAmbient;
    const bool fog = rs ? rs->fog : true;
    scene.fogColor = rs ? rs->fogColor : RenderSettings::kDefaultFogColor;
    scene.fogDensity = fog ? (rs ? rs->fogDensity : RenderSettings::kDefaultFogDensity) : 0.0f;
    if (const Light* sun = RenderSettings::MainLight(world)) {
        scene.lightDirection = sun->transform()->forward();
        scene.lightColor = sun->color;
        scene.lightIntensity = sun->intensity;
    } else {
        // Without a main light its intensity is zero, leaving ambient light and lamps.
        scene.lightIntensity = 0;
    }
    if (auto* reg = world.FindSystem<RenderRegistry>()) {
        // Lamps nearest the eye matter most; the rest are left out. Of those,
        // each mesh is lit only by the ones whose light reaches it.
        for (const Light* l : reg->lights)
            if (l->type != LightType::Directional)
                scene.pointLights.push_back({l->transform()->position(), l->color, l->intensity, l->range});
        // The stable sort keeps lamps at equal distance in activation order, so the same ones
        // survive the cut while the eye stands still.
        std::stable_sort(scene.pointLights.begin(), scene.pointLights.end(), [&](const auto& a, const auto& b) {
            return Vector3::Distance(a.position, view.position) < Vector3::Distance(b.position, view.position);
        });
        if (scene.pointLights.size() > size_t(gl::SceneParams::kMaxPointLights))
            scene.pointLights.resize(size_t(gl::SceneParams::kMaxPointLights));
    }
    // Filled after the sort and the cut, one entry per lamp, so a position in this list is the
    // same in scene.pointLights. The floor keeps the reach above zero for a lamp without range.
    d.lampReach.clear();
    for (const gl::PointLight& l : scene.pointLights) d.lampReach.push_back({l.position, std::max(l.range, 1e-3f)});
    // The view matrix is the inverse of the camera's placement in the world, taken without any
    // scale.
    const Matrix4x4 viewMatrix = Matrix4x4::TRS(view.position, view.rotation, Vector3::one()).inverse();
    const float aspect = offscreen ? float(sceneWidth) / float(sceneHeight) : float(width) / float(height);
    scene.viewProjection = Matrix4x4::Perspective(view.fieldOfView, aspect, view.nearClip, view.farClip) * viewMatrix;
    scene.cameraPosition = view.position;

    // Far away everything sinks into the fog, so the background is the fog itself.
    d.device.Clear(fog ? scene.fogColor : Color::black());
    d.device.BeginScene(scene);
    d.frameView = ViewFrustum::Of(scene.viewProjection);
    d.Collect(world, view.position);
    // Solid meshes fill the depth buffer first, so that the see-through ones behind them are
    // hidden and the rest blend over a finished picture.
    for (const MeshDraw& m : d.opaque) d.Draw(m);
    for (const MeshDraw& m : d.transparent) d.Draw(m);
    // Starts as the total of both lists, from which the sprites are then taken out: 10 solid and 5
    // see-through draws, 3 of them sprites, give 12 meshes and 3 sprites.
    d.stats.meshDraws = int(d.opaque.size() + d.transparent.size());
    for (const MeshDraw& m : d.transparent) d.stats.spriteDraws += m.surface.unlit ? 1 : 0;
    d.stats.meshDraws -= d.stats.spriteDraws;
    // Last in the scene: particles test against every mesh's depth and write none.
    d.stats.particles = d.particles.Draw(world, scene, view, [&d](const Texture* t) { return d.Of(t); });

    if (filtered) {
        gl::Framebuffer::BindDefault(width, height);
        // The filter runs on unscaled time, so its motion does not follow the game's time scale.
        d.device.DrawScreenFilter(d.sceneTarget, Vector2{float(width), float(height)},
                                  float(world.clock().unscaledTime), filterStrength);
    } else if (offscreen) {
        d.sceneTarget.BlitToDefault(width, height);
    }
}

void SceneRenderer::BeginOverlay(int width, int height) {
    impl_->overlayWidth = width;
    impl_->overlayHeight = height;
    impl_->device.BeginOverlay(width, height);
}

// Cuts an image into pieces along both axes, so that the border keeps its size while the middle
// stretches. The border is used in overlay units for the positions and as a fraction of the sprite
// for the texture. Each piece is a draw of its own in the statistics.
void SceneRenderer::Impl::DrawQuadSliced(const gl::OverlayQuad& base, Vector4 border, Vector2 spriteSize) {
    // Border as fractions of the texture: left, bottom, right, top.
    const float sw = std::max(spriteSize.x, 1.0f), sh = std::max(spriteSize.y, 1.0f);
    auto xs = gl::SliceAxis(base.width, border.x, border.z, base.u0, base.u1, border.x / sw, border.z / sw);
    auto ys = gl::SliceAxis(base.height, border.y, border.w, base.v0, base.v1, border.y / sh, border.w / sh);
    for (const auto& sy : ys)
        for (const auto& sx : xs) {
            // Empty pieces are skipped, as when one side has no border. The pivot below divides by
            // the piece's width and height, so they must be above zero.
            if (sx.p1 <= sx.p0 || sy.p1 <= sy.p0) continue;
            // The copy carries over the rotation, tint and fill. A pivot may end up outside its
            // piece: for an image at 0 with width 100 and pivot 0.5, the piece from 80 to 100 gets
            // (50 - 80) / 20 = -1.5.
            gl::OverlayQuad q = base;
            q.x = base.x + sx.p0;
            q.y = base.y + sy.p0;
            q.width = sx.p1 - sx.p0;
            q.height = sy.p1 - sy.p0;
            // Every piece turns about the whole image's pivot.
            q.pivot = {(base.x + base.pivot.x * base.width - q.x) / q.width,
                       (base.y + base.pivot.y * base.height - q.y) / q.height};
            q.u0 = sx.t0;
            q.u1 = sx.t1;
            q.v0 = sy.t0;
            q.v1 = sy.t1;
            device.DrawQuad(q);
            ++stats.overlayDraws;
        }
}

namespace {
// The parts of an overlay quad every image shares: where, how turned, tint and fill.
gl::OverlayQuad ImageQuad(const Rect& rect, Color color, const ImageOptions& o) {
    gl::OverlayQuad q;
    q.x = rect.x;
    q.y = rect.y;
    q.width = rect.width;
    q.height = rect.height;
    q.rotation = o.rotation;
    q.color = color;
    q.fill = ToGlFill(o);
    q.fillAmount = o.fillAmount;
    q.fillOrigin = o.fillOrigin;
    q.fillClockwise = o.fillClockwise;
    return q;
}
}  // namespace

void SceneRenderer::DrawImage(const Rect& rect, const Sprite* sprite, Color color, const ImageOptions& o) {
    Impl& d = *impl_;
    gl::OverlayQuad q = ImageQuad(rect, color, o);
    q.texture = d.Of(sprite);
    // Without a size the ratio is unknown and the divisions would fail, so such a sprite is
    // stretched over the rect instead.
    if (o.preserveAspect && o.cropToFill && sprite && sprite->size.x > 0 && sprite->size.y > 0 && rect.width > 0 &&
        rect.height > 0) {
        // The picture scaled to cover the rect; only its middle part shows.
        const float k = std::max(rect.width / sprite->size.x, rect.height / sprite->size.y);
        // A square sprite of 100 in a rect of 200 by 100 is scaled by 2. All of its width shows
        // but only half its height, so v runs from 0.25 to 0.75.
        const float shownU = rect.width / (sprite->size.x * k), shownV = rect.height / (sprite->size.y * k);
        q.u0 = 0.5f - shownU * 0.5f;
        q.u1 = 0.5f + shownU * 0.5f;
        q.v0 = 0.5f - shownV * 0.5f;
        q.v1 = 0.5f + shownV * 0.5f;
    } else if (o.preserveAspect && sprite && sprite->size.x > 0 && sprite->size.y > 0) {
        // The smaller scale fits the whole picture inside: the same sprite and rect give a scale
        // of 1, a quad of 100 by 100 and a margin of 50 on the left and right.
        const float k = std::min(rect.width / sprite->size.x, rect.height / sprite->size.y);
        q.width = sprite->size.x * k;
        q.height = sprite->size.y * k;
        q.x = rect.x + (rect.width - q.width) * 0.5f;
        q.y = rect.y + (rect.height - q.height) * 0.5f;
    }
    // A border in the options overrides the sprite's own; an all-zero one means none was given.
    const Vector4 border = (o.border == Vector4{}) && sprite ? sprite->border : o.border;
    // Slicing works on the quad as adjusted above, and its pieces inherit the pivot and rotation.
    // Without a border there is nothing to keep unstretched, so one plain quad does.
    if (o.type == ImageType::Sliced && sprite && !(border == Vector4{})) {
        d.DrawQuadSliced(q, border, sprite->size);
        return;
    }
    d.device.DrawQuad(q);
    ++d.stats.overlayDraws;
}

// A bare texture is stretched over the whole rect: this overload does not read the aspect, crop
// and border options or slice, though fill and rotation still apply.
void SceneRenderer::DrawImage(const Rect& rect, const Texture* texture, Color color, const ImageOptions& o) {
    Impl& d = *impl_;
    gl::OverlayQuad q = ImageQuad(rect, color, o);
    q.texture = d.Of(texture);
    d.device.DrawQuad(q);
    ++d.stats.overlayDraws;
}

void SceneRenderer::DrawText(std::string_view text, const Rect& rect, float size, Color color, TextAnchor alignment,
                             bool wrap) {
    Impl& d = *impl_;
    gl::FontAtlas* font = d.Font("");
    // With no usable font or no text, nothing is drawn or counted.
    if (!font || text.empty()) return;
    gl::TextLayoutOptions opt;
    opt.size = size;
    opt.wrap = wrap;
    SplitAnchor(alignment, opt.alignH, opt.alignV);
    d.device.DrawGlyphs(*font, font->Layout(text, gl::TextRect{rect.x, rect.y, rect.width, rect.height}, opt), color);
    ++d.stats.overlayDraws;
}

// Draws the items in list order, so later ones land over earlier ones. Text goes to the glyph
// path, and the rest are turned into options for DrawImage.
void SceneRenderer::DrawUi(const std::vector<UiDrawItem>& items) {
    Impl& d = *impl_;
    for (const UiDrawItem& item : items) {
        // Items are placed by their centre and rects by their corner: centre 100 with size 40
        // starts at 80.
        const Rect rect{item.centre.x - item.size.x * 0.5f, item.centre.y - item.size.y * 0.5f, item.size.x,
                        item.size.y};
        if (item.kind == UiDrawItem::Kind::Text) {
            gl::FontAtlas* font = d.Font(item.font);
            if (!font || item.text.empty()) continue;
            gl::TextLayoutOptions opt;
            opt.size = item.fontSize;
            SplitAnchor(item.alignment, opt.alignH, opt.alignV);
            d.device.DrawGlyphs(
                *font, font->Layout(item.text, gl::TextRect{rect.x, rect.y, rect.width, rect.height}, opt), item.color);
            ++d.stats.overlayDraws;
            continue;
        }
        std::shared_ptr<Sprite> sprite;
        if (!item.sprite.empty()) {
            std::string error;
            // The local pointer holds the sprite until its draw below is done.
            sprite = AssetDatabase::Get().Load<Sprite>(item.sprite, &error);
            if (!sprite) d.WarnOnce("UI sprite '" + item.sprite + "': " + error);
        }
        ImageOptions o;
        o.type = item.imageType;
        o.fillMethod = item.fillMethod;
        o.fillAmount = item.fillAmount;
        o.fillOrigin = item.fillOrigin;
        o.fillClockwise = item.fillClockwise;
        o.rotation = item.rotation;
        o.border = item.border;
        o.preserveAspect = item.preserveAspect;
        o.cropToFill = item.cropToFill;
        // An item that names no sprite is a different case: it goes on to DrawImage with null and
        // is drawn as a quad without a texture.
        if (!sprite && !item.sprite.empty()) {
            // A missing sprite shows the checker where it should be.
            static const Texture kMissing = [] {
                Texture t;
                t.missing = true;
                return t;
            }();
            // The missing flag leads Of to the checker. This picks the Texture overload, so the
            // checker fills the rect whatever aspect the item asks for.
            DrawImage(rect, &kMissing, item.color, o);
            continue;
        }
        DrawImage(rect, sprite.get(), item.color, o);
    }
}

}  // namespace eng
