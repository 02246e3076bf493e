#include "engine/render/MeshRenderer.h"

#include "engine/core/Registry.h"

namespace eng {

ENG_REGISTER(MeshRenderer) {
    Registry::Get().Component<MeshRenderer>("MeshRenderer").Base<Renderer>().Field("mesh", &MeshRenderer::mesh);
}

}  // namespace eng
