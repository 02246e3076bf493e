/*
 * Keeps a renderer's material slots and copies a shared material when it is asked for through
 * material. sharedMaterials holds what is drawn, and instances_ remembers the copies this renderer
 * made, so that ownsMaterial can compare the two slot by slot.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Registry.h"
#include "engine/render/RenderRegistry.h"

namespace eng {

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) { SetMaterial(std::move(m), 0); }

// Owned means the slot still holds the copy made for it. Assigning another material breaks the
// match, so the next call to material copies that one.
bool Renderer::ownsMaterial(size_t index) const {
    return index < instances_.size() && index < sharedMaterials.size() && instances_[index] &&
           instances_[index] == sharedMaterials[index];
}

std::shared_ptr<Material> Renderer::material(size_t index) {
    if (index >= sharedMaterials.size() || !sharedMaterials[index]) return nullptr;
    if (!ownsMaterial(index)) {
        if (instances_.size() < sharedMaterials.size()) instances_.resize(sharedMaterials.size());
        instances_[index] = sharedMaterials[index]->Clone();
        sharedMaterials[index] = instances_[index];
    }
    return sharedMaterials[index];
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    std::vector<std::shared_ptr<Material>> out;
    out.reserve(sharedMaterials.size());
    for (size_t i = 0; i < sharedMaterials.size(); ++i) out.push_back(material(i));
    return out;
}

void Renderer::SetMaterial(std::shared_ptr<Material> m, size_t index) {
    // Assigning to slot 2 of an empty list makes three slots, the first two null.
    if (sharedMaterials.size() <= index) sharedMaterials.resize(index + 1);
    sharedMaterials[index] = std::move(m);
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> list) { sharedMaterials = std::move(list); }

void Renderer::OnEnable() { RenderRegistry::Join(world(), &RenderRegistry::renderers, this); }
void Renderer::OnDisable() { RenderRegistry::Leave(world(), &RenderRegistry::renderers, this); }

void RegisterRenderer(Registry& r) { r.Component<Renderer>("Renderer").Field("materials", &Renderer::sharedMaterials); }

}  // namespace eng
