#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "core/Geometry.h"
#include "core/Ref.h"
#include "render/Image.h"

namespace qan {

class DrawList;

/// A picture that can be drawn. It makes no GL call: the device uploads it when a frame first needs it, and again
/// after a lost context, so textures can be made and measured with no context at all. Whatever draws one keeps it.
///
///     RefPtr<Texture> atlas = create<Texture>(Image(512, 512));
///     atlas->update(x, y, glyph);
class Texture : public Ref {
public:
    /// Keeps the pixels, which `update` may change.
    explicit Texture(Image pixels);
    /// The pixels of the file at `path`: they are dropped once uploaded and read again when needed.
    Texture(Image pixels, std::string path);
    /// The pixels of the file at `path` that another thread is decoding: the first look at its size or its pixels
    /// waits for the rest of the decoding. A file that turns out to be no picture is a clear pixel, with an error in
    /// the log.
    Texture(std::future<std::optional<Image>> decoding, std::string path);
    /// Shows a recorded drawing.
    explicit Texture(std::unique_ptr<DrawList> drawing);
    ~Texture() override;

    Size size() const {
        settle();
        return m_size;
    }
    /// True when it is known to hide whatever is behind it.
    bool isOpaque() const {
        settle();
        return m_opaque;
    }
    /// False while another thread is still decoding its pixels, so that a look at them would wait.
    bool isDecoded() const {
        return !m_decoding.valid() || m_decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    /// The file that it shows; empty for pixels of its own and drawings.
    const std::string& path() const { return m_path; }
    /// What its pixels take once decoded.
    std::size_t bytes() const;

    /// Replaces a rectangle of kept pixels; (x, y) is its top left corner.
    void update(int x, int y, const Image& patch);

private:
    friend class GlDevice;

    const Image& pixels();
    void didUpload();
    /// Takes the pixels of a decoding once it is over. Drawing asks at every shape, so the usual answer is inline.
    void settle() const {
        if (m_decoding.valid()) takeDecoded();
    }
    void takeDecoded() const;

    mutable std::future<std::optional<Image>> m_decoding;
    mutable Size m_size;
    mutable Image m_pixels;
    std::string m_path;
    std::unique_ptr<DrawList> m_drawing;
    mutable bool m_opaque = false;
    // The rows changed since the last upload, the end excluded.
    int m_changedBegin = 0;
    int m_changedEnd = 0;
};

}  // namespace qan
