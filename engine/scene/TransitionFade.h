#pragma once

#include "engine/base/Held.h"
#include "engine/scene/Scene.h"

namespace engine {

// Replaces the running scene through a colour: for the first half of the duration the old scene
// fades to the colour, for the second half the new scene fades in from it. The new scene enters
// (onEnter) when the transition starts, the old one exits when it ends, and then the new scene's
// nodes get onEnterTransitionDidFinish.
class TransitionFade : public Scene {
public:
    // Null when there is no next scene.
    static TransitionFade* create(float duration, Scene* next, Color3B color = {0, 0, 0});
    ~TransitionFade() override;

    float getDuration() const { return duration_; }
    Scene* getInScene() const { return in_; }
    Scene* getOutScene() const { return out_; }
    // 0..255 over the scene being shown.
    std::uint8_t curtainOpacity() const;
    bool isFinished() const { return finished_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const Affine& parentTransform) override;

    // Used by the director: the scene being left (null when nothing ran before).
    void setOutScene(Scene* out);
    // Ends at once: the director switches to the new scene during this frame.
    void finish();
    // The stage is torn down mid-fade (the game ends): both scenes leave, and the new one is
    // never told that its transition finished.
    void abandon();

private:
    TransitionFade(float duration, Scene* next, Color3B color);

    float duration_;
    Held<Scene> in_;   // never null
    Held<Scene> out_;  // let go of before in_
    Color3B color_;
    double elapsed_ = 0;
    bool finished_ = false;
};

}  // namespace engine
