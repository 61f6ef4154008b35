#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

// Plays an action along the elastic ease-out curve: it overshoots its end and settles on it,
// the wobble lasting `period` (a fraction of the duration).
class EaseElasticOut : public ActionInterval {
public:
    static constexpr float kDefaultPeriod = 0.3f;

    // Null when action is null.
    static EaseElasticOut* create(ActionInterval* action, float period = kDefaultPeriod);
    ~EaseElasticOut() override;

    static float curve(float t, float period);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    float getPeriod() const { return period_; }

private:
    EaseElasticOut(ActionInterval* action, float period);

    ActionInterval* inner_;  // one reference
    float period_;
};

}  // namespace engine
