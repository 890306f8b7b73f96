#pragma once

#include "PBCommon.pb.h"
#include "UI/Qan/QNDetail.h"

namespace qan {

struct QNSkillData;

/// The detail of one of the hero's talents: its level now and what the next brings, or that it is at its highest.
/// It keeps a copy of the talent, which a push may rewrite in the record.
class QNSkillDetail : public QNDetail {
public:
    explicit QNSkillDetail(const protocol::TalentData& talent);

    void setTalent(const protocol::TalentData& talent);
    const protocol::TalentData& talent() const { return m_talent; }
    /// A standard button, under the lines.
    Button* addButton(const std::string& title, int id) override;

private:
    void showSkill(const QNSkillData& skill, int level);

    protocol::TalentData m_talent;
    RefPtr<Node> m_column;
};

}  // namespace qan
