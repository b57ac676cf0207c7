#include "LuaCustom/widgets/GraySprite.h"

#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr const char* kGreyFragmentShader = R"(
#ifdef GL_ES
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_fragmentColor;

void main() {
    float alpha = texture2D(u_texture, v_texCoord).a;
    float grey = dot(texture2D(u_texture, v_texCoord).rgb, vec3(0.299,0.587,0.114));
    gl_FragColor = vec4(grey, grey, grey, alpha);
}
)";

void logGraphicsError(const char* function, int line) {
    if (const unsigned error = takeGraphicsError()) {
        LOG_ERROR("OpenGL error 0x%04X in %s %s %d\n", error, __FILE__, function, line);
    }
}

}  // namespace

GraySprite* GraySprite::create(const std::string& file) {
    auto* sprite = makeAutoreleased<GraySprite>();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

bool GraySprite::initWithTexture(Texture* texture, const Rect& rect) {
    if (!Sprite::initWithTexture(texture, rect)) return false;
    initProgram();
    return true;
}

void GraySprite::initProgram() {
    const auto program = makeRef<ShaderProgram>(ShaderProgram::kStandardVertexShader, kGreyFragmentShader);
    setProgram(program);
    logGraphicsError(__func__, __LINE__);

    program->bindAttribute("a_position", VertexAttribute::Position);
    program->bindAttribute("a_color", VertexAttribute::Color);
    program->bindAttribute("a_texCoord", VertexAttribute::TexCoord);
    logGraphicsError(__func__, __LINE__);

    program->link();
    logGraphicsError(__func__, __LINE__);
}

void GraySprite::listenBackToForeground(Object* /*sender*/) {
    // The old program goes first: in a new context its name may be the very one that the new program is given.
    setProgram(nullptr);
    initProgram();
}

void GraySprite::draw() {
    draw(*Renderer::getInstance(), nodeToWorld());
}
