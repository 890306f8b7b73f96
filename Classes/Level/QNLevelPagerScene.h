#pragma once

#include "Data/QNLevelProgress.h"
#include "UI/Qan/QNPrizeSceneLayer.h"
#include "Widgets/VQXScrollTabController.h"

namespace qan {

class Label;
class QNLevelLayer;

/// What the screens of both campaigns share: a page for each level, under the level's name, between two arrows.
class QNLevelPagerScene : public QNPrizeSceneLayer, private VQXScrollTabControllerListener {
public:
    ~QNLevelPagerScene() override;

    bool init() override;
    void onEnter() override;

protected:
    explicit QNLevelPagerScene(QNLevelKind kind);

    /// Shows what belongs to the level of the current page.
    virtual void updateContent(const protocol::LevelData& level);
    /// Adds a page for each level of the list that has none yet.
    void addMissingPages();
    /// Null while there is no page.
    QNLevelLayer* currentPage() const;

    RefPtr<Node> m_background;
    RefPtr<VQXScrollTabController> m_pager;

private:
    void onTabIndexChanged(int newIndex, int oldIndex) override;
    Node* addArrow(bool left);
    void arrowRightClicked();
    void arrowLeftClicked();
    void addCloseButton();
    static void closeButtonClicked();
    void showCurrentLevel();
    void updateNextArrow();

    QNLevelKind m_kind;
    RefPtr<Label> m_nameLabel;
    RefPtr<Label> m_rangeLabel;
    RefPtr<Node> m_leftArrow;
    RefPtr<Node> m_rightArrow;
};

}  // namespace qan
