#pragma once

#include <memory>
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
    /// Shows a recorded drawing.
    explicit Texture(std::unique_ptr<DrawList> drawing);
    ~Texture() override;

    Size size() const { return m_size; }
    /// True when it is known to hide whatever is behind it.
    bool isOpaque() const { return m_opaque; }

    /// Replaces a rectangle of kept pixels; (x, y) is its top left corner.
    void update(int x, int y, const Image& patch);

private:
    friend class GlDevice;

    const Image& pixels();
    void didUpload();

    Size m_size;
    Image m_pixels;
    std::string m_path;
    std::unique_ptr<DrawList> m_drawing;
    bool m_opaque = false;
    // The rows changed since the last upload, the end excluded.
    int m_changedBegin = 0;
    int m_changedEnd = 0;
};

}  // namespace qan
