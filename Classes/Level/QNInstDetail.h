#pragma once

#include "Data/QNLevelProgress.h"
#include "UI/QNLayer.h"

namespace qan {

class Label;

/// What the pop-ups of normal and super instances share: the description, and the way into the instance's map.
/// A touch beside the pop-up closes it.
class QNInstDetail : public QNLayer {
public:
    ~QNInstDetail() override;

    virtual void setData(int levelId, const protocol::InstData& inst);

    void bindLayout(LayoutBinder& layout) override;

protected:
    static constexpr char kSetOutSound[] = "sound/btn_enterMap.mp3";
    /// After all that is on the pop-up.
    static constexpr int kTouchPriority = 10;

    explicit QNInstDetail(QNLevelKind kind);

    QNInstNumber m_inst;

    /// Asks first when another instance is still under way.
    void enterMapNotify();
    void closeDetailNotify();

private:
    void clearLastInstConfirm();
    void requestMap();

    QNLevelKind m_kind;
    RefPtr<Label> m_instname;
    RefPtr<Label> m_instpower;
    RefPtr<Label> m_levelRange;
    RefPtr<Label> m_desc;
};

}  // namespace qan
