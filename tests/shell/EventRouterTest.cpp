/*
 * Feeds hand-made SDL events to an EventRouter and checks what they do to widgets and to the
 * Director. The fixture's helpers fill in just the fields that a test needs, and the rest of each
 * event stays zero. Input goes through the router as it would from the window, so no real mouse,
 * keyboard or input method takes part.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "EventRouter.h"
#include "UI/QNSceneLayer.h"
#include "Window.h"
#include "scene/Director.h"
#include "support/Journey.h"
#include "widgets/Button.h"
#include "widgets/EditBox.h"

namespace qan::test {
namespace {

class DesktopEvents : public Journey {
protected:
    void mouse(Uint32 type, Uint8 button) {
        // SDL counts y from the top and the scene from the bottom: in a window 640 high, y = 40 is
        // 640 - 40 = 600, where the first test puts its button.
        router.route({.button = {.type = type, .button = button, .x = 300, .y = 40}});
    }
    void key(SDL_Keycode code) { router.route({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}}); }
    void windowEvent(Uint8 what) { router.route({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }
    void text(Uint32 type, const char* words) {
        SDL_Event event{.type = type};
        SDL_strlcpy(type == SDL_TEXTINPUT ? event.text.text : event.edit.text, words, sizeof event.text.text);
        router.route(event);
    }

    shell::Window window{1136, 640};
    shell::EventRouter router{window};
};

TEST_F(DesktopEvents, OnlyTheLeftButtonTapsAndMinimisingPausesAndLetsGo) {
    int clicks = 0;
    auto* button = launchBare().addChild(create<Button>("ui_button1_nor.png"));
    button->setPosition({300, 600});
    button->onTap([&] { ++clicks; });

    // The right button goes first, so a count of one after both shows that it neither tapped nor
    // spoiled the tap that followed.
    for (const Uint8 which : {SDL_BUTTON_RIGHT, SDL_BUTTON_LEFT}) {
        mouse(SDL_MOUSEBUTTONDOWN, which);
        mouse(SDL_MOUSEBUTTONUP, which);
    }
    EXPECT_EQ(clicks, 1);

    mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(Director::sharedInstance().isStopped());
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(Director::sharedInstance().isStopped());
    EXPECT_EQ(clicks, 1);

    // The release was lost with the window; the next press is a tap all the same.
    mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    EXPECT_EQ(clicks, 2);
}

TEST_F(DesktopEvents, AnInputMethodKeepsItsKeysWhileItComposes) {
    auto* box = launchBlankScreen().addChild(create<EditBox>(Size(300, 60)));
    box->setPosition({300, 300});
    box->beginEditing();

    text(SDL_TEXTINPUT, "A");
    text(SDL_TEXTEDITING, "chong");
    EXPECT_TRUE(sees(containing("chong")));
    // While "chong" is being composed, these two keys belong to the input method: the box neither
    // loses its "A" nor ends editing. Once the words are committed, Backspace is the box's again
    // and takes one whole character, not one byte, from "A宠物".
    key(SDLK_BACKSPACE);
    key(SDLK_RETURN);
    text(SDL_TEXTINPUT, "宠物");
    key(SDLK_BACKSPACE);
    EXPECT_TRUE(sees("A宠"));

    key(SDLK_KP_ENTER);
    EXPECT_FALSE(box->isEditing());
}

}  // namespace
}  // namespace qan::test
