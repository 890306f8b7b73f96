#pragma once

#include "Data/QNSigninCalendar.h"
#include "scene/Node.h"

namespace qan {

class NineSlice;
class Sprite;
class TextLabel;

/// A day of the sign-in calendar: its number on a plate that tells how it stands, and a mark for signed, missed and
/// today.
class QNSigninDayCell : public Node {
public:
    static constexpr Size kSize{95, 42};

    bool init() override;
    /// Counted from 1.
    void show(int day, QNSigninDay state);

private:
    RefPtr<NineSlice> m_plate;
    RefPtr<TextLabel> m_number;
    RefPtr<Sprite> m_mark;
};

}  // namespace qan
