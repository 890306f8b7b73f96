/*
 * Builds GL programs from fragment sources and puts the right one in use for a batch, with its
 * uniforms set. Every program has the same vertex shader and differs only in its fragment source,
 * which is also its key in the cache. The standard source is generated for each number of textures
 * and tint; a custom shader brings its own and falls back to the standard one if it cannot be
 * built. The context must be current for all of this.
 */
#include "render/GlPrograms.h"

#include <GLES2/gl2.h>

#include <fmt/format.h>

#include <array>

#include "core/Log.h"
#include "render/DrawList.h"
#include "render/ShaderProgram.h"

namespace qan {
namespace {

// Medium precision cannot address the pixels of a large sheet.
constexpr const char* kPreamble = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
#line 0
)";

const std::string kVertexSource = R"(
uniform vec4 u_projection;
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
attribute float a_slot;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
varying float v_slot;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
    v_slot = a_slot;
})";

/// The standard shader over several textures. GL ES 2 indexes samplers only by constants, so each slot is a branch;
/// one texture needs none.
std::string makeStandardFragmentSource(std::size_t textures, GlPrograms::Tint tint) {
    const bool tinted = tint == GlPrograms::Tint::ByCorner;
    std::string source = textures <= 1
                             ? "uniform sampler2D u_texture;\n"
                             : fmt::format("uniform sampler2D u_textures[{}];\nvarying float v_slot;\n", textures);
    if (tinted) source += "varying vec4 v_fragmentColor;\n";
    source += "varying vec2 v_texCoord;\nvoid main() {\n";
    if (textures <= 1) {
        source += "    vec4 texel = texture2D(u_texture, v_texCoord);\n";
    } else {
        source += "    vec4 texel;\n";
        // All corners of a shape carry the same slot, so comparing with the half above it
        // tolerates rounding in the interpolation. Two textures give one test, below 0.5 for the
        // first, and the last texture takes the rest without a test.
        for (std::size_t slot = 0; slot + 1 < textures; ++slot) {
            source += fmt::format("    {}if (v_slot < {}.5) texel = texture2D(u_textures[{}], v_texCoord);\n",
                                  slot ? "else " : "", slot, slot);
        }
        source += fmt::format("    else texel = texture2D(u_textures[{}], v_texCoord);\n", textures - 1);
    }
    // Untinted batches are opaque white at every corner, so leaving out the multiplication gives
    // the same picture with less work.
    return source + (tinted ? "    gl_FragColor = v_fragmentColor * texel;\n}" : "    gl_FragColor = texel;\n}");
}

const std::string& standardFragmentSource(std::size_t textures, GlPrograms::Tint tint) {
    using Sources = std::array<std::string, DrawList::kTextureSlots + 1>;
    // The sources are made once, on the first call, and then serve as cache keys without being
    // built again. The tint's value is the row, so it must be 0 or 1. A count of 0 gives the same
    // source as 1.
    static const auto sources = [] {
        std::array<Sources, 2> made;
        for (const GlPrograms::Tint each : {GlPrograms::Tint::ByCorner, GlPrograms::Tint::None}) {
            for (std::size_t count = 0; count < made[0].size(); ++count) {
                made[static_cast<std::size_t>(each)][count] = makeStandardFragmentSource(count, each);
            }
        }
        return made;
    }();
    return sources[static_cast<std::size_t>(tint)][std::min(textures, DrawList::kTextureSlots)];
}

using InfoLog = std::array<char, 1024>;

void attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    // The preamble gives fragment shaders their default float precision, which GL ES lacks there,
    // and resets the line count so that messages number the lines of the source itself.
    const char* parts[] = {kind == GL_FRAGMENT_SHADER ? kPreamble : "", source.c_str()};
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        InfoLog message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        log::error("A shader does not compile: {}", message.data());
    }
    // A shader that failed to compile is attached all the same; linking then fails, and link
    // reports it by returning 0.
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lasts as long as the program.
}

GLuint link(const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, kVertexSource);
    attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    // Locations take effect only at linking, so they are bound before it. As they are the same in
    // every program, the vertex arrays need no new setup when the program changes.
    glBindAttribLocation(program, GlPrograms::kPosition, "a_position");
    glBindAttribLocation(program, GlPrograms::kColor, "a_color");
    glBindAttribLocation(program, GlPrograms::kTexCoord, "a_texCoord");
    glBindAttribLocation(program, GlPrograms::kSlot, "a_slot");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) {
        // Each slot reads the texture unit of its number.
        glUseProgram(program);
        for (GLint slot = 0; slot < static_cast<GLint>(DrawList::kTextureSlots); ++slot) {
            const GLint location = glGetUniformLocation(program, fmt::format("u_textures[{}]", slot).c_str());
            // A program without this array gives -1. One that reads a single sampler needs no
            // setting, since samplers start at unit 0.
            if (location >= 0) glUniform1i(location, slot);
        }
        return program;
    }

    InfoLog message{};
    glGetProgramInfoLog(program, message.size(), nullptr, message.data());
    log::error("A shader does not link: {}", message.data());
    glDeleteProgram(program);
    return 0;
}

}  // namespace

void GlPrograms::use(const ShaderProgram* shader, const Projection& projection, std::size_t textures, Tint tint) {
    Linked* custom = shader ? &programFor(shader->fragmentSource()) : nullptr;
    // A custom shader that did not link has the name 0, and its shapes are drawn with the standard
    // shader instead.
    if (custom && !custom->name) custom = nullptr;
    Linked& linked = custom ? *custom : programFor(standardFragmentSource(textures, tint));
    glUseProgram(linked.name);
    // A uniform belongs to its program, which no one else is given, so one that is already set stays set.
    if (linked.projection != projection) {
        // glUniform4f acts on the program in use, so it has to follow glUseProgram.
        glUniform4f(linked.projectionAt, projection.scaleX, projection.scaleY, projection.offsetX, projection.offsetY);
        linked.projection = projection;
    }
    if (!custom) return;
    // Shaders of one source share a program but may differ in their values.
    for (const auto& [name, value] : shader->uniforms()) {
        glUniform1f(glGetUniformLocation(linked.name, name.c_str()), value);
    }
}

void GlPrograms::deleteAll() {
    // GL ignores the name 0 that a failed program has.
    for (const auto& [source, linked] : m_programs) glDeleteProgram(linked.name);
    m_programs.clear();
}

GlPrograms::Linked& GlPrograms::programFor(const std::string& fragmentSource) {
    // A source that fails keeps its entry with the name 0, so it is compiled and its error logged
    // once, not on every batch that uses it.
    const auto [entry, isNew] = m_programs.try_emplace(fragmentSource);
    Linked& linked = entry->second;
    if (isNew) {
        linked.name = link(fragmentSource);
        if (linked.name) linked.projectionAt = glGetUniformLocation(linked.name, "u_projection");
    }
    return linked;
}

}  // namespace qan
