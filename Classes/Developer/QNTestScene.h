#pragma once

#include <string>
#include <vector>

#include "UI/QNSceneLayer.h"

namespace qan {

class QNTable;
class QNTestScene;
struct HttpResponse;

/// One of the developer's cases: its name, and what it shows on a page of its own.
struct QNTestItem {
    const char* name;
    void (QNTestScene::*run)();
};

/// The developer's scene: a grid of named cases, each of which runs on a fresh page pushed over it. Only builds with
/// the developer's tools have it.
class QNTestScene : public QNSceneLayer {
public:
    /// With `isPage`, a page for one case, without the list.
    explicit QNTestScene(bool isPage = false);
    static QNTestScene* page();

    bool init() override;

    static const std::vector<QNTestItem>& cases();
    /// Runs the case on a new page; an index beyond the cases does nothing.
    void runCase(int index);

    // The cases, each on its own page.
    void testFuncSwitch();
    void newUITest();
    void nodeAnchorTest();
    void labelAtlasTest();
    void simulateBattle();
    void testBattle();
    void tmxBuilder();
    void popDialog();
    void shaderTest();
    void mapResult();
    void damageEffect();
    void shatterEffect();
    void drawTimesTest();
    void animeEffectTest();
    void ccbTest();
    void tmxMapTest();
    void traversePets();
    void richLabel();

private:
    void initTestCaseList();
    /// Runs the test battle on whichever database the download has left in use.
    void enterTestBattle(const HttpResponse& response);
    /// A line of what the page does or lacks, under its title.
    void say(const std::string& line);
    void createTileMap();
    void modifyTileMap();
    void showNextPet();

    bool m_isPage = false;
    RefPtr<QNTable> m_list;
    float m_lineY = 0;
    int m_petCounter = 1;
    RefPtr<Node> m_nodeUnderTest;
};

}  // namespace qan
