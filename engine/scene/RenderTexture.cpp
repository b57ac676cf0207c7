/*
 * Draws nodes into a texture through its own framebuffer and reads the pixels back. `create`
 * checks the size and the context before the constructor makes its GL calls. Drawing and reading
 * bind the framebuffer through `BoundFramebuffer`, which puts the former one back at the end of
 * the scope, so the caller's binding survives.
 */
#include "engine/scene/RenderTexture.h"

#include <GLES2/gl2.h>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// Binds a framebuffer for a scope. The shell's own need not be number 0.
class BoundFramebuffer {
public:
    explicit BoundFramebuffer(GLuint framebuffer) {
        // Restoring what was bound, rather than 0, lets scopes nest, as when the constructor calls
        // `render`.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }
    BoundFramebuffer(const BoundFramebuffer&) = delete;
    BoundFramebuffer& operator=(const BoundFramebuffer&) = delete;
    ~BoundFramebuffer() { glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous_)); }

private:
    GLint previous_ = 0;
};

}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    if (!Image::isValidSize(width, height) || !Renderer::hasContext()) return nullptr;
    return makeAutoreleased<RenderTexture>(width, height);
}

RenderTexture::RenderTexture(int width, int height) : width_(width), height_(height) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer_);
    const BoundFramebuffer bound(framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    // Given null pixels, the texture starts with undefined contents; this clears it to transparent
    // black.
    render(nullptr);
}

RenderTexture::~RenderTexture() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

void RenderTexture::render(Node* node, Color4 background) {
    const BoundFramebuffer bound(framebuffer_);
    const Size size{static_cast<float>(width_), static_cast<float>(height_)};
    Renderer& renderer = *Renderer::getInstance();
    renderer.beginPass({size, {0, 0, size.width, size.height}, background});
    // The node's own placement still counts: a 100x100 node at (0, 0) with a centred anchor covers
    // -50 to 50, so just its top right quarter can show.
    if (node) node->visit(renderer, kIdentity);
    renderer.endPass();
}

std::optional<Image> RenderTexture::readImage() const {
    const BoundFramebuffer bound(framebuffer_);
    return Renderer::readPixels(width_, height_);
}

bool RenderTexture::saveToFile(const std::string& path) const {
    const auto image = readImage();
    return image && image->savePng(path);
}

}  // namespace engine
