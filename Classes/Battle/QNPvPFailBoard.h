#pragma once

#include <functional>
#include <string>

#include "UI/QNLayer.h"

namespace qan {

class Label;
class Sprite;

/// The board shown after a lost battle, with a hint on how to grow stronger. Only confirming closes it.
class QNPvPFailBoard : public QNLayer {
public:
    void bindLayout(LayoutBinder& layout) override;
    void onEnter() override;

    std::function<void()> onConfirm;
    std::function<void()> onUpgrade;

private:
    /// The suggestion's pictures: to raise the pets, or their equipment; other kinds change nothing.
    static constexpr int kPetPicture = 1;
    static constexpr int kEquipmentPicture = 2;

    void setBetLabel(const std::string& caption);
    void seText(int kind);
    void onUpgradeClick();
    void onConfirmClick();

    RefPtr<Label> m_BtnLabel;
    RefPtr<Sprite> m_Text;
    RefPtr<Node> m_upgrade;
    RefPtr<Node> m_confirm;
};

}  // namespace qan
