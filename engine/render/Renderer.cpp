/*
 * Collects quads as transformed vertices and sends them to GL in batches. drawQuad takes quads
 * between beginPass and endPass, and the other drawing methods build quads for it. A batch goes
 * out through flush when the material changes, the vertex list is full, the scissor box is set or
 * the pass ends, so quads reach GL in the order of the calls. inPass_ decides whether quads are
 * kept, and rasterizing_ whether GL is called for them.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include <GLES2/gl2.h>

#include "engine/base/Numbers.h"

namespace engine {
namespace {

/// As many as 16-bit indices can address.
constexpr size_t kMaxVertices = 1 << 16;
constexpr size_t kVerticesPerQuad = 4;
constexpr std::array<uint16_t, 6> kQuadIndices{0, 1, 2, 2, 1, 3};

std::array<Point, 4> cornersOf(const Rect& area) {
    return {{{area.x, area.maxY()}, {area.x, area.y}, {area.maxX(), area.maxY()}, {area.maxX(), area.y}}};
}

// GL reads the memory at first when glDrawElements runs, so vertices_ must not change in between.
// Byte values are normalised, which turns 255 into 1.0.
void feed(VertexAttribute attribute, GLint count, GLenum type, const void* first) {
    const auto index = static_cast<GLuint>(attribute);
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), first);
}

/// The nearest pixel boundary, well inside what GL can add up.
GLint toPixelEdge(float position) {
    constexpr GLint kFar = 1 << 15;
    return std::clamp(truncate<GLint>(std::round(position)), -kFar, kFar);
}

// Rounds both edges and not the size, so that boxes that touch still touch in pixels: x 0.4 with
// width 10.2 gives the edges 0 and 11, and a neighbour starting at 10.6 begins at 11. GL rejects a
// negative size, hence the zero.
void setPixelBox(void (*setter)(GLint, GLint, GLsizei, GLsizei), const Rect& box) {
    const GLint left = toPixelEdge(box.x);
    const GLint bottom = toPixelEdge(box.y);
    setter(left, bottom, std::max(0, toPixelEdge(box.maxX()) - left), std::max(0, toPixelEdge(box.maxY()) - bottom));
}

}  // namespace

// A rotated part takes up its height across the sheet and its width down it. In a texture of 100
// by 100, pixels {10, 20, 30, 40} then span 0.1 to 0.5 across and 0.2 to 0.5 down, and the upright
// top left corner lies at the top right.
Quad Quad::showing(const Rect& area, const Rect& pixels, Size textureSize, bool rotated) {
    const float left = pixels.x / textureSize.width;
    const float top = pixels.y / textureSize.height;
    const float right = (pixels.x + (rotated ? pixels.height : pixels.width)) / textureSize.width;
    const float bottom = (pixels.y + (rotated ? pixels.width : pixels.height)) / textureSize.height;
    if (rotated) return {cornersOf(area), {{{right, top}, {left, top}, {right, bottom}, {left, bottom}}}};
    return {cornersOf(area), {{{left, top}, {left, bottom}, {right, top}, {right, bottom}}}};
}

Renderer* Renderer::getInstance() {
    static auto* instance = new Renderer;
    return instance;
}

// The index pattern is the same for every batch, so it is built once for the largest: 16384 quads,
// the second of which uses 4, 5, 6, 6, 5, 7.
Renderer::Renderer() : white_(Texture::create(Image{1, 1, true, true, {255, 255, 255, kOpaque}})) {
    for (size_t first = 0; first < kMaxVertices; first += kVerticesPerQuad) {
        for (const uint16_t corner : kQuadIndices) indices_.push_back(static_cast<uint16_t>(first + corner));
    }
}

bool Renderer::hasContext() {
    return glGetString(GL_VERSION) != nullptr;
}

void Renderer::beginPass(const RenderTarget& target) {
    target_ = target;
    drawCalls_ = 0;
    inPass_ = true;
    rasterizing_ = hasContext();
    if (!rasterizing_) return;

    const auto unit = [](uint8_t channel) { return static_cast<float>(channel) / 255; };
    const Color4 background = target.background;
    glClearColor(unit(background.r), unit(background.g), unit(background.b), unit(background.a));
    // glClear obeys the scissor test, which endPass leaves off, so the clear reaches the whole
    // framebuffer and not just the viewport.
    glClear(GL_COLOR_BUFFER_BIT);
    setPixelBox(glViewport, target.viewport);
    glEnable(GL_BLEND);
}

// The scissor goes first, while rasterizing_ is still set: that sends the last batch to GL and
// switches the test off.
void Renderer::endPass() {
    setScissor(std::nullopt);
    inPass_ = false;
    rasterizing_ = false;
}

// Corners are transformed here and not in the shader, so quads with different transforms can share
// a batch. The colour is used as given; for the default blend it has to be premultiplied already.
void Renderer::drawQuad(const Material& material, const Quad& quad, Color4 color, const Transform& transform) {
    if (!inPass_) return;
    if (material != material_ || vertices_.size() == kMaxVertices) {
        flush();
        material_ = material;
    }
    for (size_t corner = 0; corner < kVerticesPerQuad; ++corner) {
        vertices_.push_back({apply(transform, quad.corners[corner]), 0, color, quad.texCoords[corner]});
    }
}

void Renderer::fillRect(const Rect& area, Color4 color, const Transform& transform) {
    drawQuad({}, {cornersOf(area), {}}, premultiplied(color), transform);
}

void Renderer::drawPoint(Point center, float size, Color4 color, const Transform& transform) {
    fillRect({center.x - size / 2, center.y - size / 2, size, size}, color, transform);
}

// The line is a quad with flat ends: from (0, 0) to (10, 0) with width 2, across is (0, 1) and the
// corners lie at y 1 and -1.
void Renderer::drawLine(Point from, Point to, float width, Color4 color, const Transform& transform) {
    const Point along = (to - from).normalized() * (width / 2);
    const Point across{-along.y, along.x};
    drawQuad({}, {{from + across, from - across, to + across, to - across}, {}}, premultiplied(color), transform);
}

void Renderer::drawQuadraticBezier(const std::array<Point, 3>& controls, int segments, float width, Color4 color,
                                   const Transform& transform) {
    Point from = controls[0];
    // The last t is exactly 1, so the curve ends on controls[2]. Zero segments draw nothing.
    for (int segment = 1; segment <= segments; ++segment) {
        const float t = static_cast<float>(segment) / static_cast<float>(segments);
        const Point to = controls[0] * ((1 - t) * (1 - t)) + controls[1] * (2 * t * (1 - t)) + controls[2] * (t * t);
        drawLine(std::exchange(from, to), to, width, color, transform);
    }
}

// Flushes before the change, because the quads already collected belong under the old box.
void Renderer::setScissor(const std::optional<Rect>& box) {
    flush();
    scissor_ = box;
    if (!rasterizing_) return;
    if (!box) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& viewport = target_.viewport;
    // A viewport 1080 pixels wide that shows 360 points gives 3, so a box at x 10 starts 30 pixels
    // into the viewport.
    const float scaleX = viewport.width / target_.points.width;
    const float scaleY = viewport.height / target_.points.height;
    glEnable(GL_SCISSOR_TEST);
    setPixelBox(glScissor, {viewport.x + box->x * scaleX, viewport.y + box->y * scaleY, box->width * scaleX,
                            box->height * scaleY});
}

void Renderer::flush() {
    if (vertices_.empty()) return;
    if (rasterizing_) rasterize();
    ++drawCalls_;
    vertices_.clear();
}

void Renderer::rasterize() {
    const ShaderProgram* program = material_.program ? material_.program : ShaderProgram::standard();
    // Maps world points to GL's range of -1 to 1: with 360 points across, x 270 becomes 270 * 2 /
    // 360 - 1 = 0.5. If the program did not link, the batch is dropped.
    if (!program->use({2 / target_.points.width, 2 / target_.points.height, -1, -1})) return;
    (material_.texture ? material_.texture : white_.get())->bind();

    // Alpha adds up as coverage whatever the pair, so the screen stays opaque and an offscreen copy keeps its alpha.
    glBlendFuncSeparate(static_cast<GLenum>(material_.blend.source), static_cast<GLenum>(material_.blend.destination),
                        GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    feed(VertexAttribute::Position, 3, GL_FLOAT, &vertices_[0].position);
    feed(VertexAttribute::Color, 4, GL_UNSIGNED_BYTE, &vertices_[0].color);
    feed(VertexAttribute::TexCoord, 2, GL_FLOAT, &vertices_[0].texCoord);
    const size_t indexCount = vertices_.size() / kVerticesPerQuad * kQuadIndices.size();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, indices_.data());
}

std::optional<Image> Renderer::readPixels(int width, int height) {
    if (!hasContext()) return std::nullopt;
    Image image = Image::blank(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

    // GL counts rows from the bottom.
    const auto rowSize = static_cast<ptrdiff_t>(image.bytesPerPixel()) * width;
    // Rows are swapped from the outside in; with an odd height the middle row stays put.
    for (int row = 0; row < height / 2; ++row) {
        const auto upper = image.pixels.begin() + row * rowSize;
        std::swap_ranges(upper, upper + rowSize, image.pixels.end() - (row + 1) * rowSize);
    }
    image.isPremultiplied = true;
    return image;
}

}  // namespace engine
