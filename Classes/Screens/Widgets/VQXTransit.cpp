#include "Widgets/VQXTransit.h"

#include "UI/Pausing.h"

namespace qan {

void VQXTransit::onEnter() {
    Layer::onEnter();
    m_inputLock = lockInput();
}

// The animation is not paused: when the next screen is pushed over this one, it runs out unseen and is gone by the time
// that the player comes back. Only its own end takes it off the stage.
void VQXTransit::onExit() {
    m_inputLock.reset();
    if (m_finished) Layer::onExit();
}

void VQXTransit::createNextNode() {
    if (m_delegate) m_nextNode = m_delegate->createNextNode();
}

void VQXTransit::showNextNode() {
    if (m_delegate) m_delegate->showNextNodeNotify(*this, m_nextNode);
}

void VQXTransit::finish() {
    if (m_delegate) m_delegate->transitFinishNotify(*this, m_nextNode);
    m_finished = true;
    removeFromParent();
}

}  // namespace qan
