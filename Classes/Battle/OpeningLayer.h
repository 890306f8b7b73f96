#pragma once

#include <functional>

#include "UI/QNLayer.h"

namespace qan {

class Sprite;

/// The short story before the first battle. Once it has been told, a tap anywhere goes on; until then only "Skip" does.
class OpeningLayer : public QNLayer {
public:
    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;

    /// Called once.
    std::function<void()> onFinished;

private:
    void addTapLayer();
    void finish();

    RefPtr<Sprite> m_hero;
};

}  // namespace qan
