/*
 * Both lookups share one template that fills a map of shared pointers keyed by the name as given,
 * and differ only in how they load.
 */
#include "text/Fonts.h"

#include "core/Log.h"
#include "io/Files.h"
#include "text/BitmapFont.h"
#include "text/FontFace.h"

namespace qan {
namespace {

template <class Cache, class Load>
typename Cache::mapped_type findOrLoad(Cache& cache, const std::string& file, Load load) {
    // The entry goes in before the load, so a failure stays as null and later calls neither retry
    // nor log again.
    const auto [entry, isNew] = cache.try_emplace(file);
    if (isNew) {
        entry->second = load();
        if (!entry->second) log::error("Cannot load the font {}", file);
    }
    return entry->second;
}

}  // namespace

std::shared_ptr<FontFace> Fonts::face(const std::string& file) {
    return findOrLoad(m_faces, file, [&]() -> std::shared_ptr<FontFace> {
        const auto path = Files::sharedInstance().resolve(file);
        return path ? FontFace::open(*path) : nullptr;
    });
}

std::shared_ptr<const BitmapFont> Fonts::bitmapFont(const std::string& file) {
    // Without a slash, npos + 1 wraps to 0 and the folder is empty.
    const std::string folder = file.substr(0, file.rfind('/') + 1);
    return findOrLoad(m_bitmapFonts, file, [&]() -> std::shared_ptr<const BitmapFont> {
        const auto text = Files::sharedInstance().read(file);
        return text ? BitmapFont::parse(*text, folder) : nullptr;
    });
}

}  // namespace qan
