#include "render/TextureCache.h"

#include <SDL_image.h>
#include <SDL_thread.h>

#include <atomic>
#include <thread>

#include "core/Log.h"
#include "io/Files.h"

namespace qan {

/// One batch of files, and the thread that decodes them.
struct TextureCache::Decoding {
    struct File {
        std::string bytes;
        std::promise<std::optional<Image>> image;
    };

    std::vector<File> files;
    std::atomic<bool> stopped = false;
    std::jthread thread;

    void run() {
        for (File& file : files) file.image.set_value(stopped ? std::nullopt : Image::decode(file.bytes));
        SDL_TLSCleanup();  // where a broken file left its error
    }
};

TextureCache::~TextureCache() {
    for (const auto& decoding : m_decodings) decoding->stopped = true;
}

Texture* TextureCache::texture(const std::string& path) {
    if (const auto known = m_textures.find(path); known != m_textures.end()) return known->second.get();

    std::optional<Image> image;
    if (auto decoded = m_decoded.find(path); decoded != m_decoded.end()) {
        image = decoded->second.get();
        m_decoded.erase(decoded);
    } else {
        image = Image::load(path);
    }
    if (!image) {
        log::error("Cannot read the picture {}", path);
        return nullptr;
    }
    auto* texture = create<Texture>(std::move(*image), path);
    m_textures.emplace(path, texture);
    return texture;
}

void TextureCache::prefetch(std::span<const char* const> paths) {
    // The decoders are made ready here, since their first use is not safe on two threads at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    auto decoding = std::make_shared<Decoding>();
    decoding->files.reserve(paths.size());
    for (const char* path : paths) {
        if (m_textures.contains(path) || m_decoded.contains(path)) continue;
        auto bytes = Files::sharedInstance().read(path);
        if (!bytes) continue;
        m_decoded.emplace(path, decoding->files.emplace_back(std::move(*bytes)).image.get_future());
    }
    if (decoding->files.empty()) return;
    decoding->thread = std::jthread([decoding = decoding.get()] { decoding->run(); });
    m_decodings.push_back(std::move(decoding));
}

void TextureCache::remove(const std::string& path) {
    m_textures.erase(path);
    m_decoded.erase(path);
}

void TextureCache::clear() {
    m_textures.clear();
    m_decoded.clear();
}

}  // namespace qan
