/*
 * Follows a level's orbits step by step and reports bodies that overlap, scored objects that leave
 * the field, and bodies or pulls that reach the muzzle. No physics is run: BodyPositionsAt
 * computes each place directly from the step number. Bodies are numbered with the object rows
 * first and then the teleporters' second ends in row order. Bodies, BodyPositionsAt and ObjectName
 * all depend on that numbering and must change together.
 */
#include "editor/rules/LevelFairness.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "art/ObjectRegions.h"
#include "physics/World.h"
#include "core/Units.h"

namespace {

// Body sizes of each kind of object, in pixels: those of the pictures the factories cut.
constexpr float kPlanetWidths[] = {art::kPlanetIntact[0].rect.size.width, art::kPlanetIntact[1].rect.size.width,
                                   art::kPlanetIntact[2].rect.size.width};
constexpr float kRepellingWidth = art::kRepellingPlanet.rect.size.width;
constexpr float kBlackHoleWidth = art::kBlackHole.rect.size.width;
constexpr float kTeleporterWidth = art::kTeleporterEnd.rect.size.width;
constexpr float kTargetWidth = art::kTarget.rect.size.width;
constexpr float kProtectedWidth = art::kProtectedObject.rect.size.width;
constexpr float kProtectedHeight = art::kProtectedObject.rect.size.height;
// The weapon's outline reaches 6.5 m from its centre at its farthest corner.
constexpr float kWeaponReach = 6.5f * core::kPixelsPerMetre;
// Left, top, right and bottom, the order in which InsideField reads them.
constexpr float kField[] = {0, 0, engine::kDesignSize.width, engine::kDesignSize.height};
// Overlap is looked for over two of the longest orbits, at most this many steps.
constexpr int kMaxTicksLooked = 15000;

float TeleporterEndRadius() { return (kTeleporterWidth - 10) * 0.7f / 2; }

// The gravity reach of a source in pixels, the range margin of the step included.
float GravityReach(const LevelObject& object) {
    // Stays 0 for objects without a pull. The reach is measured from half the picture's width, not
    // from the smaller BodyRadius, and a teleporter's picture first loses 10 pixels. A planet's
    // size indexes the width table unchecked, so it must be 0 to 2.
    float half = 0;
    if (object.kind == ObjectKind::Teleporter) half = (kTeleporterWidth - 10) / 2;
    else if (object.species == physics::Species::Planet) half = kPlanetWidths[object.size] / 2;
    else if (object.species == physics::Species::RepellingPlanet) half = kRepellingWidth / 2;
    else if (object.species == physics::Species::BlackHole) half = kBlackHoleWidth / 2;
    return half * (object.range + World::kRangeMargin);
}

}  // namespace

std::string levelcheck::ObjectName(const LevelData& level, std::size_t index) {
    std::ostringstream text;
    // Second ends are counted among the teleporters, not by row: with 5 objects, index 6 is the
    // second end of teleporter #2. Rows are named by their place in the list, counted from 1.
    if (index >= level.objects.size()) {
        text << "the second end of the teleporter #" << index - level.objects.size() + 1;
        return text.str();
    }
    const LevelObject& object = level.objects[index];
    const char* kind = "object";
    switch (object.kind) {
        case ObjectKind::Teleporter: kind = "teleporter"; break;
        case ObjectKind::Weapon: kind = "weapon"; break;
        case ObjectKind::Scored: kind = object.species == physics::Species::Target ? "target" : "protected object"; break;
        case ObjectKind::Planet:
            kind = object.species == physics::Species::Planet           ? "planet"
                   : object.species == physics::Species::RepellingPlanet ? "repelling planet"
                                                                  : "black hole";
            break;
    }
    text << kind << " #" << index + 1;
    return text.str();
}

