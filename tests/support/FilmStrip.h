#pragma once

#include <string>

/// Films an effect as a player would see it, to be looked at frame by frame: one sheet of frames at half size, left
/// to right and then down, saved as build/screens/<size>/<name>.png.
///
///     tap(named("m_button"));
///     filmStrip(*this, "evolution", 3.6f, 0.2f);
namespace qan::test {

class GameDriver;

/// Draws a frame every `every` seconds of game time, `seconds` long, starting with the frame now on show.
void filmStrip(GameDriver& game, const std::string& name, float seconds, float every);

}  // namespace qan::test
