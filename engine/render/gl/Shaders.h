#pragma once
// GLSL bodies (the version line is added at build time). They stay within
// what OpenGL ES 3.0 offers so the same sources run on phones.
namespace eng::gl::shaders {

extern const char* const kLitVertex;
extern const char* const kSkinnedVertex;  // holds Mesh::kMaxJoints joint matrices
extern const char* const kLitFragment;
extern const char* const kOverlayVertex;
extern const char* const kImageFragment;
extern const char* const kFilledImageFragment;
extern const char* const kTextFragment;
extern const char* const kFullscreenVertex;
extern const char* const kScreenFilterFragment;

}  // namespace eng::gl::shaders
