/*
 * Compiles a vertex and a fragment source, links them and keeps the resulting GL program. Build
 * goes through Compile for each stage and fetches failure messages with InfoLog; it swaps in the
 * new program only once linking has succeeded, so a failed rebuild leaves the earlier one usable.
 * The Set functions write to whichever program is in use, so Use must come first. All of it needs
 * a current GL context, the destructor included.
 */
#include "client/ShaderProgram.h"

#include <vector>

#include <glm/gtc/type_ptr.hpp>

namespace zorvic::client {

namespace {

// GLSL wants the version line ahead of any other code, so the sources passed to Build must not
// bring their own.
constexpr std::string_view kHeader = "#version 330 core\nprecision mediump float;\n";

// The compiler's or linker's message (shaders and programs share the signatures).
std::string InfoLog(GLuint object, void (*getParameter)(GLuint, GLenum, GLint*),
                    void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    GLint length = 0;
    getParameter(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing zero and is 0 when there is no log; one byte then
    // still gives an empty string.
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    getLog(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

GLuint Compile(GLenum kind, std::string_view source, std::string& error) {
    const std::string text = std::string(kHeader) + std::string(source);
    const GLuint shader = glCreateShader(kind);
    const char* data = text.c_str();
    glShaderSource(shader, 1, &data, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
                InfoLog(shader, glGetShaderiv, glGetShaderInfoLog);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::Build(std::string_view vertexSource, std::string_view fragmentSource,
                          std::string& error) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vertex) return false;
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // A shader attached to a program is only marked for deletion and goes away with that program,
    // so nothing is left to free later.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "shader link: " + InfoLog(program, glGetProgramiv, glGetProgramInfoLog);
        glDeleteProgram(program);
        return false;
    }
    // Uniform locations belong to one linked program, so callers must look them up again after a
    // rebuild.
    if (program_) glDeleteProgram(program_);
    program_ = program;
    return true;
}

// glm stores matrices column by column as GL expects, hence no transpose. GL silently ignores a
// location of -1, as for a uniform the program does not use.
void ShaderProgram::Set(GLint location, const glm::mat4& value) {
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::Set(GLint location, const glm::mat3& value) {
    glUniformMatrix3fv(location, 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::Set(GLint location, glm::vec4 value) {
    glUniform4fv(location, 1, glm::value_ptr(value));
}
void ShaderProgram::Set(GLint location, glm::vec3 value) {
    glUniform3fv(location, 1, glm::value_ptr(value));
}
void ShaderProgram::Set(GLint location, glm::vec2 value) {
    glUniform2fv(location, 1, glm::value_ptr(value));
}
void ShaderProgram::Set(GLint location, float value) {
    glUniform1f(location, value);
}
void ShaderProgram::Set(GLint location, int value) {
    glUniform1i(location, value);
}

}  // namespace zorvic::client
