#pragma once

#include <string>
#include <string_view>

#include "Localize/FormatText.h"
#include "core/Singleton.h"
#include "io/Plist.h"

namespace qan {

inline constexpr std::string_view kTipFile = "tips";
inline constexpr std::string_view kUpdateFile = "update";

/// A table of the texts that the player reads, by dotted key. The shared one is the game's main table; the update
/// screen, which runs before that may be loaded, makes its own from `kUpdateFile`. Whatever is missing logs an error
/// and reads as empty.
class QNLocalizeManager : public Singleton<QNLocalizeManager> {
public:
    explicit QNLocalizeManager(std::string_view baseName = kTipFile);

    static std::string getLocaleFilePath(std::string_view baseName);

    /// The text of a key, filled as `formatText` does.
    template <typename... Args>
    std::string getTip(std::string_view key, const Args&... args) const {
        return formatText(pattern(key), args...);
    }
    std::string getPropName(int attributeId) const;
    std::string getEquipPartName(int part) const;

private:
    const std::string& pattern(std::string_view key) const;
    const std::string& numberedName(std::string_view group, int number) const;

    Plist m_table;
};

}  // namespace qan
