#pragma once

#include <functional>
#include <span>

#include "core/Geometry.h"

/// What a screen declares of itself, so that the base builds it once and releases it on every way out:
///
///     const QNScreenFrame QNMissionLayer::kFrame{.title = "Mission.UITitle"};
///     QNMissionLayer::QNMissionLayer() : QNSceneLayer(kFrame) {}
namespace qan {

class Node;

/// How a page that a screen opens with `QNSceneLayer::present` is shown.
enum class QNShown {
    Pushed,         ///< on the opener's navigation controller, or else on the stack of screens
    PopUp,          ///< in the middle of the dimmed running screen, popping in
    ReplacingPage,  ///< in place of the opener's page in its navigation controller, or else of the running screen
};

/// The purses that a coin bar shows, side by side from the left.
enum QNPurses : unsigned {
    kNoPurses = 0,
    kCoinPurse = 1 << 0,
    kDiamondPurse = 1 << 1,
    kFragmentPurse = 1 << 2,
    kCreditPurse = 1 << 3,
    kMetalPurse = 1 << 4,
};

struct QNScreenFrame {
    /// The key of the title: in the navigation's title bar when the screen is a page, and otherwise on a ribbon at the
    /// top of the screen. Empty for none, as for a screen whose layout holds its own.
    const char* title = "";
    QNShown shown = QNShown::Pushed;
    /// The purses of the coin bar, which is made the first time the screen enters the stage; none for no bar.
    unsigned coins = kNoPurses;
    /// Where the bar's lower left corner lies, from the window's upper left corner.
    Vec2 coinsFromTopLeft{};
    /// Whether the screen opens and closes with the screens' sounds.
    bool sounds = false;
    /// The large pictures that it shows from its first frame. The loader's threads decode them from the moment that
    /// it is made, and the scene manager puts it on the stage only once they are decoded, so that no frame waits for
    /// them. Made in `init`, a node that shows one would wait: make it on the first entry.
    std::span<const char* const> pictures{};
};

/// No title, no coin bar and no sounds.
inline constexpr QNScreenFrame kPlainFrame{};

/// Makes the coin bar of those purses; the look fills it in at launch, since the bar is one of its widgets.
using QNCoinBarMaker = std::function<Node*(unsigned purses)>;
void setCoinBarMaker(QNCoinBarMaker make);
/// Null while no maker is set, or when the bar cannot be made.
Node* makeCoinBar(unsigned purses);

/// Lays the ribbon of a screen's title, and the title on it, across the top of the node.
void addTitleRibbon(Node& screen, const std::string& title);

}  // namespace qan
