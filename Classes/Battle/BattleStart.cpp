#include "Battle/BattleScreens.h"

#include <utility>
#include <vector>

#include "Battle/BattleTransits.h"
#include "Battle/Model/QNBattleFieldModel.h"
#include "Battle/QNBattleScene.h"
#include "Battle/QNPvPFailBoard.h"
#include "Battle/QNPvPSucessBoard.h"
#include "Battle/QNSIMBattle.h"
#include "Data/QNDataManager.h"
#include "PBChange.pb.h"
#include "Resources/Layouts.h"
#include "Sound/QNSoundManager.h"
#include "UI/Popup.h"
#include "UI/QNSceneManager.h"
#include "Widgets/VQXTransit.h"
#include "render/TextureCache.h"

namespace qan {
namespace {

/// The pictures that the last battle showed, which the next one most likely shows again.
std::vector<std::string>& lastBattlePictures() {
    static std::vector<std::string> pictures;
    return pictures;
}

/// Sees one battle through, from its transit to its result. The transit and the battle scene keep it alive.
class BattleRun : public Ref, public VQXTransitDelegate, private QNBattleSceneListener {
public:
    BattleRun(Node& host, BattleOptions options)
        : m_host(&host),
          m_screen(runningScreen()),
          m_options(std::move(options)),
          m_formerMusic(QNSoundManager::sharedInstance().currentMusic()) {}
    ~BattleRun() override { showCovered(); }

    void start(const protocol::MsgBattleInit& script) {
        // They are decoded on a thread while the transit runs, and stay until the battle is over, whatever the
        // pop-ups that close meanwhile let go of.
        m_pictures = TextureCache::sharedInstance().hold(lastBattlePictures());
        m_picturesMark = TextureCache::sharedInstance().uses();
        playerData().setPlayObtainSound(false);
        m_model = create<QNBattleFieldModel>(script);
        m_model->setBuff(m_options.buff);
        runBattleTransit(m_options.transit, *this).setUserObject(this);
    }

private:
    Node* createNextNode() override {
        auto* scene = m_host && m_screen ? create<QNBattleScene>(m_model.get(), m_options.playerDefender) : nullptr;
        if (!scene) return nullptr;
        scene->setUserObject(this);
        scene->setListener(this);
        scene->setBattleBG(m_options.background);
        scene->setBossMusic(m_options.bossMusic);
        return scene;
    }

    void showNextNodeNotify(VQXTransit& /*transit*/, Node* scene) override {
        if (!scene || !m_screen) return;
        m_screen->showPopLayer(scene, false);
        hideCovered(*scene);
        if (m_options.onShown) m_options.onShown();
    }

    // The battle covers the whole screen: what lies beneath it is not drawn until it has gone.
    void hideCovered(const Node& scene) {
        for (const RefPtr<Node>& child : m_screen->children()) {
            if (child.get() == &scene || !child->isVisible()) continue;
            child->setVisible(false);
            m_covered.emplace_back(child.get());
        }
    }

    void showCovered() {
        for (const WeakPtr<Node>& node : std::exchange(m_covered, {})) {
            if (node) node->setVisible(true);
        }
    }

    // A battle that cannot be shown has been fought all the same.
    void transitFinishNotify(VQXTransit& /*transit*/, Node* next) override {
        auto* scene = dynamic_cast<QNBattleScene*>(next);
        if (!scene) return finish(m_model->isVictory());
        if (const auto* drops = m_host && m_options.drops ? m_options.drops() : nullptr) scene->setDropData(*drops);
        scene->beginBattle(m_options.opening);
    }

    void battleSuccessNotify() override { finish(true); }
    void battleFailedNotify() override { finish(false); }

    void finish(bool won) {
        showCovered();
        lastBattlePictures() = TextureCache::sharedInstance().usedSince(m_picturesMark);
        playerData().setPlayObtainSound(true);
        if (m_formerMusic.empty()) {
            QNSoundManager::sharedInstance().stopBackgroundMusic();
        } else {
            QNSoundManager::sharedInstance().playBackgroundMusic(m_formerMusic);
        }
        if (m_host && m_options.onEnd) m_options.onEnd(won);
    }

    WeakPtr<Node> m_host;
    /// The one that ran at the start: another may be pushed over it during the transit.
    WeakPtr<QNSceneLayer> m_screen;
    BattleOptions m_options;
    std::string m_formerMusic;
    RefPtr<QNBattleFieldModel> m_model;
    std::vector<WeakPtr<Node>> m_covered;
    std::vector<RefPtr<Texture>> m_pictures;
    std::uint64_t m_picturesMark = 0;
};

}  // namespace

void startBattle(Node& host, const protocol::MsgBattleInit& script, BattleOptions options) {
    create<BattleRun>(host, std::move(options))->start(script);
}

void startTestBattle(const std::string& background) {
    QNSceneLayer* screen = runningScreen();
    auto* scene = create<QNBattleScene>(QNBattleFieldModel::createTestBattle(), false);
    if (!screen || !scene) return;
    scene->setBattleBG(background);
    screen->showPopLayer(scene, false);
    scene->beginTestBattle();
}

void showDefeatBoard(std::function<void()> onConfirm, std::function<void()> onUpgrade) {
    auto* board = readCCBNode<QNPvPFailBoard>("ccbi/pvp_fail.ccbi");
    if (!board) return;
    board->onConfirm = std::move(onConfirm);
    board->onUpgrade = std::move(onUpgrade);
    showPopup(board);
}

void showVictoryBoard(VictoryPrize kind, int amount, const std::string& tipPicture, std::function<void()> onConfirm) {
    auto* board = readCCBNode<QNPvPSucessBoard>("ccbi/pvp_sucess.ccbi");
    if (!board) return;
    if (kind == VictoryPrize::Credit) {
        board->setReputation(amount);
    } else {
        board->setCoin(amount);
    }
    board->setTipSpriteFile(tipPicture);
    board->onConfirm = std::move(onConfirm);
    showPopup(board);
}

QNSceneLayer* makeFirstBattles(std::function<QNSceneLayer*()> makeTown) {
    return create<QNSIMBattle>(std::move(makeTown));
}

}  // namespace qan
