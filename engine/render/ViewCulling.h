#pragma once
// What the camera can see. A mesh whose bounds lie wholly outside the view
// still costs its every vertex in a software renderer (transformed, clipped
// and thrown away on one thread before any pixel is drawn), and most of a
// stage lies behind the player or off to the side: those draws are left out.
#include "engine/math/Math.h"
#include "engine/render/LightCulling.h"

namespace eng {

// The world box round a skinned mesh in its current pose: each vertex is a
// weighted mean of where its joints put it, so it lies within the boxes that
// the joints' matrices make of the resting box. No joints: the resting box.
WorldBox PosedBoxAround(const Matrix4x4& model, const Matrix4x4* joints, int jointCount, Vector3 min, Vector3 max);

class ViewFrustum {
public:
    // The six planes of a view-projection matrix (OpenGL clip space).
    static ViewFrustum Of(const Matrix4x4& viewProjection);

    // False only when the box lies wholly outside one of the planes; a box
    // near a corner of the view may pass though unseen, which costs a draw,
    // never a missing one.
    bool MaySee(const WorldBox& box) const;

private:
    struct Plane {
        Vector3 normal;  // pointing into the view
        float offset = 0;
    };
    Plane planes_[6];
};

}  // namespace eng
