#pragma once

#include <gmock/gmock.h>

#include "io/Files.h"
#include "scene/Sprite.h"
#include "support/OffscreenSurface.h"
#include "support/Paths.h"

namespace qan::test {

/// Matches a pixel up to the rounding of blending.
MATCHER_P(LooksLike, expected, "") {
    const auto close = [](int a, int b) { return std::abs(a - b) <= 2; };
    return close(arg.r, expected.r) && close(arg.g, expected.g) && close(arg.b, expected.b);
}

/// A fixture with a surface of 100 x 100, a root node to fill, and an empty package.
class DrawingTest : public testing::Test {
protected:
    DrawingTest() { Files::sharedInstance().setPackageRoot(m_package.path()); }

    /// 20 x 20: red and green above, blue and yellow below.
    static Image quarters() {
        Image image(20, 20, kRed);
        image.paste(10, 0, Image(10, 10, kGreen));
        image.paste(0, 10, Image(10, 10, kBlue));
        image.paste(10, 10, Image(10, 10, kYellow));
        return image;
    }
    static Texture* plain(Color color) { return create<Texture>(Image(4, 4, color)); }

    /// Adds a node that fills `box` of its parent, which is the root unless another is given.
    template <class T>
    T* place(T* node, const Rect& box, Node* parent = nullptr) {
        node->setAnchor({0, 0});
        node->setPosition(box.origin);
        node->setSize(box.size);
        return (parent ? parent : m_root.get())->addChild(node);
    }
    RenderStatistics render() { return m_surface.render(*m_root); }
    Color pixel(int x, int y) const { return m_surface.pixel(x, y); }

    void addFile(const std::string& name, const Image& image) { ASSERT_TRUE(image.savePng(m_package.path() / name)); }
    void addPlist(const std::string& name, const std::string& entries) {
        const std::string text = "<plist><dict>" + entries + "</dict></plist>";
        ASSERT_TRUE(Files::sharedInstance().replace(m_package.path() / name, text));
    }

    TempDir m_package;
    OffscreenSurface m_surface{100, 100};
    RefPtr<Node> m_root = makeRef<Node>();
};

}  // namespace qan::test