namespace {

// Every body of the level: its object index (second teleporter ends after the list) and radius.
struct Body {
    std::size_t index;
    std::size_t object;  // the row it belongs to
    float radius;
    bool secondEnd;
};

// `index` finds the body's place in what BodyPositionsAt returns, so second ends are appended in
// the same order as there. `object` leads back to the row for both ends.
std::vector<Body> Bodies(const LevelData& level) {
    std::vector<Body> bodies;
    for (std::size_t i = 0; i < level.objects.size(); ++i) bodies.push_back({i, i, levelcheck::BodyRadius(level.objects[i]), false});
    std::size_t next = level.objects.size();
    for (std::size_t i = 0; i < level.objects.size(); ++i)
        if (level.objects[i].kind == ObjectKind::Teleporter) bodies.push_back({next++, i, TeleporterEndRadius(), true});
    return bodies;
}

// True when `a` circles `b`, directly or through a chain of orbits: such a pair may touch.
bool Circles(const LevelData& level, std::size_t a, std::size_t b) {
    // The walk takes at most as many steps as there are objects, so orbits that circle one another
    // end in false instead of looping forever. If row 4 circles row 2 and row 2 circles row 0,
    // then 4 circles 0 as well.
    for (int guard = 0; guard < static_cast<int>(level.objects.size()); ++guard) {
        const auto& orbit = level.objects[a].orbit;
        if (!orbit || orbit->centre == OrbitData::kNoCentre) return false;
        a = static_cast<std::size_t>(orbit->centre);
        if (a == b) return true;
    }
    return false;
}

// Points on the edge count as inside. The caller passes a body's centre, so its rim may stick out.
bool InsideField(engine::Vec2 p) {
    return p.x >= kField[0] && p.y >= kField[1] && p.x <= kField[2] && p.y <= kField[3];
}

}  // namespace

// Each body is treated as a circle, mostly narrower than its picture. A protected object takes
// half the mean of its width and height, so 40 by 20 gives 15. Planet sizes must be 0 to 2 here
// too.
float levelcheck::BodyRadius(const LevelObject& object) {
    switch (object.kind) {
        case ObjectKind::Teleporter: return TeleporterEndRadius();
        case ObjectKind::Weapon: return kWeaponReach;
        case ObjectKind::Scored:
            return object.species == physics::Species::Target ? (kTargetWidth - 15) / 2
                                                      : (kProtectedWidth + kProtectedHeight) / 2 / 2;
        case ObjectKind::Planet:
            if (object.species == physics::Species::RepellingPlanet) return (kRepellingWidth - 10) / 2;
            if (object.species == physics::Species::BlackHole) return kBlackHoleWidth * 0.7f / 2;
            return kPlanetWidths[object.size] * 0.9f / 2;
    }
    return 0;
}

std::vector<engine::Vec2> levelcheck::BodyPositionsAt(const LevelData& level, int tick) {
    std::vector<engine::Vec2> at(level.objects.size());
    for (std::size_t i = 0; i < level.objects.size(); ++i) {
        const LevelObject& object = level.objects[i];
        at[i] = object.position;
        if (!object.orbit) continue;
        const OrbitData& orbit = *object.orbit;
        // The angle only wraps at the top, so it is the same as the unwrapped one for cos and sin.
        const double angle = orbit.startAngle + (orbit.counterClockwise ? 1.0 : -1.0) * orbit.speed * tick;
        // Rows are placed in order, so a centre is usable only if it comes earlier in the list,
        // where its place for this step is already known. Any other index falls back to the fixed
        // centre point.
        const bool hasCentre = orbit.centre >= 0 && static_cast<std::size_t>(orbit.centre) < i;
        const engine::Vec2 centre = hasCentre ? at[static_cast<std::size_t>(orbit.centre)] : orbit.centrePoint;
        at[i] = centre + engine::Vec2(static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))) *
                             orbit.radius;
    }
    // Second ends stay at their stored place even when the first end is on an orbit.
    for (const LevelObject& object : level.objects)
        if (object.kind == ObjectKind::Teleporter) at.push_back(object.secondPosition);
    return at;
}

