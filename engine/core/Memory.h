#pragma once

namespace qan {

/// Gives the pages that the allocator keeps on its free lists back to the system, so that what was freed leaves the
/// program's resident memory as well.
void returnFreeMemory();

}  // namespace qan
