#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Image.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"
#include "engine/render/Transform.h"

namespace engine {

/// The GL blend factors, by their GL values.
enum class BlendFactor : unsigned {
    Zero = 0,
    One = 1,
    SourceAlpha = 0x0302,
    OneMinusSourceAlpha = 0x0303,
    DestinationAlpha = 0x0304,
};

/// What a drawn colour and the one under it are multiplied by before they are added.
struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    friend constexpr bool operator==(BlendFunc, BlendFunc) = default;
};

inline constexpr BlendFunc kPremultipliedBlend{BlendFactor::One, BlendFactor::OneMinusSourceAlpha};
inline constexpr BlendFunc kStraightAlphaBlend{BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha};

/// A corner of a quad as the shaders get it, in world points.
struct Vertex {
    Point position;
    float depth = 0;
    Color4 color;
    Point texCoord;
};

/// A textured rectangle in a node's space. The corners go top left, bottom left, top right, bottom right.
struct Quad {
    std::array<Point, 4> corners;
    std::array<Point, 4> texCoords;

    /// `area` showing the part `pixels` of a texture, measured from its top left. In a sheet a `rotated` part lies
    /// turned a quarter clockwise, and `pixels` has its upright width and height.
    static Quad showing(const Rect& area, const Rect& pixels, Size textureSize, bool rotated = false);
};

/// What consecutive quads must share to go out in one draw call.
struct Material {
    Texture* texture = nullptr;        ///< Null is plain white.
    ShaderProgram* program = nullptr;  ///< Null is the standard program.
    BlendFunc blend;

    friend bool operator==(const Material&, const Material&) = default;
};

/// The pixels that a pass draws on.
struct RenderTarget {
    Size points;    ///< The part of the world that is shown, from its origin.
    Rect viewport;  ///< Where it is shown, in pixels from the bottom left.
    Color4 background;
};

/// Draws quads with OpenGL ES 2, in batches. Without a GL context it batches and counts but does not rasterise.
class Renderer {
public:
    static Renderer* getInstance();
    static bool hasContext();

    /// Clears the bound framebuffer. Whatever is drawn outside a pass is dropped.
    void beginPass(const RenderTarget& target);
    void endPass();
    /// The draw calls of the pass that is running or ran last.
    int getDrawCallCount() const { return drawCalls_; }

    /// The material's texture and program must live until the pass ends.
    void drawQuad(const Material& material, const Quad& quad, Color4 color, const Transform& transform);

    void fillRect(const Rect& area, Color4 color, const Transform& transform);
    void drawPoint(Point center, float size, Color4 color, const Transform& transform);
    void drawLine(Point from, Point to, float width, Color4 color, const Transform& transform);
    void drawQuadraticBezier(const std::array<Point, 3>& controls, int segments, float width, Color4 color,
                             const Transform& transform);

    /// The box outside which nothing is drawn, in world points; none while the scissor test is off.
    const std::optional<Rect>& getScissor() const { return scissor_; }
    void setScissor(const std::optional<Rect>& box);

    /// The bound framebuffer's pixels; none without a context.
    static std::optional<Image> readPixels(int width, int height);

private:
    Renderer();

    void flush();
    void rasterize();

    RenderTarget target_;
    std::optional<Rect> scissor_;
    Material material_;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    Ref<Texture> white_;
    int drawCalls_ = 0;
    bool inPass_ = false;
    bool rasterizing_ = false;
};

}  // namespace engine
