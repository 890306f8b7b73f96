#pragma once

#include "render/Image.h"
#include "support/Process.h"

namespace qan::test {

/// An X server of a test's own, with no window manager, whose screen can be read and whose mouse and keys can be used.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);

    /// What makes a `Process` use this display.
    std::vector<std::string> settings() const;
    /// Runs xdotool to its end, and tells whether it succeeded.
    bool xdotool(std::vector<std::string> arguments) const;
    Image screen() const;

private:
    TempDir m_folder;
    Process m_server;
    int m_width;
    int m_height;
    std::string m_number;
};

}  // namespace qan::test
