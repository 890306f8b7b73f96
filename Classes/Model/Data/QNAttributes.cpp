/*
 * Looks up and merges attribute lists by id, with `findById` doing the search for all three
 * functions.
 */
#include "Data/QNAttributes.h"

#include "Data/QNLists.h"
#include "PBCommon.pb.h"

namespace qan {

using namespace protocol;

const PBAttribute* getAttriBute(const QNAttributeList& list, uint8_t id) {
    return findById(list, id);
}

int getPropValue(const QNAttributeList& list, uint8_t id) {
    // An absent attribute and one whose value is 0 read alike; use `getAttriBute` to tell them
    // apart.
    const PBAttribute* attribute = getAttriBute(list, id);
    return attribute ? attribute->value() : 0;
}

void mergeAttribute(QNAttributeList& target, const QNAttributeList& source) {
    for (const PBAttribute& incoming : source) {
        // If the source repeats an id, its last value stays.
        if (PBAttribute* held = findById(target, incoming.id())) held->set_value(incoming.value());
    }
}

}  // namespace qan
