#pragma once

#include <string>
#include <unordered_map>

namespace qan {

class ShaderProgram;

/// Maps canvas points to clip space: position * scale + offset.
struct Projection {
    float scaleX, scaleY, offsetX, offsetY;
};

/// The linked programs of one GL context, one for each fragment source. Private to the device.
class GlPrograms {
public:
    enum Attribute : unsigned { kPosition, kColor, kTexCoord };

    /// Makes the shader current, null being the standard one, and sets its uniforms.
    void use(const ShaderProgram* shader, const Projection& projection);
    void deleteAll();

private:
    /// Zero when the source does not compile.
    unsigned programFor(const std::string& fragmentSource);

    std::unordered_map<std::string, unsigned> m_programs;
};

}  // namespace qan
