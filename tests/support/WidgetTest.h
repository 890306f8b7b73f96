#pragma once

#include <gmock/gmock.h>

#include "input/TouchDispatcher.h"
#include "io/Files.h"
#include "render/FrameCache.h"
#include "support/LoggedErrors.h"
#include "support/OffscreenSurface.h"
#include "support/Paths.h"
#include "support/Stage.h"

namespace qan::test {

/// A fixture with the real package's fonts and common art, a scene on stage, one finger, and pixels on demand.
class WidgetTest : public testing::Test {
protected:
    static constexpr Size kWindow{960, 640};

    WidgetTest() {
        Files::sharedInstance().setPackageRoot(packageDir());
        FrameCache::sharedInstance().addSheet("images/commonui.plist");
    }
    void TearDown() override { EXPECT_THAT(m_errors.take(), testing::IsEmpty()); }

    /// Adds a node to the scene, unless another parent is given.
    template <class T>
    T* put(T* node, Vec2 position, Node* parent = nullptr) {
        node->setPosition(position);
        return (parent ? parent : &m_stage)->addChild(node);
    }

    static void press(Vec2 point) { TouchDispatcher::sharedInstance().dispatch(TouchPhase::Began, point); }
    static void moveTo(Vec2 point) { TouchDispatcher::sharedInstance().dispatch(TouchPhase::Moved, point); }
    static void lift(Vec2 point) { TouchDispatcher::sharedInstance().dispatch(TouchPhase::Ended, point); }

    OffscreenSurface& surface() {
        if (!m_surface) m_surface.emplace(kWindow.width, kWindow.height);
        return *m_surface;
    }
    RenderStatistics render(Color background = kBlack) { return surface().render(m_stage, background); }

    /// Draws the scene on black, and gives the box around the pixels that `counts` picks; empty when there are none.
    Rect boxOf(const std::function<bool(Color)>& counts) {
        render();
        const Image image = surface().read();
        Vec2 low = kWindow.at({1, 1});
        Vec2 high;
        for (int row = 0; row < image.height(); ++row) {
            for (int x = 0; x < image.width(); ++x) {
                if (!counts(image.pixel(x, row))) continue;
                const Vec2 point(x, image.height() - 1 - row);
                low = {std::min(low.x, point.x), std::min(low.y, point.y)};
                high = {std::max(high.x, point.x + 1), std::max(high.y, point.y + 1)};
            }
        }
        return high == Vec2() ? Rect() : Rect(low, {high.x - low.x, high.y - low.y});
    }
    Rect boxOf(Color color) {
        return boxOf([color](Color pixel) { return pixel.withAlpha(255) == color; });
    }
    Rect inkBox() {
        return boxOf([](Color pixel) { return pixel.r + pixel.g + pixel.b > 60; });
    }

    LoggedErrors m_errors;
    Scene& m_stage = openStage();

private:
    std::optional<OffscreenSurface> m_surface;
};

}  // namespace qan::test
