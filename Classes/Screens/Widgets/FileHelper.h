#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Singleton.h"

namespace qan {

enum class ImageType { Jpeg = 0, Png = 1, Tiff = 2, WebP = 3, Unknown = 5 };

/// The widget library's helpers for files and paths.
class FileHelper : public Singleton<FileHelper> {
public:
    static FileHelper& getInstance() { return sharedInstance(); }
    static void destroyInstance() { purge(); }

    /// Always starts with a slash.
    const std::string& gameResourcePath() const { return m_gameResourcePath; }
    /// False, and nothing changed, for an empty path.
    bool setGameResourcePath(const std::string& path);

    /// Neither place is supported, so they give nothing.
    static std::optional<std::string> getFullPathForSDCard(std::string_view /*name*/) { return std::nullopt; }
    static std::optional<std::string> getFullPathForAppInstallPath(std::string_view /*name*/) { return std::nullopt; }

    /// Whether the path, as it stands, opens for reading.
    static bool isFileExist(const std::string& path);
    static bool isFileExistInDefault(const std::string& path) { return isFileExist(path); }
    static bool isFileExistInResource(const std::string& path) { return isFileExist(path); }
    /// The path itself, if the file exists.
    static std::optional<std::string> getFullPathInResource(const std::string& path);

    /// The bytes of a file, found through the search paths.
    static std::optional<std::string> getFileData(std::string_view path);
    static std::optional<std::string> getFileDataInResource(std::string_view path) { return getFileData(path); }

    /// Up to and including the last slash or backslash; empty when there is neither.
    static std::string get_file_parent_path(std::string_view path);
    /// These two look for an extension anywhere in the path, in any case.
    static ImageType get_image_type(std::string_view path);
    static bool is_image_pvr(std::string_view path);
    /// Such as "1023Bytes" or "1.50KB"; the hundredths are rounded down.
    static std::string get_file_size_txt(int64_t size);

private:
    std::string m_gameResourcePath = "/qorvgameres";
};

}  // namespace qan
