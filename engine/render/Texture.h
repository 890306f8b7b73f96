#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "core/Ref.h"
#include "render/Image.h"

namespace qan {

class DrawList;

/// A picture that can be drawn. It makes no GL call: the device uploads it when a frame first needs it, and again
/// after a lost context, so textures can be made and measured with no context at all. Whatever draws one keeps it.
///
///     RefPtr<Texture> atlas = create<Texture>(512, 512, [glyphs](Texture& page) { drawAll(glyphs, page); });
///     atlas->update(x, y, glyph);
class Texture : public Ref {
public:
    /// Draws every patch of a texture that keeps no pixels onto it again, by `update`.
    using Painter = std::function<void(Texture&)>;

    /// Keeps the pixels, which `update` may change.
    explicit Texture(Image pixels);
    /// Clear pixels that it does not keep: each patch is kept only until it has been uploaded, and after a lost context
    /// `paint` gives them all again.
    Texture(int width, int height, Painter paint);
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
    /// What it holds of its pixels in main memory now, patches waiting for the upload included.
    std::size_t heldBytes() const;

    /// Replaces a rectangle of its pixels; (x, y) is its top left corner.
    void update(int x, int y, Image patch);

private:
    friend class GlDevice;

    /// A patch that waits for the upload.
    struct Patch {
        int x = 0;
        int y = 0;
        Image pixels;
    };

    const Image& pixels();
    /// For a texture that keeps no pixels: its patches, all of them again when the texture is new to the context.
    const std::vector<Patch>& patches(bool all);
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
    Painter m_paint;
    std::vector<Patch> m_patches;
    mutable bool m_opaque = false;
    // The rows changed since the last upload, the end excluded.
    int m_changedBegin = 0;
    int m_changedEnd = 0;
};

}  // namespace qan
