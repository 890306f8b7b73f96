/*
 * Plays draw lists on a GL ES 2 context and keeps a GL copy of each texture that they name. A
 * submit first drops the copies of dead textures, then makes or updates those that the list needs,
 * and only then draws, since drawing looks the copies up and expects to find them. A texture that
 * is itself a drawing is rendered on the way, by the same playing code aimed at a framebuffer of
 * its own. While playing, GL state is changed only where a batch differs from the one before it.
 */
#include "render/GlDevice.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace qan {
namespace {

/// Makes an empty texture and leaves it bound.
GLuint makeTexture(int width, int height) {
    // GL ES 2 samples a texture whose sides are not powers of two only when it is clamped to its
    // edges and filtered without mipmaps. The default filter uses mipmaps, so without these
    // settings such a texture would read as black.
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return name;
}

constexpr int kBandBytes = 256 * 1024;

// At four bytes a pixel, a row of 2048 takes 8192 bytes, so a band has 32 rows. A row larger than
// a whole band still gives one, without which the loops that step by this would not advance.
int bandRows(int width) {
    return std::max(1, kBandBytes / (width * Image::kBytesPerPixel));
}

/// Sends rows to the bound texture, premultiplied so that filtering leaves no dark fringe, with the image's top left
/// corner at (x, y). They go a band at a time, so that a large sheet needs no second copy of itself on its way.
void uploadRows(const Image& image, int begin, int end, int x = 0, int y = 0) {
    // An image without width would make bandRows divide by zero.
    if (image.empty()) return;
    const int pitch = image.width() * Image::kBytesPerPixel;
    const int most = bandRows(image.width());
    Image band(image.width(), std::min(most, end - begin));
    // With bands of 32 rows, rows 10 to 80 go as 10 to 42, 42 to 74 and a last short band of 6.
    for (int top = begin; top < end; top += most) {
        const int rows = std::min(most, end - top);
        // SDL premultiplies only this format. It has its alpha in the same byte, and the other channels are treated
        // alike.
        static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
        SDL_PremultiplyAlpha(image.width(), rows, SDL_PIXELFORMAT_ARGB8888, image.row(top).data(), pitch,
                             SDL_PIXELFORMAT_ARGB8888, band.bytes().data(), pitch);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y + top, image.width(), rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        band.bytes().data());
    }
}

/// A texture whose pixels are all clear, which GL does not promise of one made without them. It is cleared a band at a
/// time, from one band of clear pixels.
GLuint makeClearTexture(int width, int height) {
    const GLuint name = makeTexture(width, height);
    const Image clear(width, std::min(bandRows(width), height));
    for (int top = 0; top < height; top += clear.height()) {
        const int rows = std::min(clear.height(), height - top);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, clear.bytes().data());
    }
    return name;
}

GLuint upload(const Image& image) {
    const GLuint name = makeTexture(image.width(), image.height());
    uploadRows(image, 0, image.height());
    return name;
}

GLuint makeIndexBuffer() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < GlDevice::kQuadsPerCall; ++quad) {
        // The corners go round the quad, so both triangles share the diagonal from 0 to 2. The
        // second quad gives 4, 5, 6, 4, 6, 7, and the last one ends at 65535, the largest index
        // that fits.
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(static_cast<GLushort>(quad * DrawList::kVerticesPerQuad + corner));
        }
    }
    GLuint name = 0;
    glGenBuffers(1, &name);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, name);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
    return name;
}