// The steps of the slowest full turn, rounded up: a speed of 0.01 gives 628.3, so 629. Speeds of 0
// or less are passed over, which avoids dividing by zero, and a level without moving orbits gives
// 0.
int levelcheck::LongestOrbitPeriod(const LevelData& level) {
    double longest = 0;
    for (const LevelObject& object : level.objects)
        if (object.orbit && object.orbit->speed > 0) longest = std::max(longest, core::kTwoPi / object.orbit->speed);
    return static_cast<int>(std::ceil(longest));
}

std::vector<FairnessFault> levelcheck::CheckFairness(const LevelData& level) {
    std::vector<FairnessFault> faults;
    const std::vector<Body> bodies = Bodies(level);
    // Without orbits this is 0 and only the starting position is looked at. A longest turn of 629
    // steps gives 1258, and turns beyond 7500 meet the cap.
    const int lastTick = std::min(kMaxTicksLooked, 2 * levelcheck::LongestOrbitPeriod(level));

    // One report per rule and pair is enough: remember what was already said.
    std::vector<bool> overlapSaid(bodies.size() * bodies.size(), false);
    std::vector<bool> fieldSaid(bodies.size(), false), muzzleSaid(bodies.size(), false);
    // Because each finding is reported once, the step in the text is the first one at which it was
    // seen.
    auto say = [&faults](std::string text, int tick, std::vector<std::size_t> who) {
        std::ostringstream line;
        line << text << " (step " << tick << ")";
        faults.push_back({line.str(), std::move(who)});
    };

    for (int tick = 0; tick <= lastTick; ++tick) {
        const std::vector<engine::Vec2> at = levelcheck::BodyPositionsAt(level, tick);
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const Body& a = bodies[i];
            const LevelObject& row = level.objects[a.object];
            if (!muzzleSaid[i] && at[a.index].distance(levelcheck::kMuzzle) < a.radius + levelcheck::kMuzzleClearance) {
                muzzleSaid[i] = true;
                say(levelcheck::ObjectName(level, a.index) + " crowds the muzzle", tick, {a.index});
            }
            const bool isGravitySource = row.kind == ObjectKind::Teleporter || row.kind == ObjectKind::Planet;
            // Shares its flag with the crowding rule above, so a body gets one muzzle report, from
            // whichever rule it breaks first. Weapons and scored objects have no pull and are
            // tested only for crowding.
            if (!muzzleSaid[i] && isGravitySource && at[a.index].distance(levelcheck::kMuzzle) <= GravityReach(row)) {
                muzzleSaid[i] = true;
                say("the range of " + levelcheck::ObjectName(level, a.index) + " reaches the muzzle", tick, {a.index});
            }
            // Only scored objects must stay in the field; planets, teleporters and weapons may
            // pass outside it.
            if (!fieldSaid[i] && row.kind == ObjectKind::Scored && !InsideField(at[a.index])) {
                fieldSaid[i] = true;
                say(levelcheck::ObjectName(level, a.index) + " leaves the field", tick, {a.index});
            }
            // Starting after `i` visits each pair once. Its flag sits at i times the body count
            // plus j, so with 4 bodies the pair 1 and 3 uses slot 7.
            for (std::size_t j = i + 1; j < bodies.size(); ++j) {
                const Body& b = bodies[j];
                if (overlapSaid[i * bodies.size() + j]) continue;
                // An orbiting body may touch what it circles, but a second end takes no part in
                // orbits and so gets no such pardon.
                if (!a.secondEnd && !b.secondEnd && (Circles(level, a.object, b.object) || Circles(level, b.object, a.object)))
                    continue;
                // Exact contact is allowed: radii of 30 and 20 pass at a distance of 50 and
                // overlap at 49.
                if (at[a.index].distance(at[b.index]) >= a.radius + b.radius) continue;
                overlapSaid[i * bodies.size() + j] = true;
                // The fault carries body numbers, not rows, so a number past the end of the object
                // list means a second end.
                say(levelcheck::ObjectName(level, a.index) + " overlaps " + levelcheck::ObjectName(level, b.index), tick,
                    {a.index, b.index});
            }
        }
    }
    return faults;
}
