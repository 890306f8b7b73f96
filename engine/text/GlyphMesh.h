#pragma once

#include <vector>

#include "core/Ref.h"
#include "render/Material.h"

namespace qan {

class Renderer;

/// The quads of one label, in drawing order. It keeps their textures alive.
class GlyphMesh {
public:
    void clear() { m_runs.clear(); }
    void add(Texture* texture, const Quad& quad);
    void draw(Renderer& renderer, ShaderProgram* shader, const Transform& toWorld) const;

private:
    struct Run {
        RefPtr<Texture> texture;
        std::vector<Quad> quads;
    };

    std::vector<Run> m_runs;
};

}  // namespace qan
