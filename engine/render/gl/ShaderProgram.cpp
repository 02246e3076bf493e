/*
 * Compiles a vertex and a fragment body behind a shared version header, links them, and sets
 * uniforms by name. A successful Build installs the program, Use binds it, and the setters then
 * look up a location and upload the value. The setters write to whichever program is bound, while
 * locations come from this one, so Use has to come first. The object owns its GL program and
 * deletes it on destruction, which needs the context still current.
 */
#include "engine/render/gl/ShaderProgram.h"

#include <epoxy/gl.h>

#include <vector>

namespace eng::gl {
namespace {

// Returns 0 and fills `log` on failure, having already deleted the shader, so the caller has
// nothing to release for that stage.
GLuint Compile(GLenum stage, const char* body, std::string& log) {
    GLuint s = glCreateShader(stage);
    const char* parts[2] = {ShaderHeader(), body};
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // The reported length counts the terminating zero. Keeping at least one zeroed char makes
        // the text a valid empty string when the driver gives no log.
        std::vector<char> text(static_cast<size_t>(len > 1 ? len : 1));
        glGetShaderInfoLog(s, len, nullptr, text.data());
        log = text.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

const char* ShaderHeader() {
    return epoxy_is_desktop_gl() ? "#version 330 core\n"
                                 : "#version 300 es\nprecision highp float;\nprecision highp int;\n";
}

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::Build(const std::string& name, const char* vertexBody, const char* fragmentBody,
                          std::string* error) {
    std::string log;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexBody, log);
    if (!vs) {
        if (error) *error = name + " vertex shader: " + log;
        return false;
    }
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentBody, log);
    if (!fs) {
        glDeleteShader(vs);
        if (error) *error = name + " fragment shader: " + log;
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Deleting an attached shader only marks it; GL frees it once the program goes, so no shader
    // handles need to be kept.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[2048] = {};
        glGetProgramInfoLog(p, sizeof text, nullptr, text);
        glDeleteProgram(p);
        if (error) *error = name + " link: " + text;
        return false;
    }
    // The old program is replaced only after the new one has linked, so a failed rebuild leaves
    // the previous one usable. Cached locations belong to the old program and must go with it.
    if (program_) glDeleteProgram(program_);
    program_ = p;
    locations_.clear();
    return true;
}

void ShaderProgram::Use() const { glUseProgram(program_); }

int ShaderProgram::Location(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    int loc = glGetUniformLocation(program_, uniform);
    // A name the program lacks is cached as -1 too, and GL silently ignores uploads to that
    // location.
    locations_.emplace(uniform, loc);
    return loc;
}

void ShaderProgram::Set(const char* u, int v) { glUniform1i(Location(u), v); }
void ShaderProgram::Set(const char* u, float v) { glUniform1f(Location(u), v); }
void ShaderProgram::Set(const char* u, Vector2 v) { glUniform2f(Location(u), v.x, v.y); }
void ShaderProgram::Set(const char* u, Vector3 v) { glUniform3f(Location(u), v.x, v.y, v.z); }
void ShaderProgram::Set(const char* u, Color c) { glUniform4f(Location(u), c.r, c.g, c.b, c.a); }
void ShaderProgram::SetRgb(const char* u, Color c) { glUniform3f(Location(u), c.r, c.g, c.b); }
void ShaderProgram::Set(const char* u, const Matrix4x4& m) { glUniformMatrix4fv(Location(u), 1, GL_FALSE, m.m); }
void ShaderProgram::SetArray(const char* u, const float* v, int n) { glUniform1fv(Location(u), n, v); }
void ShaderProgram::SetArray3(const char* u, const float* v, int n) { glUniform3fv(Location(u), n, v); }
void ShaderProgram::SetMat3(const char* u, const float* m9) { glUniformMatrix3fv(Location(u), 1, GL_FALSE, m9); }
void ShaderProgram::SetMatrices(const char* u, const Matrix4x4* m, int n) {
    static_assert(sizeof(Matrix4x4) == 16 * sizeof(float), "matrices are uploaded as packed floats");
    // The count check also keeps m[0] from being read when there are no matrices.
    if (n > 0) glUniformMatrix4fv(Location(u), n, GL_FALSE, m[0].m);
}

}  // namespace eng::gl
