/*
 * Starts an X server as a child process that keeps its screen in a file, so a test reads the
 * pixels from disk. The constructor blocks until the server has printed its display number. That
 * number then goes into the settings given to every process meant for this display, xdotool
 * included.
 */
#include "support/VirtualDisplay.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

#include "game/ReadFile.h"

namespace qan::test {
namespace {

/// The line in which the server, once ready, tells the display number that it has found free.
std::string displayNumberIn(const std::string& output) {
    std::istringstream lines(output);
    // Reaching the end of the output means that the line has no newline yet and may be half a
    // number: "9" of "99" is passed over until the rest has come.
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) return line;
    }
    return {};
}

}  // namespace

// The folder is declared before the server, so it exists when the server starts and is removed
// after the server's `Process` is destroyed.
VirtualDisplay::VirtualDisplay(int width, int height)
    : m_server({"Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-fbdir", m_folder.path(), "-screen", "0",
                fmt::format("{}x{}x24", width, height)}),
      m_width(width),
      m_height(height) {
    const auto isReady = [this] {
        m_number = displayNumberIn(m_server.output());
        return !m_number.empty();
    };
    if (!m_server.waitFor(isReady)) throw std::runtime_error("Xvfb does not start: " + m_server.output());
}

std::vector<std::string> VirtualDisplay::settings() const {
    return {"-uSDL_VIDEODRIVER", "-uWAYLAND_DISPLAY", "-uXMODIFIERS", "DISPLAY=:" + m_number};
}

bool VirtualDisplay::xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    return Process(arguments, settings()).exitCode() == 0;
}

Image VirtualDisplay::screen() const {
    // The file ends with the pixels: blue, green, red and a spare byte.
    const std::string file = server::readFile(m_folder.path() / "Xvfb_screen0").value();
    Image image(m_width, m_height);
    const std::span<std::uint8_t> bytes = image.bytes();
    // Counting back from the end skips the file's header, whatever its length.
    std::ranges::copy(file.substr(file.size() - bytes.size()), bytes.begin());
    for (std::size_t pixel = 0; pixel < bytes.size(); pixel += Image::kBytesPerPixel) {
        std::swap(bytes[pixel], bytes[pixel + 2]);
        bytes[pixel + 3] = 255;
    }
    return image;
}

}  // namespace qan::test
