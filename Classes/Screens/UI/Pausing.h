#pragma once

#include "core/Subscription.h"

/// Ways to hold a part of the screen still. Null stands for no node.
namespace qan {

class Node;

/// Takes every layer of a subtree out of the touch dispatch, and puts back those whose touches are enabled.
void pauseTouchEvent(Node* root);
void resumeTouchEvent(Node* root);

/// Freezes the actions and timers that a subtree has now, and lets them go on.
void RevursivelyPauseAllChildren(Node* root);
void RevursivelyResumeAllChildren(Node* root);

/// Switches all touches off until the last such lock has gone. Give it an owner that cannot be forgotten:
///
///     keepWhileOnStage(lockInput());
Subscription lockInput();

}  // namespace qan
