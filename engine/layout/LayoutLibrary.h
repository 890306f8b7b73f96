#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Ref.h"
#include "core/Singleton.h"

namespace qan {

class Node;
struct LayoutFile;

/// One class of the program's own that layouts may name: `layoutClass<Countdown>("Countdown")`.
struct LayoutClass {
    std::string_view name;
    Node* (*make)();
};

template <class T>
constexpr LayoutClass layoutClass(std::string_view name) {
    return {name, []() -> Node* { return create<T>(); }};
}

/// What all layouts share: the classes that they may name, the text table, and the files parsed so far.
class LayoutLibrary : public Singleton<LayoutLibrary> {
public:
    using Translator = std::function<std::string(const std::string& key)>;

    void registerClasses(std::span<const LayoutClass> classes);
    /// Null for a name that is not registered, and when the object's `init` fails.
    Node* makeNode(std::string_view className) const;
    std::vector<std::string> classNames() const;

    void setTranslator(Translator translator) { m_translator = std::move(translator); }
    std::string translate(const std::string& key) const { return m_translator ? m_translator(key) : key; }

    /// Each file is read once. Null, with an error in the log, when it is missing or not well-formed.
    std::shared_ptr<const LayoutFile> file(const std::string& path);
    /// For when files on the search paths have been replaced.
    void forgetFiles() { m_files.clear(); }

private:
    std::map<std::string, Node* (*)(), std::less<>> m_classes;
    std::map<std::string, std::shared_ptr<const LayoutFile>> m_files;
    Translator m_translator;
};

}  // namespace qan
