/*
 * Converts between window pixels, whose y grows downwards, and design units, whose y grows
 * upwards, and passes the host's input on to the touch dispatcher. Each accepted change of size
 * runs recompute, which refreshes the scales and offsets that the conversions read. A touch is
 * kept in touch_ in design units from begin to end, so each move can carry the location before it.
 */
#include "engine/platform/GLView.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

GLView& GLView::instance() {
    static GLView view;
    return view;
}

void GLView::setFrameSize(float width, float height) {
    frame_ = {std::max(0.0f, width), std::max(0.0f, height)};
    recompute();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // recompute divides by both sides, so a size that is not positive is dropped together with its
    // policy.
    if (width <= 0 || height <= 0) return;
    design_ = {width, height};
    policy_ = policy;
    recompute();
}

void GLView::recompute() {
    scaleX_ = frame_.width / design_.width;
    scaleY_ = frame_.height / design_.height;
    // The smaller scale fits both axes: a 1000 x 600 frame and a 500 x 400 design give 2 and 1.5,
    // so 1.5 is used, the view is 750 x 600 and viewX_ is 125.
    if (policy_ == ResolutionPolicy::ShowAll) scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
    viewW_ = design_.width * scaleX_;
    viewH_ = design_.height * scaleY_;
    viewX_ = (frame_.width - viewW_) / 2;
    viewY_ = (frame_.height - viewH_) / 2;
}

RectI GLView::getViewPortRect() const {
    return {int(std::lround(viewX_)), int(std::lround(viewY_)), int(std::lround(viewW_)),
            int(std::lround(viewH_))};
}

RectI GLView::viewportForPoints(float x, float y, float width, float height) const {
    return {int(std::lround(x * scaleX_ + viewX_)), int(std::lround(y * scaleY_ + viewY_)),
            int(std::lround(width * scaleX_)), int(std::lround(height * scaleY_))};
}

void GLView::setViewPortInPoints(float x, float y, float width, float height) {
    if (Renderer* renderer = Renderer::current())
        renderer->setViewport(viewportForPoints(x, y, width, height));
}

Vec2 GLView::windowToDesign(float px, float py) const {
    // A frame with a zero side has a zero scale, which cannot be inverted.
    if (scaleX_ <= 0 || scaleY_ <= 0) return {};
    float fromBottom = frame_.height - py;
    return {(px - viewX_) / scaleX_, (fromBottom - viewY_) / scaleY_};
}

Vec2 GLView::designToWindow(Vec2 design) const {
    return {design.x * scaleX_ + viewX_, frame_.height - (design.y * scaleY_ + viewY_)};
}

void GLView::handleTouchBegin(float px, float py) {
    if (touch_) return;
    Vec2 p = windowToDesign(px, py);
    touch_ = Touch{0, p, p, p};
    Director::instance().getTouchDispatcher().touchBegan(*touch_);
}

void GLView::handleTouchMove(float px, float py) {
    if (!touch_) return;
    touch_->previousLocation = touch_->location;
    touch_->location = windowToDesign(px, py);
    Director::instance().getTouchDispatcher().touchMoved(*touch_);
}

void GLView::handleTouchEnd(float px, float py) {
    if (!touch_) return;
    Touch ended = *touch_;
    // Cleared before the dispatcher runs, so a callback already sees no touch down and a new begin
    // is accepted.
    touch_.reset();
    ended.previousLocation = ended.location;
    ended.location = windowToDesign(px, py);
    Director::instance().getTouchDispatcher().touchEnded(ended);
}

void GLView::handleBackKey() { Director::instance().getTouchDispatcher().backKey(); }

void GLView::handleKeyPress(const KeyPress& press) {
    Director::instance().getTouchDispatcher().keyPressed(press);
}

}  // namespace engine
