#pragma once

namespace qan {

/// Whether this build carries the developer's tools: the test scene behind the settings' test button. It is the build
/// option QAN_DEVELOPER_TOOLS, off in the build that players get and on in the tests' build.
bool hasDeveloperTools();

}  // namespace qan
