#pragma once

#include <optional>
#include <string>

#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace engine {

/// An offscreen RGBA surface, one pixel per point, for reading back what a node looks like.
class RenderTexture : public Object {
public:
    /// Null without a GL context, or for a size that no texture can have.
    static RenderTexture* create(int width, int height);

    RenderTexture(int width, int height);
    ~RenderTexture() override;

    /// Clears the surface and draws the node as if its parent's origin were the bottom left corner.
    void render(Node* node, Color4 background = {0, 0, 0, 0});
    std::optional<Image> readImage() const;
    /// As PNG. False, with whatever was at the path left as it was, when the file cannot be written whole.
    bool saveToFile(const std::string& path) const;

private:
    int width_;
    int height_;
    unsigned texture_ = 0;
    unsigned framebuffer_ = 0;
};

}  // namespace engine
