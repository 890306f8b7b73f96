#pragma once

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Ref.h"

namespace qan {

class ShaderProgram;
class Texture;

/// What a drawing is made on.
struct Canvas {
    Size size;             ///< In points.
    float pixelScale = 1;  ///< Device pixels per point.
    Color background{0, 0, 0, 255};
};

/// An upright box in canvas points. It starts empty.
struct Bounds {
    static constexpr float kFar = std::numeric_limits<float>::max();

    float left = kFar;
    float bottom = kFar;
    float right = -kFar;
    float top = -kFar;

    bool empty() const { return !(left < right && bottom < top); }
    bool overlaps(const Bounds& b) const {
        return left < b.right && b.left < right && bottom < b.top && b.bottom < top;
    }
    Bounds united(const Bounds& b) const {
        return {std::min(left, b.left), std::min(bottom, b.bottom), std::max(right, b.right), std::max(top, b.top)};
    }
    Bounds within(const Bounds& b) const {
        return {std::max(left, b.left), std::max(bottom, b.bottom), std::min(right, b.right), std::min(top, b.top)};
    }
    bool operator==(const Bounds&) const = default;
};

/// A corner as GL reads it: canvas points, texture coordinates from 0 to 1, a premultiplied colour, and which of its
/// batch's textures it reads.
struct Vertex {
    Vec2 position;
    Vec2 texCoord;
    Color color;
    float slot = 0;
};

/// A batch's vertices, in one block that keeps its memory when emptied. Unlike a vector's, the room that it hands
/// out is not cleared first, since the one who asks for it writes all of it at once.
class VertexBuffer {
public:
    /// Room for `count` more at the end.
    Vertex* append(std::size_t count) {
        if (m_size + count > m_capacity) grow(m_size + count);
        Vertex* room = m_data.get() + m_size;
        m_size += count;
        return room;
    }
    void clear() { m_size = 0; }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const Vertex* begin() const { return m_data.get(); }
    const Vertex* end() const { return m_data.get() + m_size; }
    operator std::span<const Vertex>() const { return {begin(), m_size}; }

private:
    void grow(std::size_t least);

    std::unique_ptr<Vertex[]> m_data;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

/// What a shape is drawn with. Shapes of the standard shader share a draw call when all but their textures are equal
/// and their batch has a slot for the texture; those of another shader share one only when everything is equal.
struct DrawState {
    enum class Blend { Over, Replace, Erase };

    Texture* texture = nullptr;
    ShaderProgram* shader = nullptr;
    Blend blend = Blend::Over;
    std::optional<Bounds> clip;

    bool operator==(const DrawState& other) const;
};

/// A recorded drawing, as few draw calls as give the same picture as drawing each shape in turn: a shape joins the
/// earliest batch that can take it and that it can reach without passing behind something that it overlaps. So text
/// over the pictures of a sheet costs no call of its own. The list keeps the textures and shaders that it names until
/// it is reset.
class DrawList {
public:
    static constexpr std::size_t kVerticesPerQuad = 4;
    /// The textures that one draw call of the standard shader reads at most. Two let text lie over a sheet's pictures;
    /// a software renderer reads every slot for every pixel, so more would cost it more in filling than they save.
    static constexpr std::size_t kTextureSlots = 2;

    struct Batch {
        /// Its texture is that of the first slot.
        DrawState state;
        /// Null paints plain colour. A batch of another shader than the standard one has one slot.
        std::vector<Texture*> textures;
        VertexBuffer vertices;  ///< Four to a quad, going round it.
        std::vector<Bounds> shapes;
        Bounds extent;
        /// Whether any corner has a colour other than opaque white, which the standard shader must then multiply by.
        bool tinted = false;

        bool overlaps(const Bounds& bounds) const;
        /// The slot of the batch that would hold a shape's texture, if the batch can take the shape.
        std::optional<std::size_t> slotFor(const DrawState& state) const;
    };

    DrawList();
    ~DrawList();

    /// Room for a shape's vertices at the end of the batch that takes it. Each vertex written there reads `slot`.
    struct Room {
        Vertex* vertices;
        float slot;
    };

    /// Empties the list but keeps its memory, so that a steady scene allocates nothing.
    void reset(const Canvas& canvas);
    /// Places a shape of `count` vertices, which the caller then writes straight into the room, every one of them.
    /// `tinted` tells whether any of them has a colour other than opaque white.
    Room add(const DrawState& state, std::size_t count, const Bounds& bounds, bool tinted);

    const Canvas& canvas() const { return m_canvas; }
    std::span<const Batch> batches() const { return {m_batches.data(), m_batchCount}; }

private:
    struct Place {
        Batch& batch;
        std::size_t slot;
    };

    /// Where the last shape went, when that was the earliest batch able to take its state and the newest one too.
    /// Then no batch before it can take that state, nor can one come between, so the next shape of the same state goes
    /// there as well, wherever it lies.
    struct LastPlace {
        DrawState state;
        std::size_t batch = 0;
        std::size_t slot = 0;
    };

    Place placeFor(const DrawState& state, const Bounds& bounds);
    Batch& openBatch(const DrawState& state);
    void keep(Ref* object);

    Canvas m_canvas;
    std::vector<Batch> m_batches;
    std::size_t m_batchCount = 0;
    std::optional<LastPlace> m_last;
    std::vector<RefPtr<Ref>> m_kept;
};

}  // namespace qan
