#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qan {

using LayoutValues = std::map<std::string, std::string, std::less<>>;
struct WrittenKeys;

/// One element of a layout file as it was written, before styles and parameters are applied.
struct LayoutElement {
    std::string kind;
    int line = 0;
    LayoutValues attributes;
    std::vector<LayoutElement> children;
    /// A track's keys, split when a tree is first built from the file, so that the next trees need not read them
    /// again.
    mutable std::shared_ptr<const WrittenKeys> writtenKeys;
};

/// A parsed layout file, from which any number of node trees can be built.
struct LayoutFile {
    std::string path;
    LayoutElement root;

    /// Null, with an error in the log, when the text is not well-formed.
    static std::shared_ptr<const LayoutFile> parse(std::string_view xml, std::string path);
};

}  // namespace qan
