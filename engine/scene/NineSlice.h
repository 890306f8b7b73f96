#pragma once

#include <optional>
#include <string>

#include "render/Material.h"
#include "render/SpriteFrame.h"
#include "scene/Node.h"

namespace qan {

/// A picture stretched to the node's size while its corners keep theirs; borders too wide for the node shrink to fit.
/// It is anchored at its centre.
///
///     auto* board = addChild(create<NineSlice>("ui_board2.png", Size{480, 300}));
///
/// `create` gives null when the picture asked for is missing.
class NineSlice : public Node {
public:
    /// Shows nothing until it is given a frame.
    NineSlice();
    /// With no size given, it has the picture's.
    explicit NineSlice(const std::string& pictureName, Size size = {});
    explicit NineSlice(SpriteFrame* frame, Size size = {});

    bool init() override { return !m_pictureMissing; }

    /// Keeps the node's size, if it has one. Null shows nothing.
    void setFrame(SpriteFrame* frame);
    void setFrame(const std::string& pictureName);
    /// The size of the unstretched picture.
    Size pictureSize() const { return m_frame ? m_frame->size() : Size{}; }

    /// The frame's own, until others are set.
    Insets insets() const;
    void setInsets(const Insets& insets) { m_insets = insets; }
    void setBlendMode(BlendMode blend) { m_blend = blend; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    RefPtr<SpriteFrame> m_frame;
    std::optional<Insets> m_insets;
    BlendMode m_blend = BlendMode::Normal;
    bool m_pictureMissing = false;
};

}  // namespace qan
