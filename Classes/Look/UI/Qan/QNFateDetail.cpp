/*
 * Describes a fate on a board that also holds its buttons. `setFateData` does all the drawing;
 * `addButton` and `showSellPrice` change what it depends on and call it again with the stored
 * fate. Without a fate they only record the change, which the next `setFateData` picks up. The
 * pop-up is a normal layer of the screen, so showing and hiding are overridden together.
 */
#include "UI/Qan/QNFateDetail.h"

#include <fmt/format.h>

#include "Data/QNDataManager.h"
#include "FateTerms.h"
#include "Localize/CoinText.h"
#include "Localize/Text.h"
#include "Localize/UnitText.h"
#include "ModelFate.pb.h"
#include "PBFate.pb.h"
#include "Resources/Quality.h"
#include "UI/QNSceneManager.h"
#include "widgets/Button.h"

namespace qan {
namespace {

constexpr float kButtonGap = 12;
constexpr Color kGold{255, 214, 90};

}  // namespace

QNFateDetail::QNFateDetail(const protocol::PBFateData* fate, bool fromModel) {
    setFateData(fate, fromModel);
}

Button* QNFateDetail::addButton(const std::string& title, int id) {
    Button* button = QNDetail::addButton(title, id);
    if (!button) return nullptr;
    // The buttons stand inside the board, under the lines: the board grows to hold them.
    m_column = button->parent();
    // The column has grown with the new button, so the panel is built again around it.
    if (m_fateData) setFateData(m_fateData.get(), m_fromModel);
    return button;
}

void QNFateDetail::setFateData(const protocol::PBFateData* fate, bool fromModel) {
    if (!fate) return;
    m_fromModel = fromModel;
    // A redraw passes the stored fate itself, which needs no new copy.
    if (fate != m_fateData.get()) m_fateData = std::make_shared<protocol::PBFateData>(*fate);
    const protocol::PBFateData& data = *m_fateData;
    beginPanel();
    if (const model::ModelFate* model = staticData().selectFateData(data.modelid())) {
        addHeading(model->name(), getFateQualityColor(model->quality()));
        addLine(withUnit(data.level(), text("Common.Level")), kWhite);
        addAttributes(fromModel ? model->attrs() : data.attrs());
        if (!fromModel) addPair(text("Common.EXP"), fmt::format("{}/{}", data.currexp(), data.levelupexp()), kWhite);
        if (m_showsPrice) {
            addLine(text("Fate.SellPrice", groupDigits(fateSellPrice(model->quality(), data.level()))), kGold);
        }
        addLine(model->desc(), kWhite);
    }
    // Reserves room for the buttons before the panel is measured: a column 110 high adds 122.
    if (m_column) addGap(m_column->size().height + kButtonGap);
    endPanel();
    if (m_column)
        m_column->setPosition({(size().width - m_column->size().width) / 2, m_column->size().height + kButtonGap});
}

void QNFateDetail::showSellPrice() {
    m_showsPrice = true;
    if (m_fateData) setFateData(m_fateData.get(), m_fromModel);
}

void QNFateDetail::show() {
    if (QNSceneLayer* screen = runningScreen()) screen->showNormalLayer(this);
}

void QNFateDetail::hide() {
    QNSceneLayer* screen = runningScreen();
    // The screen removes its own current layer. If there is no screen, or another layer is
    // current, the pop-up just leaves its parent.
    if (screen && screen->currentNormalLayer() == this) return screen->removeNormalLayer();
    removeFromParent();
}

}  // namespace qan
