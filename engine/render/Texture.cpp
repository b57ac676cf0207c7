/*
 * Checks an image and keeps its pixels in memory until the first bind, which uploads them and
 * gives the memory back; later binds just select the texture.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

namespace engine {

Texture* Texture::create(Image image) {
    const Size size{static_cast<float>(image.width), static_cast<float>(image.height)};
    return create(std::move(image), size);
}

Texture* Texture::create(Image image, Size contentSize) {
    if (!Image::isValidSize(image.width, image.height) ||
        image.pixels.size() < image.pixelCount() * image.bytesPerPixel()) {
        return nullptr;
    }
    return makeAutoreleased<Texture>(std::move(image), contentSize);
}

Texture::Texture(Image image, Size contentSize) : image_(std::move(image)), contentSize_(contentSize) {}

Texture::~Texture() {
    if (name_ != 0) glDeleteTextures(1, &name_);
}

void Texture::bind() {
    if (name_ != 0) {
        glBindTexture(GL_TEXTURE_2D, name_);
        return;
    }
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    // GLES 2 samples a picture whose sides are not powers of two only with clamped edges and a
    // filter without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // Moved into a local so that the memory is freed on return; image_ keeps its sides and flags.
    const std::vector<uint8_t> pixels = std::move(image_.pixels);
    const GLenum format = image_.hasAlpha ? GL_RGBA : GL_RGB;
    // Rows are tightly packed: three RGB pixels take 9 bytes, where the default alignment of 4
    // would expect 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), image_.width, image_.height, 0, format, GL_UNSIGNED_BYTE,
                 pixels.data());
}

}  // namespace engine
