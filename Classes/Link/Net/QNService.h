#pragma once

#include "Net/QNSegment.h"
#include "Net/QNServiceData.h"
#include "core/Ref.h"

namespace qan {

/// Turns the frames of one kind into results, and may update the game's data on the way.
class QNService : public Ref {
public:
    /// The result goes to the request's callback or to the broadcast. Null means that the request failed.
    virtual RefPtr<Ref> handleSegment(QNSegment& segment) = 0;
};

/// The service of a frame that carries one message. A service that does more than hand the message on overrides
/// handleMessage(), which a failed or damaged frame never reaches.
template <class T>
class QNSimpleService : public QNService {
public:
    using Message = T;

    RefPtr<Ref> handleSegment(QNSegment& segment) override {
        const auto message = makeRef<QNServiceData<T>>();
        if (!segment.parse(message->data())) return nullptr;
        return handleMessage(message);
    }

protected:
    virtual RefPtr<Ref> handleMessage(const RefPtr<QNServiceData<T>>& message) { return message; }
};

}  // namespace qan
