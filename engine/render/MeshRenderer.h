#pragma once
// Draws a mesh with its materials: a built-in primitive ("Cube", "Sphere",
// "Capsule", "Cylinder", "Plane", "Quad") or a model asset by name (see
// Mesh.h). On a primitive every material draws it, each over the last
// (indicator textures on items use this). On a model, material i replaces
// part i's own material and materials past the last part draw it again.
#include <string>

#include "engine/render/Renderer.h"

namespace eng {

class MeshRenderer final : public Renderer {
public:
    std::string mesh = "Cube";
    // The model animation shown and its time (seconds); set by an animator
    // playing the model's clips, never by content. -1 is the rest pose.
    int animation = -1;
    float animationTime = 0;
};

}  // namespace eng
