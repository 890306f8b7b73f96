#pragma once

namespace qan::bench {

class Report;

/// The server as a world, with a thousand sessions on: a line of the world from one until the last of the others has
/// it, a change of two roles, and a start with many timers.
void measureWorld(Report& report);

}  // namespace qan::bench
