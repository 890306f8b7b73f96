/*
 * Finds a picture's frame by name and makes it on first use. A lookup that misses goes to load,
 * which tries the sheets already read, then the locator, then the disk, and fills in a whole sheet
 * or adds a single frame. What a sheet's file said is held apart from the frames made of it, so
 * frames can be dropped and made again without reading it twice. While a sheet is in
 * m_wholeSheets, addSheet makes nothing.
 */
#include "render/FrameCache.h"

#include <filesystem>
#include <sstream>

#include "core/Log.h"
#include "io/Files.h"
#include "io/Plist.h"
#include "render/TextureCache.h"

namespace qan {
namespace {

std::optional<Insets> parseInsets(const std::string& text) {
    // Having no insets is normal and passes silently. Fewer than four numbers, such as "4 4 8",
    // are logged, and the frame then goes without insets too.
    if (text.empty()) return std::nullopt;
    std::istringstream numbers(text);
    Insets insets;
    if (numbers >> insets.left >> insets.top >> insets.right >> insets.bottom) return insets;
    log::error("Insets must be four numbers, not \"{}\"", text);
    return std::nullopt;
}

}  // namespace

SpriteFrame* FrameCache::frame(const std::string& name) {
    SpriteFrame* found = find(name);
    if (!found) log::error("There is no picture named \"{}\"", name);
    return found;
}

SpriteFrame* FrameCache::find(const std::string& name) {
    if (!m_frames.contains(name)) load(name);
    const auto entry = m_frames.find(name);
    return entry == m_frames.end() ? nullptr : entry->second.frame.get();
}

void FrameCache::load(const std::string& name) {
    // A name of a sheet that was read before needs no look on the disk.
    if (const auto sheet = m_sheetOf.find(name); sheet != m_sheetOf.end()) {
        addSheet(std::string(sheet->second));
        return;
    }
    std::optional<PictureSource> source = m_locator ? m_locator(name) : std::nullopt;
    if (!source && !name.empty() && Files::sharedInstance().exists(name)) source = PictureSource{name};
    if (!source) return;

    if (source->isSheet) {
        addSheet(source->path);
    } else if (Texture* texture = TextureCache::sharedInstance().texture(source->path)) {
        // The entry's sheet stays empty here. A picture that fails to load leaves no entry, so the
        // next lookup tries it again.
        m_frames[name] = {makeRef<SpriteFrame>(texture)};
    }
}

const FrameCache::Sheet* FrameCache::readSheet(const std::string& plistPath) {
    if (const auto known = m_sheets.find(plistPath); known != m_sheets.end()) return &known->second;
    const std::optional<Plist> plist = Plist::load(plistPath);
    if (!plist) return nullptr;
    // The path is taken relative to the plist: "art/ui.plist" with the texture "ui.png" gives
    // "art/ui.png".
    Sheet sheet{std::filesystem::path(plistPath).replace_filename((*plist)["texture"].asString()).string()};
    for (const auto& [name, frame] : (*plist)["frames"].entries()) {
        const Rect rect{frame["x"].asInt(), frame["y"].asInt(), frame["width"].asInt(), frame["height"].asInt()};
        sheet.frames.push_back({name, rect, parseInsets(frame["insets"].asString())});
    }
    // This must come before the sheet is moved into the map. A name that an earlier sheet has
    // claimed stays with that one.
    for (const Sheet::Frame& frame : sheet.frames) m_sheetOf.try_emplace(frame.name, plistPath);
    return &m_sheets.emplace(plistPath, std::move(sheet)).first->second;
}

bool FrameCache::addSheet(const std::string& plistPath) {
    if (m_wholeSheets.contains(plistPath)) return true;
    const Sheet* sheet = readSheet(plistPath);
    if (!sheet) return false;
    // A sheet's frames need no more of its picture than their rectangles until they are drawn.
    Texture* texture = TextureCache::sharedInstance().texture(sheet->texturePath, TextureCache::Wait::UntilDrawn);
    if (!texture) return false;

    for (const Sheet::Frame& frame : sheet->frames)
        m_frames[frame.name] = {makeRef<SpriteFrame>(texture, frame.rect, frame.insets), plistPath};
    m_wholeSheets.insert(plistPath);
    return true;
}

void FrameCache::removeSheet(const std::string& plistPath) {
    std::erase_if(m_frames, [&](const auto& entry) { return entry.second.sheet == plistPath; });
    std::erase_if(m_sheetOf, [&](const auto& entry) { return entry.second == plistPath; });
    m_sheets.erase(plistPath);
    m_wholeSheets.erase(plistPath);
}

void FrameCache::remove(const std::string& name) {
    // With its sheet no longer whole, the next lookup of the name makes the frames again from the
    // rectangles that were kept.
    if (const auto removed = m_frames.extract(name)) m_wholeSheets.erase(removed.mapped().sheet);
}

void FrameCache::removeUnused() {
    // What holds each texture besides the frames here, and whether any of those frames is held elsewhere.
    struct Use {
        int frames = 0;
        bool shown = false;
    };
    std::unordered_map<const Texture*, Use> uses;
    for (const auto& [name, entry] : m_frames) {
        Use& use = uses[entry.frame->texture()];
        ++use.frames;
        use.shown = use.shown || entry.frame->useCount() > 1;
    }
    const TextureCache& textures = TextureCache::sharedInstance();
    // A texture's frames stay or go together, so one frame held elsewhere keeps them all. With
    // three frames here and the texture cache, the texture's count is four; a fifth means that
    // something else holds it.
    const auto unused = [&](const Texture* texture) {
        const Use& use = uses.at(texture);
        // The texture cache may hold it once more.
        return !use.shown && texture->useCount() <= use.frames + 1 && !textures.isKept(texture->path());
    };
    // As frames go, the texture's own count falls while the tally in uses stays, so the verdict on
    // its first frame holds for the rest.
    std::erase_if(m_frames, [&](const auto& entry) {
        if (!unused(entry.second.frame->texture())) return false;
        m_wholeSheets.erase(entry.second.sheet);
        return true;
    });
}

void FrameCache::clear() {
    m_frames.clear();
    m_wholeSheets.clear();
    m_sheets.clear();
    m_sheetOf.clear();
}

}  // namespace qan
