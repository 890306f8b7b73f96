#pragma once

#include <string>

#include "game/Call.h"

namespace qan::server {

/// Puts a mail into the role's mail in the world's table, and tells the role if it is on. A notice of the game cannot
/// be deleted. False when the role's mail is full of prizes not yet taken, and the mail is not kept.
bool sendMail(Call& call, int roleId, const std::string& text, bool deletable = true);
/// Puts a prize of coins and diamonds into the role's mail, to be taken from the mail board; false as above.
bool sendMailPrize(Call& call, int roleId, const std::string& title, const std::string& description, int money,
                   int diamonds);

}  // namespace qan::server
