/*
 * Gathers shapes into batches of compatible draw state, even when shapes of other states were
 * added in between. add asks placeFor for a batch and a texture slot, then appends the vertices
 * and records the shape's bounds, by which later calls tell whether a shape may slip beneath newer
 * batches. The textures and shaders in use are noted in m_kept until reset starts a new list.
 */
#include "render/DrawList.h"

#include "render/ShaderProgram.h"
#include "render/Texture.h"

namespace qan {

void VertexBuffer::grow(std::size_t least) {
    // At least doubling spares repeated small appends a copy each time. The storage moves, so
    // addresses into the old one become invalid.
    const std::size_t capacity = std::max(least, 2 * m_capacity);
    auto data = std::make_unique<Vertex[]>(capacity);
    std::copy(begin(), end(), data.get());
    m_data = std::move(data);
    m_capacity = capacity;
}

bool DrawState::operator==(const DrawState& other) const {
    if (texture != other.texture || blend != other.blend || clip != other.clip) return false;
    return shader == other.shader || (shader && other.shader && shader->drawsLike(*other.shader));
}

bool DrawList::Batch::overlaps(const Bounds& bounds) const {
    // The extent encloses the batch's shapes, so missing it settles the question without a search.
    if (!extent.overlaps(bounds)) return false;
    // Newest first: a shape most often lies on the one drawn just before it.
    return std::any_of(shapes.rbegin(), shapes.rend(), [&](const Bounds& shape) { return shape.overlaps(bounds); });
}

// A result equal to textures.size() means a free slot that add has still to fill: with textures
// {A, B}, B gives 1, and C gives 2 if kTextureSlots allows a third. Where a shader is involved the
// states must be equal, and the slot is 0.
std::optional<std::size_t> DrawList::Batch::slotFor(const DrawState& other) const {
    if (other.blend != state.blend || other.clip != state.clip) return std::nullopt;
    if (state.shader || other.shader) {
        if (state == other) return 0;
        return std::nullopt;
    }
    const auto found = std::ranges::find(textures, other.texture);
    if (found != textures.end()) return static_cast<std::size_t>(found - textures.begin());
    if (textures.size() < kTextureSlots) return textures.size();
    return std::nullopt;
}

DrawList::DrawList() = default;
DrawList::~DrawList() = default;

void DrawList::reset(const Canvas& canvas) {
    m_canvas = canvas;
    // The batches stay allocated; openBatch clears each one as it is used again.
    m_batchCount = 0;
    m_last.reset();
    m_kept.clear();
}

DrawList::Room DrawList::add(const DrawState& state, std::size_t count, const Bounds& bounds, bool tinted) {
    const auto [batch, slot] = placeFor(state, bounds);
    if (slot == batch.textures.size()) {
        batch.textures.push_back(state.texture);
        keep(state.texture);
    }
    batch.tinted = batch.tinted || tinted;
    batch.shapes.push_back(bounds);
    batch.extent = batch.extent.united(bounds);
    return {batch.vertices.append(count), static_cast<float>(slot)};
}

DrawList::Place DrawList::placeFor(const DrawState& state, const Bounds& bounds) {
    const auto remember = [&](std::size_t index, std::size_t slot) {
        m_last = index + 1 == m_batchCount ? std::optional<LastPlace>({state, index, slot}) : std::nullopt;
        return Place{m_batches[index], slot};
    };
    // Nothing lies above the newest batch, so a repeated state can go there without a look at
    // overlaps.
    if (m_last && m_last->batch + 1 == m_batchCount && m_last->state.texture == state.texture &&
        m_last->state.shader == state.shader && m_last->state.blend == state.blend &&
        m_last->state.clip == state.clip) {
        return {m_batches[m_last->batch], m_last->slot};
    }
    m_last.reset();

    std::size_t first = 0;
    std::optional<std::size_t> slot;
    while (first < m_batchCount && !(slot = m_batches[first].slotFor(state))) ++first;

    // The earliest batch is taken, not the latest: otherwise each row of a list would start above the row before.
    std::optional<Place> earliest;
    // Walks down from the newest batch, since a shape may go beneath others only if it touches
    // none of them. If batch 0 takes the state and batch 1 does not, a shape clear of batch 1
    // joins batch 0, and one that overlaps it opens batch 2.
    for (std::size_t index = m_batchCount; index-- > first;) {
        Batch& batch = m_batches[index];
        if (index == first) return remember(index, *slot);
        if (const auto taken = batch.slotFor(state)) earliest.emplace(Place{batch, *taken});
        // This comes after the slot test because the overlapped batch itself may take the shape:
        // its vertices go behind those already there.
        if (batch.overlaps(bounds)) break;
    }
    if (earliest) return *earliest;
    openBatch(state);
    return remember(m_batchCount - 1, 0);
}

DrawList::Batch& DrawList::openBatch(const DrawState& state) {
    if (m_batchCount == m_batches.size()) m_batches.emplace_back();
    Batch& batch = m_batches[m_batchCount++];
    batch.state = state;
    // With no texture yet, slot 0 equals the size of `textures`, which makes add store and keep
    // the first one.
    batch.textures.clear();
    batch.vertices.clear();
    batch.shapes.clear();
    batch.extent = {};
    batch.tinted = false;
    keep(state.shader);
    return batch;
}

void DrawList::keep(Ref* object) {
    if (object) m_kept.emplace_back(object);
}

}  // namespace qan
