#pragma once

/// The measures, orders and fonts that all screens share.
namespace qan {

inline constexpr float kStandardWidth = 960;
inline constexpr float kStandardHeight = 640;

/// Of pop layers, toasts and transits.
inline constexpr int kTopZorder = 100;

inline constexpr int kTopTouchPriority = -200;
inline constexpr int kButtonTouchPriority = -50;
inline constexpr int kDefaultTouchPriority = -10;

inline constexpr char kDefaultTextFont[] = "";
inline constexpr char kChaoCuTextFont[] = "fonts/FZChaoCuHei-M10S.ttf";
inline constexpr char kUIBitmapFont[] = "fonts/Font_UI.fnt";

}  // namespace qan
