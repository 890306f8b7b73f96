/*
 * Records the pass while building its result, so a repeated call reports no new star.
 */
#include "Data/QNInstPassData.h"

#include "Data/QNDataManager.h"

namespace qan {

QNInstPassData QNInstPassData::create(const protocol::InstPassed& pass) {
    return {pass, dataManager().levels().recordPass(pass)};
}

}  // namespace qan
