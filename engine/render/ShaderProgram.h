#pragma once

#include <array>

#include "engine/base/Object.h"

namespace engine {

/// Where the renderer feeds the members of a `Vertex`.
enum class VertexAttribute : unsigned { Position = 0, Color = 1, TexCoord = 2 };

/// A GLES 2 program with the uniforms `u_projection` and `u_texture`. Without a GL context it does nothing.
class ShaderProgram : public Object {
public:
    /// Takes `a_position`, `a_color` and `a_texCoord`; hands on `v_fragmentColor` and `v_texCoord`.
    static const char* const kStandardVertexShader;

    /// Texture times vertex colour: what a sprite uses unless it is given another.
    static ShaderProgram* standard();

    /// Compiles both shaders and logs what the compiler objects to.
    ShaderProgram(const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram() override;

    void bindAttribute(const char* name, VertexAttribute attribute);
    /// Links and looks the uniforms up. A program that fails is logged and draws nothing.
    bool link();

    /// For the renderer; false when the program cannot draw.
    bool use(const std::array<float, 4>& projection) const;

private:
    unsigned name_ = 0;
    int projectionUniform_ = -1;
    bool linked_ = false;
};

/// Takes the pending GL error: 0 when there is none, or no context.
unsigned takeGraphicsError();

}  // namespace engine
