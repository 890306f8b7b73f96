/*
 * Gives each picture path one shared texture: found in `m_textures`, made from a decoding that
 * `prefetch` began, or loaded on the spot. `prefetch` reads the files on the caller's thread and
 * hands their bytes to one thread per batch, which passes each image back through a promise. The
 * matching future waits in `m_decoded` until `texture` claims it. The decoding thread touches its
 * own batch and not the maps, so these have no lock and belong to the callers' one thread.
 */
#include "render/TextureCache.h"

#include <SDL_cpuinfo.h>
#include <SDL_image.h>
#include <SDL_thread.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "core/Log.h"
#include "io/Files.h"
#include "render/FrameCache.h"

namespace qan {

/// One batch of files, and the thread that decodes them.
struct TextureCache::Decoding {
    struct File {
        std::string bytes;
        std::promise<std::optional<Image>> image;
    };

    std::vector<File> files;
    std::atomic<bool> stopped = false;
    std::atomic<bool> finished = false;
    // Declared last and so destroyed first: its destructor joins the thread while the files and
    // flags that `run` uses still exist.
    std::jthread thread;

    void run() {
        for (File& file : files) {
            // Checked before each file: a stopped batch completes the file in hand, then gives the
            // remaining promises an empty image, so that nobody waiting on them is left hanging.
            std::optional<Image> image = stopped ? std::nullopt : Image::decode(file.bytes);
            // The bytes are not needed once decoded.
            file.bytes = std::string();
            file.image.set_value(std::move(image));
        }
        SDL_TLSCleanup();  // where a broken file left its error
        finished = true;
    }
};

// This only asks the threads to end early; the joins follow when `m_decodings` is destroyed.
TextureCache::~TextureCache() {
    for (const auto& decoding : m_decodings) decoding->stopped = true;
}

Texture* TextureCache::texture(const std::string& path, Wait wait) {
    if (const auto known = m_textures.find(path); known != m_textures.end()) {
        known->second.lastUse = ++m_uses;
        return known->second.texture.get();
    }

    const auto decoded = m_decoded.find(path);
    if (decoded != m_decoded.end() && wait == Wait::UntilDrawn) {
        auto* texture = create<Texture>(std::move(decoded->second), path);
        m_decoded.erase(decoded);
        m_textures.emplace(path, Entry{texture, ++m_uses});
        return texture;
    }
    std::optional<Image> image;
    if (decoded != m_decoded.end()) {
        // Waits until the batch has got to this file, the files listed before it included.
        image = decoded->second.get();
        m_decoded.erase(decoded);
    } else {
        image = Image::load(path);
    }
    // A failure is not remembered: nothing enters `m_textures`, so the next request tries the file
    // again.
    if (!image) {
        log::error("Cannot read the picture {}", path);
        return nullptr;
    }
    auto* texture = create<Texture>(std::move(*image), path);
    m_textures.emplace(path, Entry{texture, ++m_uses});
    return texture;
}

void TextureCache::prefetch(std::span<const char* const> paths) {
    // The decoders are made ready here, since their first use is not safe on two threads at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // So is SDL's first look at the processor, which decoding makes. Two threads that make it at once can leave SDL
    // believing for good that the processor lacks SSE2, and then it has no sound converters at all.
    SDL_HasSSE2();
    auto decoding = std::make_shared<Decoding>();
    decoding->files.reserve(paths.size());
    for (const char* path : paths) {
        // The second test also skips a path that is listed twice, since its first turn has put it
        // into `m_decoded`.
        if (m_textures.contains(path) || m_decoded.contains(path)) continue;
        auto bytes = Files::sharedInstance().read(path);
        if (!bytes) continue;
        m_decoded.emplace(path, decoding->files.emplace_back(std::move(*bytes)).image.get_future());
    }
    if (decoding->files.empty()) return;
    // Started only once `files` is complete, as the thread walks it without a lock. The pointer is
    // a plain one: a shared one could make the thread the last owner of its own batch, and it
    // would then have to join itself.
    decoding->thread = std::jthread([decoding = decoding.get()] { decoding->run(); });
    m_decodings.push_back(std::move(decoding));
}

std::vector<RefPtr<Texture>> TextureCache::hold(const std::vector<std::string>& paths) {
    std::vector<const char*> files;
    for (const std::string& path : paths) {
        if (Files::sharedInstance().exists(path)) files.push_back(path.c_str());
    }
    prefetch(files);
    std::vector<RefPtr<Texture>> held;
    for (const char* path : files) {
        if (Texture* texture = this->texture(path, Wait::UntilDrawn)) held.emplace_back(texture);
    }
    return held;
}

std::vector<std::string> TextureCache::usedSince(std::uint64_t mark) const {
    std::vector<std::string> used;
    for (const auto& [path, entry] : m_textures) {
        // With a mark of 5, the next request is stamped 6 and counts; a picture last asked for at
        // 5 does not.
        if (entry.lastUse > mark && !m_kept.contains(path)) used.push_back(path);
    }
    return used;
}

bool TextureCache::isDecoding() const {
    return std::ranges::any_of(m_decodings, [](const auto& decoding) { return !decoding->finished; });
}

void TextureCache::keep(std::span<const char* const> paths) {
    m_kept.insert(paths.begin(), paths.end());
}

void TextureCache::removeUnused(std::size_t spareBytes) {
    FrameCache::sharedInstance().removeUnused();
    std::vector<decltype(m_textures)::iterator> unused;
    for (auto entry = m_textures.begin(); entry != m_textures.end(); ++entry) {
        // A count of one is the cache's own reference.
        if (entry->second.texture->useCount() == 1 && !m_kept.contains(entry->first)) unused.push_back(entry);
    }
    std::ranges::sort(unused, std::greater(), [](const auto& entry) { return entry->second.lastUse; });
    std::size_t spared = 0;
    // Newest first, and the sum never falls, so once it passes the limit all older ones go too.
    // With 100 bytes to spare and sizes 60, 30 and 20, the sums are 60, 90 and 110: only the third
    // goes.
    for (const auto& entry : unused) {
        spared += entry->second.texture->bytes();
        if (spared > spareBytes) m_textures.erase(entry);
    }
    std::erase_if(m_decodings, [](const auto& decoding) { return decoding->finished.load(); });
}

TextureCache::Holdings TextureCache::holdings() const {
    Holdings holdings;
    for (const auto& [path, entry] : m_textures) {
        holdings.bytes += entry.texture->bytes();
        if (entry.texture->useCount() == 1) holdings.spareBytes += entry.texture->bytes();
    }
    return holdings;
}

void TextureCache::remove(const std::string& path) {
    m_textures.erase(path);
    // A decoding under way is not interrupted; its image is dropped when it arrives.
    m_decoded.erase(path);
}

void TextureCache::clear() {
    m_textures.clear();
    m_decoded.clear();
}

}  // namespace qan
