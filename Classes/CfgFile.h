#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qan {

/// Reads the publisher's channel file: lines of `key=value`, with no trimming, escapes or comments. The first line
/// for a key wins, and a value ends at the next "=".
/// The publisher's channel file of the package.
inline constexpr char kChannelFile[] = "velmora.cfg";

class CfgFile;

/// How analytics name the channel: "Y" and the last 11 characters of the file's "serviceId", or the default channel's
/// label when it has fewer.
std::string channelLabel(const CfgFile& channel);

class CfgFile {
public:
    CfgFile() = default;
    explicit CfgFile(const std::string& path) { Open(path); }

    /// Replaces the entries by those of the file. False, and no entries, when it cannot be read.
    bool Open(const std::string& path);

    // An absent key gives an empty string or 0.
    std::string GetString(const std::string& key) const;
    int GetInt(const std::string& key) const;
    float GetFloat(const std::string& key) const;

    /// Every piece between the delimiters, the empty ones too.
    static std::vector<std::string> Split(std::string_view text, char delimiter);

private:
    std::map<std::string, std::string> m_values;
};

}  // namespace qan
