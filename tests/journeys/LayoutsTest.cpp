#include <algorithm>
#include <set>

#include "UI/QNSceneLayer.h"
#include "layout/LayoutBinder.h"
#include "layout/LayoutElement.h"
#include "layout/LayoutLibrary.h"
#include "layout/LayoutReader.h"
#include "layout/Timelines.h"
#include "scene/Director.h"
#include "support/DirectLogin.h"
#include "support/Journey.h"

namespace qan::test {
namespace {

class Layouts : public Journey {};

std::set<std::string> packagedLayouts() {
    std::set<std::string> paths;
    for (const auto& file : std::filesystem::directory_iterator(packageDir() / "ccbi")) {
        paths.insert("ccbi/" + file.path().filename().string());
    }
    return paths;
}

/// Of any attribute, since a class may reach its element as a parameter.
void collectValues(const LayoutElement& element, std::set<std::string>& values) {
    for (const auto& [name, value] : element.attributes) values.insert(value);
    for (const LayoutElement& child : element.children) collectValues(child, values);
}

void runEveryTimeline(Node& root) {
    constexpr float kStride = 0.25f;
    Timelines* timelines = Timelines::of(&root);
    if (!timelines) return;
    for (const std::string& name : timelines->names()) {
        timelines->run(name);
        for (float time = 0; time <= timelines->duration(name); time += kStride)
            Director::sharedInstance().step(kStride);
    }
}

/// What a pop-up that nests a board answers, by the board's own names.
struct BoardHost : Layer, LayoutOwner {
    void bindLayout(LayoutBinder& layout) override {
        layout.onTap("onCloseClick", [] {});
    }
};

/// A piece with parameters is also built as it is meant to be: nested, with its defaults, in a class's layout.
Node* build(const std::string& path) {
    const auto file = LayoutLibrary::sharedInstance().file(path);
    const bool isPiece =
        file && std::ranges::any_of(file->root.children, [](const auto& e) { return e.kind == "Param"; });
    if (!isPiece) return readLayout(path);
    const std::string name = std::filesystem::path(path).stem().string();
    return readLayoutText(R"(<Layer class="BoardHost"><Layout file=")" + name + R"("/></Layer>)", path);
}

TEST_F(Layouts, EveryOneBuildsAndAnimatesWithoutAnError) {
    QNSceneLayer& screen = launchBlankScreen();
    logInDirectly(*this);
    static constexpr LayoutClass kHost[] = {layoutClass<BoardHost>("BoardHost")};
    LayoutLibrary::sharedInstance().registerClasses(kHost);
    const RefPtr<QNSceneLayer> stage = &screen;
    for (const std::string& path : packagedLayouts()) {
        if (const RefPtr<Node> root = build(path)) {
            stage->addChild(root);
            runEveryTimeline(dynamic_cast<BoardHost*>(root.get()) ? *root->children().front() : *root);
            root->removeFromParent();
        }
        step();
        EXPECT_THAT(takeErrors(), testing::IsEmpty()) << path;
    }
}

TEST_F(Layouts, EveryRegisteredClassIsNamedByOne) {
    launchBare();
    LayoutLibrary& library = LayoutLibrary::sharedInstance();
    std::set<std::string> values = {"VQXEventLayer"};  // A widget that any layout may use, and none has to.
    for (const std::string& path : packagedLayouts()) {
        if (const auto file = library.file(path)) collectValues(file->root, values);
    }
    EXPECT_FALSE(library.classNames().empty());
    for (const std::string& name : library.classNames())
        EXPECT_TRUE(values.contains(name)) << "no layout names " << name;
}

}  // namespace
}  // namespace qan::test
