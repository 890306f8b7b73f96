#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Color.h"

namespace qan {

/// Pixels in main memory: RGBA bytes with straight alpha, the top row first. A plain value.
///
///     Image dot(1, 1, Color{255, 0, 0, 255});
///     auto* texture = create<Texture>(std::move(dot));
class Image {
public:
    static constexpr int kBytesPerPixel = 4;

    Image() = default;
    Image(int width, int height, Color fill = Color{0, 0, 0, 0});
    Image(const Image& other);
    Image(Image&& other) noexcept;
    Image& operator=(const Image& other);
    Image& operator=(Image&& other) noexcept;
    ~Image();

    /// Decodes a PNG or JPEG file found through the search paths.
    static std::optional<Image> load(const std::string& path);
    /// Decodes the bytes of a PNG or JPEG file. Unlike `load`, this may run on any thread.
    static std::optional<Image> decode(std::string_view file);
    /// Writes a PNG file, making its folder when needed.
    bool savePng(const std::string& path) const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_size == 0; }
    bool isOpaque() const;

    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color color);
    std::span<std::uint8_t> bytes() { return {m_bytes.get(), m_size}; }
    std::span<const std::uint8_t> bytes() const { return {m_bytes.get(), m_size}; }
    std::span<std::uint8_t> row(int y) { return bytes().subspan(offsetOf(0, y), offsetOf(m_width, 0)); }
    std::span<const std::uint8_t> row(int y) const { return bytes().subspan(offsetOf(0, y), offsetOf(m_width, 0)); }

    /// Copies `patch` with its top left corner at (x, y). False, and nothing copied, unless it fits.
    bool paste(int x, int y, const Image& patch);
    void flipVertically();

private:
    std::size_t offsetOf(int x, int y) const { return (static_cast<std::size_t>(y) * m_width + x) * kBytesPerPixel; }

    int m_width = 0;
    int m_height = 0;
    /// Its own, or those of the decoder that made them, taken over rather than copied.
    std::shared_ptr<std::uint8_t[]> m_bytes;
    std::size_t m_size = 0;
};

}  // namespace qan
