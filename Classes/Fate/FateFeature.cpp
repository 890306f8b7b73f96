#include "Fate/FateFeature.h"

namespace qan {

/// The fates: the hunt, where they are found, and the bag, where they are kept and grow. Each screen of the folder
/// registers its layout classes and fills its row of the table of screens here.
void installFateFeature() {}

}  // namespace qan
