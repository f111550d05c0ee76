// ShaderProgram: a vertex + fragment program. Sources are written in the subset
// GLSL 3.30 and GLSL ES 3.00 share; the version line is added here.
#pragma once

#include <string>
#include <string_view>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace zorvic::client {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // False with the compiler's or linker's message in `error`.
    bool Build(std::string_view vertexSource, std::string_view fragmentSource, std::string& error);
    void Use() const { glUseProgram(program_); }
    GLint Location(const char* name) const { return glGetUniformLocation(program_, name); }

    static void Set(GLint location, const glm::mat4& value);
    static void Set(GLint location, const glm::mat3& value);
    static void Set(GLint location, glm::vec4 value);
    static void Set(GLint location, glm::vec3 value);
    static void Set(GLint location, glm::vec2 value);
    static void Set(GLint location, float value);
    static void Set(GLint location, int value);

private:
    GLuint program_ = 0;
};

}  // namespace zorvic::client
