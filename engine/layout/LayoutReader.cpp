/*
 * Fetches a parsed file, from the shared library by path or straight from text, and has a fresh
 * LayoutBuilder build it; without a file, nothing is built and null comes back.
 */
#include "layout/LayoutReader.h"

#include "layout/LayoutBuilder.h"
#include "layout/LayoutLibrary.h"

namespace qan {

Node* readLayout(std::string path) {
    if (!path.ends_with(kLayoutExtension)) path += kLayoutExtension;
    const auto file = LayoutLibrary::sharedInstance().file(path);
    return file ? LayoutBuilder().build(file) : nullptr;
}

Node* readLayoutText(std::string_view xml, std::string name) {
    const auto file = LayoutFile::parse(xml, std::move(name));
    return file ? LayoutBuilder().build(file) : nullptr;
}

}  // namespace qan
