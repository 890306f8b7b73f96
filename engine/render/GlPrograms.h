#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>

namespace qan {

class ShaderProgram;

/// Maps canvas points to clip space: position * scale + offset.
struct Projection {
    float scaleX, scaleY, offsetX, offsetY;

    bool operator==(const Projection&) const = default;
};

/// The linked programs of one GL context, one for each fragment source. Private to the device.
class GlPrograms {
public:
    enum Attribute : unsigned { kPosition, kColor, kTexCoord, kSlot };

    /// Whether the standard shader multiplies each texel by its corner's colour. Drawing that is all opaque white needs
    /// not, which spares a software renderer a varying and a product for every pixel.
    enum class Tint { ByCorner, None };

    /// Makes the shader current, null being the standard one, and sets its uniforms. The standard one reads as many
    /// textures as it is told, from the texture units of the same numbers, picking each corner's by its slot.
    void use(const ShaderProgram* shader, const Projection& projection, std::size_t textures = 1,
             Tint tint = Tint::ByCorner);
    void deleteAll();

private:
    struct Linked {
        unsigned name = 0;  ///< Zero when the source does not compile.
        int projectionAt = -1;
        /// What the program's projection was last set to.
        std::optional<Projection> projection;
    };

    Linked& programFor(const std::string& fragmentSource);

    std::unordered_map<std::string, Linked> m_programs;
};

}  // namespace qan
