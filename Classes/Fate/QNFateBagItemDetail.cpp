#include "Fate/QNFateBagItemDetail.h"

namespace qan {

void QNFateBagItemDetail::show() {
    // A pop layer takes the touches, so that no cell of the bag is tapped through it.
    QNDetail::show();
}

void QNFateBagItemDetail::hide() {
    VQXItemDetail::hide();
    QNDetail::hide();
}

}  // namespace qan
