#pragma once
// Geometry on the CPU: built-in primitives with normals and UVs, sized like
// the editor's defaults (unit cube, sphere of diameter 1, capsule and cylinder
// 2 tall, a 10x10 ground plane facing up, a unit quad facing -Z).
//
// Winding: front faces are clockwise as seen by the camera (the world is
// left-handed, +Z forward), i.e. Cross(b - a, c - a) points along the normal.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace eng::gl {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

// Up to four joints per vertex and their weights (summing to 1). Joint
// numbers are floats so the vertex shader reads them without integer inputs.
struct SkinWeights {
    float joints[4] = {0, 0, 0, 0};
    float weights[4] = {1, 0, 0, 0};
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<SkinWeights> skin;  // empty, or one per vertex for a skinned mesh

    Vector3 boundsMin() const;
    Vector3 boundsMax() const;
};

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

MeshData MakeBox(Vector3 size = {1, 1, 1});
MeshData MakeSphere(float radius = 0.5f, int segments = 24, int rings = 16);
MeshData MakeCapsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int capRings = 8);
MeshData MakeCylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
MeshData MakePlane(float width = 10.0f, float depth = 10.0f, int divisions = 10);
MeshData MakeQuad(float width = 1.0f, float height = 1.0f);
MeshData MakePrimitive(PrimitiveType type);

// A quad of `size` facing -Z whose borders keep their size when it stretches:
// `border` (left, bottom, right, top) in the same units as size, `borderUv`
// the same borders as fractions of the texture.
MeshData MakeSlicedQuad(Vector2 size, Vector4 border, Vector4 borderUv);

// "Cube"/"Box", "Sphere", "Capsule", "Cylinder", "Plane", "Quad" (any case).
bool PrimitiveFromName(std::string_view name, PrimitiveType& out);

}  // namespace eng::gl
