#pragma once

#include "Data/QNInstNumber.h"
#include "PBForward.h"

#include <memory>

namespace qan {

/// The two campaigns. Their level and instance ids overlap, so an id means nothing without its kind.
enum class QNLevelKind { Normal, Super };

/// How far the player has come: the level list, and for each campaign the instances entered last and reached furthest.
///
/// Look-ups give null or -1 for what is not there. Their pointers last only until the next push.
class QNLevelProgress {
public:
    QNLevelProgress();
    ~QNLevelProgress();

    /// Takes the list that the server sends at login, and the markers in it.
    void setLevelList(const protocol::MsgLevelListResponse& list);
    bool hasLevelList() const { return m_hasLevelList; }

    /// In display order; empty before the list has arrived.
    const MessageList<protocol::LevelData>& getLevels(QNLevelKind kind) const;
    protocol::LevelData* getLevelData(QNLevelKind kind, int levelId);
    int getLevelIdx(QNLevelKind kind, int levelId) const;
    protocol::InstData* getInstData(QNLevelKind kind, QNInstNumber inst);

    QNInstNumber getLastEnterInst(QNLevelKind kind) const { return markers(kind).lastEntered; }
    /// Call before asking to enter: from then on this is the instance being played.
    void setLastEnterInst(QNLevelKind kind, QNInstNumber inst);
    /// The instance to play next.
    QNInstNumber getCurrInst(QNLevelKind kind) const { return markers(kind).current; }

    /// Marks an instance of the campaign being played as in progress.
    void markEntered(QNInstNumber inst);
    /// Writes a pass into the instance being played. True when it won more stars than before.
    bool recordPass(const protocol::InstPassed& pass);
    void open(const protocol::LevelOpen& opening);

private:
    struct Markers {
        QNInstNumber lastEntered;
        QNInstNumber current;
    };

    const Markers& markers(QNLevelKind kind) const { return kind == QNLevelKind::Super ? m_super : m_normal; }
    Markers& markers(QNLevelKind kind) { return kind == QNLevelKind::Super ? m_super : m_normal; }
    MessageList<protocol::LevelData>& levels(QNLevelKind kind);

    std::unique_ptr<protocol::MsgLevelListResponse> m_levelList;
    bool m_hasLevelList = false;
    Markers m_normal{{1, 1}, {}};
    Markers m_super;
    QNLevelKind m_playedKind = QNLevelKind::Normal;
};

}  // namespace qan
