/*
 * Turns the build option into a value that callers test at run time.
 */
#include "Settings/DeveloperTools.h"

namespace qan {

bool hasDeveloperTools() {
    return QAN_DEVELOPER_TOOLS;
}

}  // namespace qan
