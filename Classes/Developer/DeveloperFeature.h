#pragma once

namespace qan {

/// Fills in the developer's test scene, in a build with the developer's tools only.
void installDeveloperFeature();

}  // namespace qan
