#pragma once

#include <string>

#include "game/Player.h"

namespace qan::server {

/// Puts a mail into the role's mail, and tells the client. A notice of the game cannot be deleted.
void sendMail(Player& player, const std::string& text, bool deletable = true);
/// Puts a prize of coins and diamonds into the role's mail, to be taken from the mail board.
void sendMailPrize(Player& player, const std::string& title, const std::string& description, int money, int diamonds);

}  // namespace qan::server
