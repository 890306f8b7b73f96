#pragma once

#include <string>

#include "layout/LayoutReader.h"
#include "scene/Node.h"

/// The game's layouts, by path and by id.
namespace qan {

namespace detail {
void logWrongLayoutClass(const std::string& path);
}

/// Builds a layout and returns its root. Null, with an error in the log, when the file cannot be built or its root is
/// not a T. A file is parsed only once, so a list may read its cell's layout for every cell.
///
///     showPopup(readCCBNode<QNSigninCCB>("ccbi/signin.ccbi"));
template <class T = Node>
T* readCCBNode(const std::string& path) {
    Node* root = readLayout(path);
    T* typed = dynamic_cast<T*>(root);
    if (root && !typed) detail::logWrongLayoutClass(path);
    return typed;
}

/// The layout of a figure, or that of the first pet when the package lacks it.
std::string getPetCCB(int ccbId);

template <class T = Node>
T* readPetNode(int ccbId) {
    return readCCBNode<T>(getPetCCB(ccbId));
}

/// The layout of a hero's figure; empty for an unknown posture.
std::string getHeroCCB(int posture, int gender);
/// The face that a hero of that posture shows in the band before a super skill; empty for an unknown posture.
std::string getHeroCutInPicture(int posture, int gender);
/// That of the player's own hero; empty before the login.
std::string getCurrentPostureCCB();

}  // namespace qan
