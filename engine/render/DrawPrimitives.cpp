#include "engine/render/DrawPrimitives.h"

#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine::DrawPrimitives {

namespace {

constexpr float kDefaultLineWidth = 1;
constexpr Color4F kDefaultColor{1, 1, 1, 1};

struct State {
    bool initialized = false;
    float lineWidth = kDefaultLineWidth;
    Color4F color = kDefaultColor;
};

State& state() {
    static State s;
    return s;
}

Renderer* target() {
    if (!state().initialized) initialize();
    return Renderer::current();
}

}  // namespace

void initialize() {
    State& s = state();
    s.lineWidth = kDefaultLineWidth;
    s.color = kDefaultColor;
    s.initialized = true;
}

void reinitialize() { initialize(); }

void setLineWidth(float units) {
    if (!state().initialized) initialize();
    state().lineWidth = units;
}

float lineWidth() { return state().lineWidth; }

void setDrawColor(Color4F color) {
    if (!state().initialized) initialize();
    state().color = color;
}

void setDrawColor(float r, float g, float b, float a) { setDrawColor(Color4F{r, g, b, a}); }

Color4F drawColor() { return state().color; }

void drawLine(Vec2 from, Vec2 to) {
    const Vec2 segment[2] = {from, to};
    drawLines(segment, 2);
}

void drawLines(const Vec2* vertices, int n) {
    Renderer* renderer = target();
    if (!renderer || !vertices || n < 2) return;
    std::span<const Vec2> pairs(vertices, std::size_t(n - n % 2));
    renderer->drawLines(pairs, LineMode::Segments, state().color, state().lineWidth);
}

namespace {

// The points of a unit circle of `segments` pieces from `angle`, the last closing on the first.
// Rings are drawn every frame with the same few divisions, so each is worked out once; a circle
// is then this table scaled and moved, the very floats the sines and cosines gave before.
struct UnitCircle {
    float angle = 0;
    int segments = 0;
    std::vector<Vec2> points;
};

const std::vector<Vec2>& unitCircle(float angle, int segments) {
    // Drawing happens on one thread.
    static std::vector<UnitCircle> made;
    for (const UnitCircle& circle : made) {
        if (circle.angle == angle && circle.segments == segments) return circle.points;
    }
    UnitCircle& circle = made.emplace_back();
    circle.angle = angle;
    circle.segments = segments;
    circle.points.reserve(std::size_t(segments) + 1);
    const float step = 2 * std::numbers::pi_v<float> / float(segments);
    for (int i = 0; i <= segments; ++i) {
        float a = angle + step * float(i % segments);
        circle.points.push_back({std::cos(a), std::sin(a)});
    }
    return circle.points;
}

}  // namespace

void drawCircle(Vec2 center, float radius, float angle, int segments, bool drawLineToCenter) {
    Renderer* renderer = target();
    if (!renderer || segments < 1) return;
    const std::vector<Vec2>& unit = unitCircle(angle, segments);
    // Rings are drawn every frame: one buffer serves them all (drawing happens on one thread).
    static std::vector<Vec2> points;
    points.resize(unit.size());
    for (std::size_t i = 0; i < unit.size(); ++i) {
        points[i] = {center.x + radius * unit[i].x, center.y + radius * unit[i].y};
    }
    if (drawLineToCenter) points.push_back(center);
    renderer->drawLines(points, LineMode::Strip, state().color, state().lineWidth);
}

void drawSolidRect(Vec2 origin, Vec2 destination, Color4F color) {
    Renderer* renderer = target();
    if (!renderer) return;
    const Vec2 corners[4] = {origin, {destination.x, origin.y}, destination,
                             {origin.x, destination.y}};
    renderer->drawSolidPolygon(corners, color);
}

void setViewport(RectI pixels) {
    if (Renderer* renderer = target()) renderer->setViewport(pixels);
}

RectI getViewport() {
    Renderer* renderer = target();
    return renderer ? renderer->viewport() : RectI{};
}

}  // namespace engine::DrawPrimitives
