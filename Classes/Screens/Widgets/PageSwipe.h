#pragma once

#include <cstdint>
#include <optional>

#include "core/Geometry.h"

namespace qan {

/// The rule by which a finger turns pages: at most one page a swipe, for a quick swipe of some length, or for a slow
/// drag that has pulled the pages more than half their width.
class PageSwipe {
public:
    void begin() { m_firstMoveMillis.reset(); }
    /// The time counts from the first move.
    void move();

    /// The page to show once the finger has travelled so far, in the page's space, and the pages have been pulled so
    /// far from the current one's place (positive towards the page before). Without a page width, only a quick swipe
    /// turns.
    int pageAfter(int current, int pageCount, Vec2 travel, float pull, float pageWidth = 0) const;

private:
    std::optional<int64_t> m_firstMoveMillis;
};

}  // namespace qan
