#pragma once
// Draws a mesh with its materials: a built-in primitive ("Cube", "Sphere",
// "Capsule", "Cylinder", "Plane", "Quad") or a mesh asset by name (see
// Mesh.h). Material i draws submesh i; materials beyond the last submesh draw
// it again over the first pass, so a second material on a primitive lies
// over the first (indicator textures on items use this).
#include <string>

#include "engine/render/Renderer.h"

namespace eng {

class MeshRenderer final : public Renderer {
public:
    std::string mesh = "Cube";
};

}  // namespace eng
