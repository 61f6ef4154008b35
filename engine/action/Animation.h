#pragma once

#include <vector>

#include "engine/action/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

class Texture;

// One picture of an animation: a texture rectangle, optionally on another texture (null = the
// sprite keeps its own), shown for a number of delay units.
struct AnimationFrame {
    Texture* texture = nullptr;
    Rect rect;
    float delayUnits = 1;
};

// Frames with a delay per unit and a number of loops.
class Animation : public Ref {
public:
    static Animation* create(const std::vector<Rect>& frames, float delayPerUnit,
                             unsigned loops = 1);
    static Animation* create(const std::vector<AnimationFrame>& frames, float delayPerUnit,
                             unsigned loops = 1);
    ~Animation() override;

    void addFrame(Texture* texture, Rect rect, float delayUnits = 1);
    const std::vector<AnimationFrame>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    unsigned getLoops() const { return loops_; }
    float getTotalDelayUnits() const;
    // The length of one loop in seconds.
    float getDuration() const { return getTotalDelayUnits() * delayPerUnit_; }
    // Whether the sprite gets its picture back when the animation ends.
    void setRestoreOriginalFrame(bool restore) { restore_ = restore; }
    bool getRestoreOriginalFrame() const { return restore_; }

private:
    Animation(float delayPerUnit, unsigned loops) : delayPerUnit_(delayPerUnit), loops_(loops) {}

    std::vector<AnimationFrame> frames_;  // one reference on each texture
    float delayPerUnit_;
    unsigned loops_;
    bool restore_ = false;
};

// Plays an animation on a sprite (other nodes are left alone). 0 loops: done at once.
class Animate : public ActionInterval {
public:
    // Null when animation is null.
    static Animate* create(Animation* animation);
    ~Animate() override;

    Animation* getAnimation() const { return animation_; }
    // The frame shown last (−1 before the first).
    int currentFrameIndex() const { return shown_; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    explicit Animate(Animation* animation);
    void show(int frame);

    Animation* animation_;  // one reference
    std::vector<float> splits_;  // start of each frame as a fraction of one loop
    Texture* originalTexture_ = nullptr;  // one reference while running
    Rect originalRect_;
    int shown_ = -1;
    unsigned shownLoop_ = 0;
};

}  // namespace engine
