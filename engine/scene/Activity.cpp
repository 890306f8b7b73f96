#include "scene/Activity.h"

#include <malloc.h>

#include "core/NotificationCenter.h"
#include "input/Acceleration.h"
#include "input/TextInput.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "scene/Viewport.h"

namespace qan {

namespace {

/// Pictures are decoded, uploaded and freed by the megabyte. Left to itself, malloc serves blocks of that size from the
/// heap once the first of them has been freed, and the heap keeps its highest mark for good; mapped apart, each goes
/// back to the system as it is freed.
void mapLargeBlocksApart() {
#ifdef M_MMAP_THRESHOLD
    constexpr int kLargeBlockBytes = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace

bool Activity::surfaceCreated(int width, int height, const ApplicationFactory& makeApplication) {
    surfaceResized(width, height);
    if (m_application) {
        Director::sharedInstance().renderer().contextLost();
        NotificationCenter::sharedInstance().post(kComeToForegroundEvent);
        return true;
    }
    mapLargeBlocksApart();
    m_application = makeApplication();
    return m_application->onLaunch();
}

void Activity::surfaceResized(int width, int height) {
    Viewport::sharedInstance().setSurfaceSize({width, height});
}

void Activity::frame() {
    if (Director::sharedInstance().isStopped()) return;
    Director::sharedInstance().step();
    draw();
}

void Activity::draw() {
    Director::sharedInstance().recordFrame();
    Director::sharedInstance().submitFrame();
}

void Activity::pause() {
    TouchDispatcher::sharedInstance().cancelAll();
    if (m_application) m_application->onBackground();
}

void Activity::resume() {
    if (m_application) m_application->onForeground();
}

void Activity::touches(TouchPhase phase, std::span<const TouchPoint> pixels) {
    std::vector<TouchPoint> points;
    for (const auto& [id, pixel] : pixels) points.push_back({id, Viewport::sharedInstance().toWindow(pixel)});
    TouchDispatcher::sharedInstance().dispatch(phase, points);
}

void Activity::insertText(std::string_view text) {
    if (auto* client = TextInput::sharedInstance().focused()) client->onTextInserted(text);
}

void Activity::composeText(std::string_view text) {
    if (auto* client = TextInput::sharedInstance().focused()) client->onComposition(text);
}

void Activity::deleteBackward() {
    if (auto* client = TextInput::sharedInstance().focused()) client->onDeleteBackward();
}

void Activity::accelerate(double x, double y, double z, double timestamp) {
    NotificationCenter::sharedInstance().post(kAccelerationEvent, create<Acceleration>(x, y, z, timestamp));
}

}  // namespace qan
