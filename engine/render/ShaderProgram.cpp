/*
 * Builds GL programs from two shader sources and selects one, with its projection, before a draw.
 * The order is construct, bindAttribute, link, then use; standard runs the first three for the one
 * program it shares. A failed link is logged, leaves linked_ false and makes use return false, so
 * the renderer skips the batch. Without a context name_ stays 0, and no GL call is made for the
 * program.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES2/gl2.h>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr GLsizei kReportSize = 1024;

// Nothing sets u_texture, so it keeps its initial 0 and samples texture unit 0, which is GL's
// active unit by default.
constexpr const char* kStandardFragmentShader = R"(
precision mediump float;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
}
)";

// A shader that does not compile is attached all the same; the link then fails, and that is what
// keeps the program from being used.
void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char report[kReportSize] = "";
        glGetShaderInfoLog(shader, kReportSize, nullptr, report);
        LOG_ERROR("cannot compile a shader: %s", report);
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on until its program goes.
}

}  // namespace

const char* const ShaderProgram::kStandardVertexShader = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec4 u_projection;  // scale, then offset
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
    gl_Position = vec4(a_position.xy * u_projection.xy + u_projection.zw, a_position.z, 1.0);
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

ShaderProgram* ShaderProgram::standard() {
    static ShaderProgram* const instance = [] {
        auto* program = new ShaderProgram(kStandardVertexShader, kStandardFragmentShader);
        program->bindAttribute("a_position", VertexAttribute::Position);
        program->bindAttribute("a_color", VertexAttribute::Color);
        program->bindAttribute("a_texCoord", VertexAttribute::TexCoord);
        program->link();
        return program;
    }();
    return instance;
}

ShaderProgram::ShaderProgram(const char* vertexSource, const char* fragmentSource) {
    if (!Renderer::hasContext()) return;
    name_ = glCreateProgram();
    attachShader(name_, GL_VERTEX_SHADER, vertexSource);
    attachShader(name_, GL_FRAGMENT_SHADER, fragmentSource);
}

ShaderProgram::~ShaderProgram() {
    if (name_ != 0) glDeleteProgram(name_);
}

// GL applies the location at the next link, so this has to be called before link.
void ShaderProgram::bindAttribute(const char* name, VertexAttribute attribute) {
    if (name_ != 0) glBindAttribLocation(name_, static_cast<GLuint>(attribute), name);
}

bool ShaderProgram::link() {
    if (name_ == 0) return false;
    glLinkProgram(name_);
    GLint status = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &status);
    linked_ = status == GL_TRUE;
    if (linked_) {
        projectionUniform_ = glGetUniformLocation(name_, "u_projection");
    } else {
        char report[kReportSize] = "";
        glGetProgramInfoLog(name_, kReportSize, nullptr, report);
        LOG_ERROR("cannot link a shader program: %s", report);
    }
    return linked_;
}

bool ShaderProgram::use(const std::array<float, 4>& projection) const {
    if (!linked_) return false;
    glUseProgram(name_);
    // A program without u_projection has the location -1, for which GL ignores the call.
    glUniform4fv(projectionUniform_, 1, projection.data());
    return true;
}

// glGetError clears the flag that it returns, so a second call does not report the same error
// again.
unsigned takeGraphicsError() {
    return Renderer::hasContext() ? glGetError() : 0;
}

}  // namespace engine
