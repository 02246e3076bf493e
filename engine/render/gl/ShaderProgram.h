#pragma once
// One linked GLSL program. Sources are written once for both desktop GL 3.3
// core and OpenGL ES 3.0; the version line is chosen for the running context.
#include <string>
#include <unordered_map>

#include "engine/math/Math.h"

namespace eng::gl {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Needs a current context. On failure `error` holds the compiler's log.
    bool Build(const std::string& name, const char* vertexBody, const char* fragmentBody, std::string* error);
    void Use() const;
    bool valid() const { return program_ != 0; }

    void Set(const char* uniform, int v);
    void Set(const char* uniform, float v);
    void Set(const char* uniform, Vector2 v);
    void Set(const char* uniform, Vector3 v);
    void Set(const char* uniform, Color c);  // as vec4
    void SetRgb(const char* uniform, Color c);
    void Set(const char* uniform, const Matrix4x4& m);
    void SetMat3(const char* uniform, const float* m9);
    void SetMatrices(const char* uniform, const Matrix4x4* matrices, int count);  // mat4[count]
    void SetArray(const char* uniform, const float* values, int count);           // float[count]
    void SetArray3(const char* uniform, const float* values, int count);          // vec3[count]

private:
    int Location(const char* uniform);
    unsigned program_ = 0;
    std::unordered_map<std::string, int> locations_;
};

// The version header for the current context ("#version 330 core" or "300 es").
const char* ShaderHeader();

}  // namespace eng::gl
