#pragma once

#include <string>

#include "Evil/QNEvilBoard.h"

namespace qan {

class ScrollView;
class TextLabel;

/// The raid's rules, on its board: the server's text, asked for once and kept for as long as the game runs.
class QNEvilExplain : public QNEvilBoardPopup {
public:
    bool init() override;
    void onEnter() override;

    /// Empty until the server has told it; a failed request leaves it so, to be asked again.
    static std::string& rulesText();

private:
    void show(const std::string& rules);

    RefPtr<TextLabel> m_label;
    RefPtr<ScrollView> m_scroll;
};

}  // namespace qan
