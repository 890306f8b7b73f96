#pragma once

#include <string>

/// The versions that the client is at: those it was installed with, unless an update has brought higher ones.
namespace qan::versions {

/// Versions are compared as floating-point numbers, so 1.2 is later than 1.10.
std::string client();
int resources();
int library();

/// Whether the downloaded resources are newer than the package's.
bool hasResourceUpdate();

/// Remembers an update that has been applied whole.
void store(const std::string& clientVersion, const std::string& resourceVersion);

}  // namespace qan::versions
