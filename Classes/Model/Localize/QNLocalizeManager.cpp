/*
 * Loads one property list of texts and looks patterns up in it by key. A failed lookup is logged
 * with its key and does not stop the caller.
 */
#include "Localize/QNLocalizeManager.h"

#include "core/Log.h"

namespace qan {
namespace {

constexpr std::string_view kLocale = "_zhCN";
constexpr std::string_view kFileExtension = ".plist";

}  // namespace

// A file that cannot be loaded leaves an empty table, so each later lookup takes the path of a
// missing text.
QNLocalizeManager::QNLocalizeManager(std::string_view baseName)
    : m_table(Plist::load(getLocaleFilePath(baseName)).value_or(Plist())) {}

std::string QNLocalizeManager::getLocaleFilePath(std::string_view baseName) {
    return std::string(baseName).append(kLocale).append(kFileExtension);
}

std::string QNLocalizeManager::getPropName(int attributeId) const {
    return numberedName("Property.Names", attributeId);
}

std::string QNLocalizeManager::getEquipPartName(int part) const {
    return numberedName("EquipPart.Names", part);
}

const std::string& QNLocalizeManager::pattern(std::string_view key) const {
    // Static, because a reference to it is returned.
    static const std::string kNoText;
    const Plist& entry = m_table[key];
    if (entry.kind() == Plist::Kind::String) return entry.asString();
    log::error("no text for the key {}", key);
    return kNoText;
}

const std::string& QNLocalizeManager::numberedName(std::string_view group, int number) const {
    // Entries are keyed by the number's decimal text, so 3 looks up "3".
    const Plist& entry = m_table[group][std::to_string(number)];
    if (!entry) log::error("no text for {} in {}", number, group);
    return entry.asString();
}

}  // namespace qan
