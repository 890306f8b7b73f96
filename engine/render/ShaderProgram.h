#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/Ref.h"

namespace qan {

/// A fragment shader and the values of its uniforms. It is cheap to make one for each node: a source is compiled once,
/// when first drawn, and nodes whose programs are alike share a draw call. A source that does not compile is reported
/// in the log and draws like the standard shader.
///
/// The source declares what it uses of `uniform sampler2D u_texture`, `varying vec2 v_texCoord` and
/// `varying vec4 v_fragmentColor`. Colours are premultiplied by their alpha, going in and coming out.
///
///     auto* hue = create<ShaderProgram>(kHueSource);
///     hue->setUniform("u_HSV_h", 120);
///     sprite->setShader(hue);  // The node keeps it; null is the standard shader.
class ShaderProgram : public Ref {
public:
    explicit ShaderProgram(std::string fragmentSource)
        : m_source(std::move(fragmentSource)), m_sourceHash(std::hash<std::string>{}(m_source)) {}

    const std::string& fragmentSource() const { return m_source; }
    void setUniform(const std::string& name, float value) { m_uniforms[name] = value; }
    const std::map<std::string, float>& uniforms() const { return m_uniforms; }

    bool drawsLike(const ShaderProgram& other) const {
        return m_sourceHash == other.m_sourceHash && m_uniforms == other.m_uniforms;
    }

private:
    std::string m_source;
    std::size_t m_sourceHash;
    std::map<std::string, float> m_uniforms;
};

}  // namespace qan
