#pragma once
// What every renderer has: its materials. Renderers share material assets
// until a material is asked for to be changed: `material()`/`materials()`
// first replace the shared asset with this renderer's own copy, so tinting one
// key or door never tints the others that use the same asset. The
// `sharedMaterial` accessors read and assign without copying.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace eng {

class Renderer : public Component {
public:
    // Content field "materials".
    std::vector<std::shared_ptr<Material>> sharedMaterials;

    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> m);

    // This renderer's own copy of material `index` (null when there is none).
    std::shared_ptr<Material> material(size_t index = 0);
    std::vector<std::shared_ptr<Material>> materials();
    // Assigning keeps the given material as is; it is copied again only if it
    // is not one of this renderer's own copies and someone asks to change it.
    void SetMaterial(std::shared_ptr<Material> m, size_t index = 0);
    void SetMaterials(std::vector<std::shared_ptr<Material>> list);
    bool ownsMaterial(size_t index) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Renderer() = default;  // only the concrete renderers are made

private:
    std::vector<std::shared_ptr<Material>> instances_;  // copies made by this renderer, by slot
};

}  // namespace eng
