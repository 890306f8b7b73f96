/*
 * Parses a `key=value` text file into a map and derives the analytics channel label from it. Open
 * fills the map through Split, and the typed getters convert the stored text on each call.
 */
#include "CfgFile.h"

#include <algorithm>
#include <cstdlib>

#include "core/Log.h"
#include "io/Files.h"

namespace qan {

namespace {

constexpr char kDefaultChannelLabel[] = "Y31014300000";
constexpr std::size_t kChannelDigits = 11;

}  // namespace

std::string channelLabel(const CfgFile& channel) {
    const std::string serviceId = channel.GetString("serviceId");
    // The length check also keeps the subtraction below from wrapping. A serviceId of
    // "00112345678901" gives "Y12345678901".
    if (serviceId.size() < kChannelDigits) return kDefaultChannelLabel;
    const std::string label = 'Y' + serviceId.substr(serviceId.size() - kChannelDigits);
    log::info("-----m_CfgFile TdChannelId = {}", label);
    return label;
}

bool CfgFile::Open(const std::string& path) {
    m_values.clear();
    std::optional<std::string> text = Files::sharedInstance().read(path);
    if (!text) return false;

    // A "\r\n" ending becomes two line breaks, and the empty line between them has a single piece,
    // so it is skipped.
    std::ranges::replace(*text, '\r', '\n');
    for (const std::string& line : Split(*text, '\n')) {
        const std::vector<std::string> pieces = Split(line, '=');
        // "a=b=c" stores "b", "a=" stores an empty value, and a line without "=" is ignored.
        if (pieces.size() >= 2) m_values.try_emplace(pieces[0], pieces[1]);
    }
    return true;
}

std::string CfgFile::GetString(const std::string& key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::string() : found->second;
}

int CfgFile::GetInt(const std::string& key) const {
    return std::atoi(GetString(key).c_str());
}

float CfgFile::GetFloat(const std::string& key) const {
    return static_cast<float>(std::strtod(GetString(key).c_str(), nullptr));
}

std::vector<std::string> CfgFile::Split(std::string_view text, char delimiter) {
    // Starting with one piece means that empty text gives one empty string, never an empty vector.
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == delimiter) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

}  // namespace qan
