/*
 * Puts a progress bar over a given area and fills it, with its label, from the player's power.
 * Until build has had both an area and a label, refresh does nothing.
 */
#include "UI/Hud/PowerGauge.h"

#include <fmt/core.h>

#include "Data/QNDataManager.h"
#include "PBGameSetting.pb.h"
#include "PBPlayer.pb.h"
#include "scene/ProgressBar.h"
#include "text/Label.h"

namespace qan {

void PowerGauge::build(Node* area, Label* label) {
    m_label = label;
    m_bar = area ? area->addChild(create<ProgressBar>("main_powerbar.png")) : nullptr;
    if (!m_bar) return;
    m_bar->setAnchor({});
    m_bar->setSize(area->size());
}

void PowerGauge::refresh() {
    if (!m_bar || !m_label) return;
    const auto setting = dataManager().pushed().setting;
    const int64_t maximum = setting ? setting->maxphysicalpower() : 0;
    const int64_t power = playerData().snapshot().power();
    m_label->setText(fmt::format("{}/{}", power, maximum));
    // Multiplying first keeps the integer division useful: 45 of 60 gives 4500 / 60 = 75, where 45
    // / 60 would be 0.
    m_bar->setPercent(maximum > 0 ? static_cast<float>(power * 100 / maximum) : 0);
}

}  // namespace qan
