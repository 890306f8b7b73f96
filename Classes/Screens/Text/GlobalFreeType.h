#pragma once

#include <memory>
#include <string>

#include "Text/FTH_Layout.h"
#include "core/Singleton.h"

namespace qan {

class FontFace;

/// Holds the one face in which every `TextViewFT` is drawn.
class GlobalFreeType : public Singleton<GlobalFreeType> {
public:
    static GlobalFreeType& getInstance() { return sharedInstance(); }

    /// Loads the system's fall-back font, or the package's on a system that has none. 0, or -1 when there is neither.
    int InitFreeTypeHelper();
    /// Each replaces the face. 0, or -3 and no face at all when the font cannot be opened.
    int Init_Global_Font_FromFile(const std::string& path);
    int Init_Global_Font_FromMemory(std::string bytes);

    /// Null while none is loaded.
    const FontFace* face() const { return m_face.get(); }
    /// Of the face, emptied whenever it is replaced.
    FTH::GlyphCache& glyphs() { return m_glyphs; }

private:
    std::shared_ptr<FontFace> m_face;
    FTH::GlyphCache m_glyphs;
};

}  // namespace qan
