/*
 * Joins neighbouring quads of one texture into a run drawn by one call; textures A, B, A make
 * three runs, which keeps the order.
 */
#include "text/GlyphMesh.h"

#include "render/Renderer.h"
#include "render/Texture.h"

namespace qan {

void GlyphMesh::add(Texture* texture, const Quad& quad) {
    if (m_runs.empty() || m_runs.back().texture != texture) m_runs.push_back({texture, {}});
    m_runs.back().quads.push_back(quad);
}

void GlyphMesh::draw(Renderer& renderer, ShaderProgram* shader, const Transform& toWorld) const {
    for (const Run& run : m_runs) renderer.draw({run.texture, shader}, toWorld, run.quads);
}

}  // namespace qan
