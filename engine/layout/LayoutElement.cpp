/*
 * Parses XML text with tinyxml2 and copies it into a tree of LayoutElement, so that the result
 * does not depend on the tinyxml2 document, which ends with parse().
 */
#include "layout/LayoutElement.h"

#include <tinyxml2.h>

#include "core/Log.h"

namespace qan {
namespace {

LayoutElement copyOf(const tinyxml2::XMLElement& source) {
    LayoutElement element{source.Name(), source.GetLineNum()};
    for (const auto* attribute = source.FirstAttribute(); attribute; attribute = attribute->Next()) {
        element.attributes[attribute->Name()] = attribute->Value();
    }
    // Walks elements only: text and comments between them are left out, and children keep the
    // order of the file.
    for (const auto* child = source.FirstChildElement(); child; child = child->NextSiblingElement()) {
        element.children.push_back(copyOf(*child));
    }
    return element;
}

}  // namespace

std::shared_ptr<const LayoutFile> LayoutFile::parse(std::string_view xml, std::string path) {
    tinyxml2::XMLDocument document;
    // Text can parse and still hold no element, for instance a lone comment, so the root is tested
    // too.
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
        log::error("{}:{}: not well-formed XML ({})", path, document.ErrorLineNum(), document.ErrorName());
        return nullptr;
    }
    return std::make_shared<LayoutFile>(LayoutFile{std::move(path), copyOf(*document.RootElement())});
}

}  // namespace qan
