/*
 * Answers questions about files and paths, mostly from the text of the path alone. The existence
 * checks open the path directly, while reading goes through Files and its search paths, so a name
 * that can be read need not pass the existence check. The only state is the game resource path.
 */
#include "Widgets/FileHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <fstream>

#include "io/Files.h"

namespace qan {
namespace {

// Tried from the top, so the order of this table decides when a path mentions two extensions:
// "a.jpg.png" is Png, and so is "a.png.jpg".
constexpr std::pair<std::string_view, ImageType> kExtensions[] = {
    {".png", ImageType::Png},  {".jpg", ImageType::Jpeg},  {".jpeg", ImageType::Jpeg},
    {".tif", ImageType::Tiff}, {".webp", ImageType::WebP},
};

// Starts at KB because smaller sizes are written as bytes before the table is used. The largest
// int64_t falls under EB, so no size runs past the end.
constexpr std::string_view kUnits[] = {"KB", "MB", "GB", "TB", "PB", "EB"};
constexpr int kBitsPerUnit = 10;

bool mentions(std::string_view path, std::string_view lowerCaseText) {
    // The character of the path is taken as unsigned because std::tolower is undefined for
    // negative values other than EOF. Only the path is lowered, so the wanted text must be in
    // lower case already.
    const auto same = [](unsigned char inPath, char wanted) { return std::tolower(inPath) == wanted; };
    return !std::ranges::search(path, lowerCaseText, same).empty();
}

}  // namespace

bool FileHelper::setGameResourcePath(const std::string& path) {
    if (path.empty()) return false;
    // "res" is stored as "/res", and "/res" stays as it is.
    m_gameResourcePath = path.starts_with('/') ? path : '/' + path;
    return true;
}

bool FileHelper::isFileExist(const std::string& path) {
    return std::ifstream(path, std::ios::binary).is_open();
}

std::optional<std::string> FileHelper::getFullPathInResource(const std::string& path) {
    return isFileExist(path) ? std::optional(path) : std::nullopt;
}

std::optional<std::string> FileHelper::getFileData(std::string_view path) {
    return path.empty() ? std::nullopt : Files::sharedInstance().read(path);
}

std::string FileHelper::get_file_parent_path(std::string_view path) {
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? std::string() : std::string(path.substr(0, separator + 1));
}

ImageType FileHelper::get_image_type(std::string_view path) {
    for (const auto& [extension, type] : kExtensions) {
        if (mentions(path, extension)) return type;
    }
    return ImageType::Unknown;
}

bool FileHelper::is_image_pvr(std::string_view path) {
    return mentions(path, ".pvr");
}

std::string FileHelper::get_file_size_txt(int64_t size) {
    // A negative size comes back as a bare number without a unit, and never reaches the unsigned
    // arithmetic below.
    if (size < 0) return std::to_string(size);
    if (size < 1 << kBitsPerUnit) return fmt::format("{}Bytes", size);
    // The position of the highest set bit, divided by 10, gives the power of 1024. For 5767168
    // that is 22 / 10 = 2, so the unit is 1048576 and the text is "5.50MB".
    const int power = static_cast<int>(std::bit_width(static_cast<uint64_t>(size)) - 1) / kBitsPerUnit;
    const int64_t unit = int64_t{1} << (power * kBitsPerUnit);
    const double fraction = static_cast<double>(size % unit) / static_cast<double>(unit);
    // Just below a whole unit, a very large remainder can round up to a fraction of 1 as a double;
    // the limit of 99 keeps the hundredths at two digits.
    return fmt::format("{}.{:02}{}", size / unit, std::min(static_cast<int>(fraction * 100), 99), kUnits[power - 1]);
}

}  // namespace qan
