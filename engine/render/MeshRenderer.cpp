/*
 * Exposes the mesh name to the registry, on top of Renderer's own fields.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Registry.h"

namespace eng {

void RegisterMeshRenderer(Registry& r) {
    r.Component<MeshRenderer>("MeshRenderer").Base<Renderer>().Field("mesh", &MeshRenderer::mesh);
}

}  // namespace eng
