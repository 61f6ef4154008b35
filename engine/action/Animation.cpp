/*
 * Shows a series of texture rectangles on a sprite over time. Animation holds the frames and a
 * reference to each texture they name; Animate turns them into an interval action that picks a
 * frame from the progress and writes it to the sprite only when it changes. Add the frames and set
 * the timing before creating the Animate, because its duration and frame start points are computed
 * once, in the constructor.
 */
#include "engine/action/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

namespace engine {

Animation* Animation::create(const std::vector<Rect>& frames, float delayPerUnit, unsigned loops) {
    auto* animation = new Animation(delayPerUnit, loops);
    // Without a texture, a frame changes only the rectangle and leaves the sprite's current
    // texture in place.
    for (const Rect& r : frames) animation->addFrame(nullptr, r);
    return autoreleased(animation);
}

Animation* Animation::create(const std::vector<AnimationFrame>& frames, float delayPerUnit,
                             unsigned loops) {
    auto* animation = new Animation(delayPerUnit, loops);
    for (const AnimationFrame& f : frames) animation->addFrame(f.texture, f.rect, f.delayUnits);
    return autoreleased(animation);
}

Animation::~Animation() {
    for (AnimationFrame& f : frames_)
        if (f.texture) f.texture->release();
}

void Animation::addFrame(Texture* texture, Rect rect, float delayUnits) {
    if (texture) texture->retain();
    frames_.push_back({texture, rect, std::max(0.0f, delayUnits)});
}

float Animation::getTotalDelayUnits() const {
    float units = 0;
    for (const AnimationFrame& f : frames_) units += f.delayUnits;
    return units;
}

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    return autoreleased(new Animate(animation));
}

Animate::Animate(Animation* animation)
    : ActionInterval(animation->getDuration() * float(animation->getLoops())), animation_(animation) {
    animation_->retain();
    float total = animation_->getTotalDelayUnits();
    float units = 0;
    for (const AnimationFrame& f : animation_->getFrames()) {
        // Start of each frame as a fraction of one loop: delays 1, 1 and 2 give 0, 0.25 and 0.5.
        splits_.push_back(total > 0 ? units / total : 0);
        units += f.delayUnits;
    }
}

Animate::~Animate() {
    if (originalTexture_) originalTexture_->release();
    animation_->release();
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No frame has index -1, so the first update shows its frame whatever it is.
    shown_ = -1;
    shownLoop_ = 0;
    // Drops the texture still held if the action is started again without a stop.
    if (originalTexture_) originalTexture_->release();
    originalTexture_ = nullptr;
    if (auto* sprite = dynamic_cast<Sprite*>(target)) {
        originalTexture_ = sprite->getTexture();
        if (originalTexture_) originalTexture_->retain();
        originalRect_ = sprite->getTextureRect();
    }
}

void Animate::stop() {
    // The restore has to come before the base class's stop, which clears target_.
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (sprite && animation_->getRestoreOriginalFrame()) {
        sprite->setTexture(originalTexture_);
        sprite->setTextureRect(originalRect_);
    }
    if (originalTexture_) originalTexture_->release();
    originalTexture_ = nullptr;
    ActionInterval::stop();
}

void Animate::show(int frame) {
    Sprite* sprite = target_ ? target_->asSprite() : nullptr;
    if (!sprite) return;
    const AnimationFrame& f = animation_->getFrames()[std::size_t(frame)];
    if (f.texture) sprite->setTexture(f.texture);
    sprite->setTextureRect(f.rect);
    shown_ = frame;
}

void Animate::update(float t) {
    const auto& frames = animation_->getFrames();
    unsigned loops = animation_->getLoops();
    if (frames.empty() || loops == 0 || !target_) return;
    // Which loop and where in it; the very end shows the last frame of the last loop.
    float position = t * float(loops);
    // At t = 1 with 2 loops the position is 2, one past the last loop; this brings it back to loop
    // 1, with within at 1.
    unsigned loop = std::min(loops - 1, unsigned(std::floor(position)));
    float within = std::clamp(position - float(loop), 0.0f, 1.0f);
    int frame = 0;
    // The splits never decrease, so the last one reached wins: 0, 0.25 and 0.5 with within = 0.3
    // give frame 1. A zero-delay frame shares its split with the next and is skipped.
    for (std::size_t i = 0; i < splits_.size(); ++i)
        if (splits_[i] <= within) frame = int(i);
    if (t >= 1) frame = int(frames.size()) - 1;
    if (frame != shown_ || loop != shownLoop_) {
        show(frame);
        shownLoop_ = loop;
    }
}

}  // namespace engine
