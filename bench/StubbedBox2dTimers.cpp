// Box2D's profile timers made free, for the step benchmarks that compare the game's share of a
// step without them: b2World::Step reads the clock through them many times a tick (its profile),
// a large and equal part of both sides that hides the game's own cost. Linked only into those
// benchmarks. Box2D is a shared library whose calls to its timers go through the PLT, so these
// definitions in the executable take the place of its own for every caller; the benchmark checks
// at start that they did (StubbedTimersInPlace).
#include <box2d/b2_timer.h>

b2Timer::b2Timer() {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.0f; }
