#pragma once

namespace qan {

class Node;

/// The effect that tells of a change to an attribute of a battle unit: a rise, a fall, or a damage factor in
/// hundredths. Null for an attribute that has none.
Node* createBuff(int attribute, int value);

}  // namespace qan
