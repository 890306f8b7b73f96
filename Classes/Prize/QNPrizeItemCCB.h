#pragma once

#include <string>

#include "PBForward.h"
#include "layout/LayoutBinder.h"
#include "scene/Node.h"

namespace qan {

class Label;

enum class PrizeItemType { Item, Pet, Fate };

/// A line of the prize pop-up that shows an item, a pet or a fate. A tap on an item or a fate describes it.
class QNPrizeItemCCB : public Node, public LayoutOwner {
public:
    void setData(const model::ModelItem& item, int count);
    void setData(const model::PBPetInfo& pet, int count);
    void setData(const model::ModelFate& fate, int count);

    void bindLayout(LayoutBinder& layout) override;

private:
    void show(const std::string& icon, const std::string& name, int count);
    void onViewClick() const;

    PrizeItemType m_type = PrizeItemType::Item;
    int m_modelId = 0;
    RefPtr<Node> m_nodeIcon;
    RefPtr<Label> m_ttfName;
    RefPtr<Label> m_ttfNum;
    RefPtr<Node> m_btnView;
};

}  // namespace qan