void applyBlend(DrawState::Blend blend) {
    if (blend == DrawState::Blend::Replace) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Colours are premultiplied, so the source is added as it is. Erase adds nothing and only
    // scales down what is there: an alpha of 1 clears the pixel, 0 leaves it.
    glBlendFunc(blend == DrawState::Blend::Erase ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void applyClip(const std::optional<Bounds>& clip, const Projection& projection, const PixelRect& viewport) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const auto toPixel = [](float clipSpace, int origin, int length) {
        // Clamping keeps the box inside the viewport. In a viewport 800 wide that starts at 0,
        // 0.25 becomes 1.25 / 2 * 800 = 500. Edges are rounded, not widths, so boxes that touch
        // share a pixel edge.
        return origin + static_cast<int>(std::lround((std::clamp(clipSpace, -1.0f, 1.0f) + 1) / 2 * length));
    };
    const auto column = [&](float x) {
        return toPixel(x * projection.scaleX + projection.offsetX, viewport.x, viewport.width);
    };
    const auto row = [&](float y) {
        return toPixel(y * projection.scaleY + projection.offsetY, viewport.y, viewport.height);
    };
    // When drawing into a texture the projection turns y over, so the clip's bottom lands on the
    // higher row. Sorting keeps the height from going negative.
    const auto [low, high] = std::minmax({row(clip->bottom), row(clip->top)});
    glEnable(GL_SCISSOR_TEST);
    glScissor(column(clip->left), low, column(clip->right) - column(clip->left), high - low);
}

void clear(Color color) {
    const float alpha = color.a / 255.0f;
    // glClear obeys the scissor box that an earlier batch may have left, but not the viewport, so
    // this clears the whole target.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r / 255.0f * alpha, color.g / 255.0f * alpha, color.b / 255.0f * alpha, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

// Untextured shapes read this white pixel, which leaves their colour as it is when multiplied.
GlDevice::GlDevice() : m_white(upload(Image(1, 1, Color{255, 255, 255, 255}))), m_indexBuffer(makeIndexBuffer()) {}

GlDevice::~GlDevice() {
    // The names died with their context; in a newer one the same numbers may stand for other
    // objects.
    if (m_abandoned) return;
    for (const auto& [texture, resident] : m_textures) glDeleteTextures(1, &resident.name);
    glDeleteTextures(1, &m_white);
    glDeleteBuffers(1, &m_indexBuffer);
    m_programs.deleteAll();
}

void GlDevice::submit(const DrawList& list, const PixelRect& viewport) {
    // Copies are found by the texture's address, which a new texture may take over from a dead
    // one. Dropping the dead first keeps the new one from getting the old picture.
    deleteOrphans();
    prepareTextures(list);
    play(list, viewport, FirstRow::Bottom);
}

Image GlDevice::readPixels(const PixelRect& area) {
    Image image(area.width, area.height);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes().data());
    image.flipVertically();
    return image;
}

std::size_t GlDevice::residentBytes() const {
    std::size_t bytes = 0;
    for (const auto& [texture, resident] : m_textures) bytes += resident.bytes;
    return bytes;
}

void GlDevice::deleteOrphans() {
    std::erase_if(m_textures, [](const auto& entry) {
        if (entry.second.owner) return false;
        glDeleteTextures(1, &entry.second.name);
        return true;
    });
}

void GlDevice::prepareTextures(const DrawList& list) {
    for (const DrawList::Batch& batch : list.batches()) {
        for (Texture* texture : batch.textures) {
            if (texture) prepare(*texture);
        }
    }
}

void GlDevice::prepare(Texture& texture) {
    auto resident = m_textures.find(&texture);
    const bool isNew = resident == m_textures.end();
    if (isNew) {
        GLuint name = 0;
        if (texture.m_drawing) {
            name = renderToTexture(*texture.m_drawing);
        } else if (texture.m_paint) {
            name = makeClearTexture(static_cast<int>(texture.m_size.width), static_cast<int>(texture.m_size.height));
        } else {
            name = upload(texture.pixels());
        }
        // Rendering a drawing can add other textures to the map and so invalidate iterators, hence
        // the iterator is taken anew only here.
        resident = m_textures.emplace(&texture, Resident{&texture, name, texture.bytes()}).first;
    } else if (texture.m_changedBegin < texture.m_changedEnd) {
        glBindTexture(GL_TEXTURE_2D, resident->second.name);
        uploadRows(texture.pixels(), texture.m_changedBegin, texture.m_changedEnd);
    }
    if (texture.m_paint) {
        glBindTexture(GL_TEXTURE_2D, resident->second.name);
        for (const Texture::Patch& patch : texture.patches(isNew)) {
            uploadRows(patch.pixels, 0, patch.pixels.height(), patch.x, patch.y);
        }
    }
    texture.didUpload();
}

unsigned GlDevice::renderToTexture(const DrawList& drawing) {
    // Nested drawings are rendered here, before this one binds its framebuffer, so that they do
    // not disturb it.
    prepareTextures(drawing);

    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    const auto toPixels = [&](float points) {
        // At a scale of 2, 100.4 points become 201 pixels. At least one pixel is needed, since a
        // framebuffer cannot draw into an empty texture.
        return std::clamp(static_cast<int>(std::lround(points * drawing.canvas().pixelScale)), 1, largest);
    };
    const PixelRect whole{0, 0, toPixels(drawing.canvas().size.width), toPixels(drawing.canvas().size.height)};
    const GLuint name = makeTexture(whole.width, whole.height);

    GLint screen = 0;
    // The screen's framebuffer is not number 0 on every platform, so the bound one is remembered
    // and put back.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    play(drawing, whole, FirstRow::Top);
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
    glDeleteFramebuffers(1, &framebuffer);
    return name;
}

void GlDevice::play(const DrawList& list, const PixelRect& viewport, FirstRow firstRow) {
    const Size size = list.canvas().size;
    const float up = firstRow == FirstRow::Bottom ? 1 : -1;
    // On a canvas 300 high, y from 0 to 300 runs from -1 to 1 for the screen, and from 1 to -1 for
    // a texture.
    const Projection projection{2 / size.width, up * 2 / size.height, -1, -up};

    clear(list.canvas().background);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // With no array buffer bound, the attribute pointers in drawQuads are read as addresses in
    // memory. With the index buffer bound, its null index pointer means the buffer's start.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    for (const GLuint attribute :
         {GlPrograms::kPosition, GlPrograms::kColor, GlPrograms::kTexCoord, GlPrograms::kSlot}) {
        glEnableVertexAttribArray(attribute);
    }

    const DrawList::Batch* previous = nullptr;
    for (const DrawList::Batch& batch : list.batches()) {
        const DrawState& state = batch.state;
        if (!previous || previous->state.shader != state.shader || previous->textures.size() != batch.textures.size() ||
            previous->tinted != batch.tinted) {
            m_programs.use(state.shader, projection, batch.textures.size(),
                           batch.tinted ? GlPrograms::Tint::ByCorner : GlPrograms::Tint::None);
        }
        // Units past the first are bound only for the batches that read them. A unit keeps what the batch before
        // bound to it, and the first unit is left active.
        for (std::size_t slot = batch.textures.size(); slot-- > 0;) {
            Texture* texture = batch.textures[slot];
            // Two null textures count as equal too, as the white pixel is still bound. The first
            // batch binds all its units, whatever was bound before.
            if (previous && slot < previous->textures.size() && previous->textures[slot] == texture) continue;
            glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + slot));
            glBindTexture(GL_TEXTURE_2D, texture ? m_textures.at(texture).name : m_white);
            if (slot) glActiveTexture(GL_TEXTURE0);
        }
        if (!previous || previous->state.blend != state.blend) applyBlend(state.blend);
        if (!previous || previous->state.clip != state.clip) applyClip(state.clip, projection, viewport);
        drawQuads(batch.vertices);
        previous = &batch;
    }
}

void GlDevice::drawQuads(std::span<const Vertex> vertices) {
    constexpr std::size_t kIndicesPerQuad = 6;
    while (!vertices.empty()) {
        // 20000 quads go as 16384 and then 3616. The attributes are pointed at the first vertex
        // left each time, so the same indices serve every call. The vertices must come in whole
        // quads, or the loop would not end.
        const std::size_t quads = std::min(vertices.size() / DrawList::kVerticesPerQuad, kQuadsPerCall);
        const Vertex& first = vertices.front();
        glVertexAttribPointer(GlPrograms::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
        glVertexAttribPointer(GlPrograms::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
        glVertexAttribPointer(GlPrograms::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
        glVertexAttribPointer(GlPrograms::kSlot, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.slot);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * kIndicesPerQuad), GL_UNSIGNED_SHORT, nullptr);
        vertices = vertices.subspan(quads * DrawList::kVerticesPerQuad);
    }
}

}  // namespace qan
