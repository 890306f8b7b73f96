/*
 * Words a server's name and its maintenance notice, the latter from a localized text when the
 * server has none of its own.
 */
#include "Data/QNServerInfo.h"

#include "Localize/Text.h"

namespace qan {

std::string QNServerInfo::getName() const {
    return state == kStateOpen ? originName : originName + text("Server.StateMaintain");
}

std::string QNServerInfo::getMaintanceString() const {
    return originName + " : " + (maintenanceText.empty() ? text("Login.ServerMaintain") : maintenanceText);
}

}  // namespace qan
