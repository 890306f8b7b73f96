/*
 * Keeps the registered node classes by name and hands out parsed layout files from a cache.
 */
#include "layout/LayoutLibrary.h"

#include "core/Log.h"
#include "io/Files.h"
#include "layout/LayoutElement.h"

namespace qan {

void LayoutLibrary::registerClasses(std::span<const LayoutClass> classes) {
    // A name registered again replaces the earlier function.
    for (const auto& [name, make] : classes) m_classes[std::string(name)] = make;
}

std::vector<std::string> LayoutLibrary::classNames() const {
    std::vector<std::string> names;
    for (const auto& [name, make] : m_classes) names.push_back(name);
    return names;
}

Node* LayoutLibrary::makeNode(std::string_view className) const {
    const auto found = m_classes.find(className);
    return found != m_classes.end() ? found->second() : nullptr;
}

std::shared_ptr<const LayoutFile> LayoutLibrary::file(const std::string& path) {
    // Makes an empty slot for a new path. After a failure it stays null, so the next request tries
    // the file again and logs again.
    auto& file = m_files[path];
    if (file) return file;
    if (const auto xml = Files::sharedInstance().read(path)) {
        file = LayoutFile::parse(*xml, path);
    } else {
        log::error("{}: no such layout", path);
    }
    return file;
}

}  // namespace qan
