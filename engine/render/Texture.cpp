/*
 * Keeps a texture's pixels, or the means to get them, for uploading. They come from an image, a
 * picture file, a painter that makes patches on demand, or a recorded drawing. Changes gather as
 * patches or as a range of rows until `didUpload` clears them, and pixels that a file can give
 * again are dropped then too.
 */
#include "render/Texture.h"

#include <algorithm>

#include "core/Log.h"
#include "render/DrawList.h"

namespace qan {

Texture::Texture(Image pixels)
    : m_size{static_cast<float>(pixels.width()), static_cast<float>(pixels.height())}, m_pixels(std::move(pixels)) {}

Texture::Texture(int width, int height, Painter paint)
    : m_size{static_cast<float>(width), static_cast<float>(height)}, m_paint(std::move(paint)) {}

Texture::Texture(Image pixels, std::string path) : Texture(std::move(pixels)) {
    m_path = std::move(path);
    m_opaque = m_pixels.isOpaque();
}

Texture::Texture(std::future<std::optional<Image>> decoding, std::string path)
    : m_decoding(std::move(decoding)), m_path(std::move(path)) {}

Texture::Texture(std::unique_ptr<DrawList> drawing) : m_size(drawing->canvas().size), m_drawing(std::move(drawing)) {}

Texture::~Texture() = default;

void Texture::takeDecoded() const {
    // Waits for the decoder if need be, and can run only once, since `get` leaves the future
    // invalid.
    std::optional<Image> decoded = m_decoding.get();
    if (!decoded) {
        log::error("Cannot read the picture {}", m_path);
        decoded = Image(1, 1);
    }
    m_size = {static_cast<float>(decoded->width()), static_cast<float>(decoded->height())};
    m_opaque = decoded->isOpaque();
    m_pixels = std::move(*decoded);
}

std::size_t Texture::bytes() const {
    const Size whole = size();
    return static_cast<std::size_t>(whole.width) * static_cast<std::size_t>(whole.height) * Image::kBytesPerPixel;
}

std::size_t Texture::heldBytes() const {
    std::size_t bytes = m_pixels.bytes().size();
    for (const Patch& patch : m_patches) bytes += patch.pixels.bytes().size();
    return bytes;
}

void Texture::update(int x, int y, Image patch) {
    const bool fits = x >= 0 && y >= 0 && x + patch.width() <= m_size.width && y + patch.height() <= m_size.height;
    // The paste is tried last because it already changes the pixels. A file's texture refuses
    // patches, which would be lost when its picture is read again.
    if (!m_path.empty() || m_drawing || !fits || (!m_paint && !m_pixels.paste(x, y, patch))) {
        log::error("A texture cannot take a patch of {}x{} at {},{}", patch.width(), patch.height(), x, y);
        return;
    }
    if (m_paint) {
        m_patches.push_back({x, y, std::move(patch)});
        return;
    }
    // Equal ends mean no changed rows. Patches over rows 10 to 13 and 30 to 33 give 10 to 34, the
    // end excluded, so the rows between count as changed.
    m_changedBegin = m_changedBegin == m_changedEnd ? y : std::min(m_changedBegin, y);
    m_changedEnd = std::max(m_changedEnd, y + patch.height());
}

const Image& Texture::pixels() {
    if (m_decoding.valid()) {
        settle();
        return m_pixels;
    }
    if (m_pixels.empty() && !m_path.empty()) {
        m_pixels = Image::load(m_path).value_or(Image());
        if (m_pixels.empty()) log::error("The picture {} can no longer be read", m_path);
    }
    return m_pixels;
}

const std::vector<Texture::Patch>& Texture::patches(bool all) {
    // Waiting patches go first, so that a full repaint does not add to them.
    if (all && m_paint) {
        m_patches.clear();
        m_paint(*this);
    }
    return m_patches;
}

void Texture::didUpload() {
    m_patches.clear();
    m_changedBegin = m_changedEnd = 0;
    // Pixels without a path stay, as no file could give them again.
    if (!m_path.empty()) m_pixels = Image();
}

}  // namespace qan
