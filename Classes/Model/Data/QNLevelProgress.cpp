/*
 * Keeps the server's level list and, for each campaign, markers of the instance entered last and
 * the one to play next. A look-up goes from campaign to level to instance and ends in null at the
 * first miss. setLastEnterInst() also chooses the campaign that markEntered() and recordPass()
 * write to, so it has to run before them; open() takes its campaign from the message instead.
 */
#include "Data/QNLevelProgress.h"

#include "Data/QNLists.h"
#include "PBLevel.pb.h"

namespace qan {

using namespace protocol;

namespace {

/// A marker keeps one byte of each id.
QNInstNumber asMarker(QNInstNumber inst) {
    return {inst.levelId & 0xFF, inst.instId & 0xFF};
}

// 131077 is 2 x 65536 + 5, so it gives level 2, instance 5.
QNInstNumber asMarker(int32_t number) {
    return asMarker(QNInstNumber::unpack(number));
}

}  // namespace

QNLevelProgress::QNLevelProgress() : m_levelList(std::make_unique<MsgLevelListResponse>()) {}

QNLevelProgress::~QNLevelProgress() = default;

void QNLevelProgress::setLevelList(const MsgLevelListResponse& list) {
    *m_levelList = list;
    // Set even for an empty list, which getLevels() alone could not tell from a list that has yet
    // to arrive.
    m_hasLevelList = true;
    m_normal = {asMarker(list.lastglobalid()), asMarker(list.currglobalid())};
    m_super = {asMarker(list.lastelitegid()), asMarker(list.currelitegid())};
}

const MessageList<LevelData>& QNLevelProgress::getLevels(QNLevelKind kind) const {
    return kind == QNLevelKind::Super ? m_levelList->elitelevels() : m_levelList->levels();
}

MessageList<LevelData>& QNLevelProgress::levels(QNLevelKind kind) {
    return kind == QNLevelKind::Super ? *m_levelList->mutable_elitelevels() : *m_levelList->mutable_levels();
}

LevelData* QNLevelProgress::getLevelData(QNLevelKind kind, int levelId) {
    return findById(levels(kind), levelId);
}

int QNLevelProgress::getLevelIdx(QNLevelKind kind, int levelId) const {
    return indexOfId(getLevels(kind), levelId);
}

InstData* QNLevelProgress::getInstData(QNLevelKind kind, QNInstNumber inst) {
    LevelData* level = getLevelData(kind, inst.levelId);
    return level ? findById(*level->mutable_insts(), inst.instId) : nullptr;
}

void QNLevelProgress::setLastEnterInst(QNLevelKind kind, QNInstNumber inst) {
    markers(kind).lastEntered = asMarker(inst);
    m_playedKind = kind;
}

void QNLevelProgress::markEntered(QNInstNumber inst) {
    if (InstData* data = getInstData(m_playedKind, inst)) data->set_status(INST_ENTERED);
}

bool QNLevelProgress::recordPass(const InstPassed& pass) {
    // The instance comes from the marker that setLastEnterInst() left, not from the pass.
    InstData* data = getInstData(m_playedKind, getLastEnterInst(m_playedKind));
    if (!data) return false;
    // Compared before the write below, after which both sides would be equal.
    const bool newStar = data->star() < pass.star();
    data->set_star(pass.star());
    data->set_status(INST_OPEN);
    *data->mutable_headicon() = pass.headicons();
    return newStar;
}

void QNLevelProgress::open(const LevelOpen& opening) {
    const QNLevelKind kind = opening.iselite() ? QNLevelKind::Super : QNLevelKind::Normal;
    if (opening.isnewlevel()) {
        // A level that is already held is overwritten in place, so a repeated push adds no second
        // entry.
        LevelData* held = getLevelData(kind, opening.leveldata().id());
        if (!held) held = levels(kind).Add();
        *held = opening.leveldata();
        markers(kind).current = asMarker({opening.levelid(), opening.instid()});
        return;
    }

    LevelData* level = getLevelData(kind, opening.levelid());
    if (!level) return;
    // The level becomes visible even when the instance number below turns out to be out of range.
    level->set_visible(true);

    // Here the number is the instance's place in its level, counted from 1, and not its id.
    if (opening.instid() < 1 || opening.instid() > level->insts_size()) return;
    InstData* inst = level->mutable_insts(opening.instid() - 1);
    inst->set_status(INST_OPEN);
    // The marker needs the id: if place 3 holds the instance with id 7, it gets 7.
    markers(kind).current = asMarker({level->id(), inst->id()});
}

}  // namespace qan
