#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Image.h"

namespace engine {

/// A picture for the GPU. The pixels move there when they are first drawn, so making one needs no GL context.
class Texture : public Object {
public:
    /// Null when the image is empty, too large, or has fewer bytes than its size says.
    static Texture* create(Image image);
    /// As above, for a picture that is stretched over another size in points than its size in pixels.
    static Texture* create(Image image, Size contentSize);

    Texture(Image image, Size contentSize);
    ~Texture() override;

    Size getContentSize() const { return contentSize_; }
    bool isPremultiplied() const { return image_.isPremultiplied; }

    /// For the renderer.
    void bind();

private:
    Image image_;
    Size contentSize_;
    unsigned name_ = 0;
};

}  // namespace engine
