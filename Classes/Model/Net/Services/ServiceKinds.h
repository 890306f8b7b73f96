#pragma once

#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Data/QNResults.h"
#include "Net/QNService.h"

/// The shapes that most of the concrete services take.
namespace qan {

template <class T>
RefPtr<Ref> makeResult(T value) {
    return makeRef<QNServiceData<T>>(std::move(value));
}

/// Acts on a message, and gives a result of its own making.
template <class T>
class QNTranslatingService : public QNSimpleService<T> {
protected:
    virtual RefPtr<Ref> translate(const T& message) = 0;

private:
    RefPtr<Ref> handleMessage(const RefPtr<QNServiceData<T>>& message) final { return translate(message->data()); }
};

/// Acts on a message, and hands it on.
template <class T>
class QNApplyingService : public QNSimpleService<T> {
protected:
    virtual void apply(const T& message) = 0;

private:
    RefPtr<Ref> handleMessage(const RefPtr<QNServiceData<T>>& message) final {
        apply(message->data());
        return message;
    }
};

/// Acts on a push of which nothing is left to hand on.
template <class T>
class QNPushService : public QNSimpleService<T> {
protected:
    virtual void apply(const T& push) = 0;

private:
    RefPtr<Ref> handleMessage(const RefPtr<QNServiceData<T>>& message) final {
        apply(message->data());
        return nullptr;
    }
};

/// Keeps a push in its place among the data manager's pushed tables.
template <class T, std::shared_ptr<const T> QNPushedData::*place>
class QNStoringService : public QNPushService<T> {
    void apply(const T& push) override { dataManager().pushed().*place = std::make_shared<T>(push); }
};

/// Has the player's record apply a message, and hands it on.
template <class T, void (QNPlayerData::*applyTo)(const T&)>
class QNRecordService : public QNApplyingService<T> {
    void apply(const T& message) override { (playerData().*applyTo)(message); }
};

/// Has the player's record apply a push, of which nothing is left to hand on.
template <class T, void (QNPlayerData::*applyTo)(const T&)>
class QNRecordPushService : public QNPushService<T> {
    void apply(const T& push) override { (playerData().*applyTo)(push); }
};

/// Reads no payload: it only tells whether the request went through.
class QNAckService : public QNService {
public:
    RefPtr<Ref> handleSegment(QNSegment& segment) override {
        return segment.status() != 0 ? makeResult(QNAck{}) : nullptr;
    }
};

}  // namespace qan
