#include "UI/Qan/QNFateDetail.h"

#include <fmt/format.h>

#include "Data/QNDataManager.h"
#include "Localize/Text.h"
#include "Localize/UnitText.h"
#include "ModelFate.pb.h"
#include "PBFate.pb.h"
#include "Resources/Quality.h"
#include "UI/QNSceneManager.h"

namespace qan {

QNFateDetail::QNFateDetail(const protocol::PBFateData* fate, bool fromModel) {
    setFateData(fate, fromModel);
}

void QNFateDetail::setFateData(const protocol::PBFateData* fate, bool fromModel) {
    if (!fate) return;
    m_fateData = std::make_shared<protocol::PBFateData>(*fate);
    const protocol::PBFateData& data = *m_fateData;
    beginPanel();
    if (const model::ModelFate* model = staticData().selectFateData(data.modelid())) {
        addHeading(model->name(), getFateQualityColor(model->quality()));
        addLine(withUnit(data.level(), text("Common.Level")), kWhite);
        addAttributes(fromModel ? model->attrs() : data.attrs());
        if (!fromModel) addPair(text("Common.EXP"), fmt::format("{}/{}", data.currexp(), data.levelupexp()), kWhite);
        addLine(model->desc(), kWhite);
    }
    endPanel();
}

void QNFateDetail::show() {
    if (QNSceneLayer* screen = runningScreen()) screen->showNormalLayer(this);
}

void QNFateDetail::hide() {
    QNSceneLayer* screen = runningScreen();
    if (screen && screen->currentNormalLayer() == this) return screen->removeNormalLayer();
    removeFromParent();
}

}  // namespace qan
