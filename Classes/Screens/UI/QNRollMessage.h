#pragma once

#include <functional>
#include <string>

#include "scene/Node.h"

namespace qan {

/// The strip of the marquee: it scrolls a line through itself, and shows nothing outside its box.
class QNRollMessageCT : public Node {
public:
    /// `onFinished` is called when the line has left.
    void addMessage(const std::string& text, std::function<void()> onFinished);

    void visit(Renderer& renderer, const Transform& parentToWorld) override;
};

/// The bar on which the server's announcements scroll across the top of the screen.
class QNRollMessage : public Node {
public:
    bool init() override;

    QNRollMessageCT& strip() const { return *m_strip; }

private:
    RefPtr<QNRollMessageCT> m_strip;
};

}  // namespace qan
