#pragma once
// Draws a mesh with its materials: a built-in primitive ("Cube", "Sphere",
// "Capsule", "Cylinder", "Plane", "Quad") or a mesh asset by name. Each
// material draws the mesh once, in order, so a second material lies over
// the first (indicator textures on items use this).
#include <string>

#include "engine/render/Renderer.h"

namespace eng {

class MeshRenderer final : public Renderer {
public:
    std::string mesh = "Cube";
};

}  // namespace eng
