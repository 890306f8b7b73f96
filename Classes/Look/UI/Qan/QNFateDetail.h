#pragma once

#include <memory>
#include <string>

#include "PBForward.h"
#include "UI/Qan/QNDetail.h"

namespace qan {

/// The pop-up that describes a fate. Unlike the other details, it leaves the screen's touches alone.
class QNFateDetail : public QNDetail {
public:
    explicit QNFateDetail(const protocol::PBFateData* fate = nullptr, bool fromModel = false);

    /// A standard button, under the lines and inside the board.
    Button* addButton(const std::string& title, int id) override;

    /// Keeps a copy. With `fromModel` the attributes are the model's, and there is no experience. Null changes nothing.
    void setFateData(const protocol::PBFateData* fate, bool fromModel);
    /// Adds what the fate sells for, for a detail that offers to sell it.
    void showSellPrice();
    const protocol::PBFateData* getFateData() const { return m_fateData.get(); }

    void show() override;
    void hide() override;

private:
    std::shared_ptr<const protocol::PBFateData> m_fateData;
    bool m_fromModel = false;
    bool m_showsPrice = false;
    /// The column of buttons, once there is one.
    RefPtr<Node> m_column;
};

}  // namespace qan
