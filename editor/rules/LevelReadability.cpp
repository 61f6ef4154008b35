/*
 * Follows a level's orbits step by step and reports where pictures get in each other's way, naming
 * the first step at which it happens. CheckReadability lists the bodies in the order of
 * BodyPositionsAt, then at each step tests them against the display areas, and tests targets also
 * against the hint, black holes and teleporters. A body counts as a circle of DrawnRadius,
 * compared with rectangles or with other circles. Flags kept across the steps stop a lasting
 * conflict from being reported again.
 */
#include "editor/rules/LevelReadability.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "art/DigitAtlases.h"
#include "art/HudRegions.h"
#include "art/ObjectRegions.h"
#include "core/GameState.h"
#include "core/PlayLayout.h"
#include "play/PlayScene.h"
#include "play/StarWidget.h"

namespace {

// A level's score stays below 100000 (three targets and their bonuses): five digits at most.
constexpr int kWidestScoreDigits = 5;
// Both indices count from zero, hence the minus ones. The string is built during static
// initialization, so HudKeepOutAreas must not be called from another file's static initializers.
const std::string kWidestLevelNumber = play::LevelNumberText({core::kChapterCount - 1, core::kLevelsPerChapter - 1});
// Over two turns of the slowest orbit, at most this many steps.
constexpr int kMaxTicksLooked = 15000;

// Takes the longer side, so a 40 by 30 picture becomes a circle of radius 20; its corners, 25 from
// the centre, lie outside it.
float HalfExtent(const art::Region& picture) { return std::max(picture.rect.size.width, picture.rect.size.height) / 2; }

// A picture of `size` drawn centred on `at`.
engine::Rect Centred(engine::Vec2 at, engine::Size size) {
    // The rectangle's origin is its lower-left corner: a 20 by 10 picture at (100, 50) starts at
    // (90, 45).
    return {at.x - size.width / 2, at.y - size.height / 2, size.width, size.height};
}
engine::Rect Centred(engine::Vec2 at, const art::Region& picture) { return Centred(at, picture.rect.size); }

// Zero inside the rectangle. On each axis at most one of the two differences is positive, and that
// is the gap: from (13, 14) to a square spanning 0 to 10 the gaps are 3 and 4, the distance 5.
float DistanceToRect(engine::Vec2 p, const engine::Rect& r) {
    const float dx = std::max({r.minX() - p.x, 0.0f, p.x - r.maxX()});
    const float dy = std::max({r.minY() - p.y, 0.0f, p.y - r.maxY()});
    return std::hypot(dx, dy);
}

// The kind alone is not enough, as protected objects are Scored too.
bool IsTarget(const LevelObject& o) { return o.kind == ObjectKind::Scored && o.species == physics::Species::Target; }
bool IsBlackHole(const LevelObject& o) { return o.kind == ObjectKind::Planet && o.species == physics::Species::BlackHole; }

}  // namespace

float levelcheck::DrawnRadius(const LevelObject& object) {
    switch (object.kind) {
        case ObjectKind::Teleporter: return HalfExtent(art::kTeleporterEnd);
        case ObjectKind::Weapon: return HalfExtent(art::kWeapon);
        case ObjectKind::Scored:
            return HalfExtent(object.species == physics::Species::Target ? art::kTarget : art::kProtectedObject);
        case ObjectKind::Planet:
            if (object.species == physics::Species::RepellingPlanet) return HalfExtent(art::kRepellingPlanet);
            if (object.species == physics::Species::BlackHole) return HalfExtent(art::kBlackHole);
            // A size past the end of the table takes the last picture, which keeps the index in
            // range.
            return HalfExtent(art::kPlanetIntact[std::min<std::size_t>(object.size, std::size(art::kPlanetIntact) - 1)]);
    }
    return 0;
}

std::vector<engine::Rect> levelcheck::HudKeepOutAreas() {
    std::vector<engine::Rect> areas{
        Centred(layout::kRestartButtonPos, art::kHudRestartButton),
        Centred(layout::kPauseButtonPos, art::kHudPauseButton),
        Centred(layout::kSpeedButtonPos, art::kHudSpeedX1),
        Centred(layout::kPropButtonPos, art::kHudPropButton),
        Centred(layout::kScoreCaptionPos, art::kHudScoreCaption),
        // The score label grows to the right and up from its position.
        {layout::kScoreLabelPos.x, layout::kScoreLabelPos.y, float(art::kScoreDigits.cellWidth * kWidestScoreDigits),
         float(art::kScoreDigits.cellHeight)},
        // The level's number, centred, at its widest: the last level's.
        Centred(layout::kLevelNumberPos,
                {float(art::kTextFont.cellWidth * kWidestLevelNumber.size()) * layout::kLevelNumberScale,
                 float(art::kTextFont.cellHeight) * layout::kLevelNumberScale}),
    };
    // The three stars, and the ring that marks the next one over either end star.
    for (int i = -1; i <= 1; ++i) {
        // i runs over -1, 0 and 1, so the middle star sits on the widget's centre and the others
        // one spacing to either side.
        const engine::Vec2 star{layout::kStarWidgetCentre.x + i * StarWidget::kStarSpacing, layout::kStarWidgetCentre.y};
        areas.push_back(Centred(star, art::kHudStarUnlit));
        if (i != 0) areas.push_back(Centred(star, art::kHudNextStarMark));
    }
    return areas;
}

bool levelcheck::UnderHud(engine::Vec2 at, float drawnRadius) {
    // Built on the first call and kept, since the areas depend on constants and not on the level;
    // CheckReadability comes here for many bodies at many steps.
    static const std::vector<engine::Rect> areas = levelcheck::HudKeepOutAreas();
    return std::any_of(areas.begin(), areas.end(), [&](const engine::Rect& area) {
        // Strictly less: with a margin of 0, a picture of radius 20 whose centre is exactly 20
        // from an area just touches it and passes.
        return DistanceToRect(at, area) < drawnRadius + levelcheck::kHudMargin;
    });
}

bool levelcheck::TargetsKeepClearOf(const LevelObject& object) {
    return IsBlackHole(object) || object.kind == ObjectKind::Teleporter;
}

std::vector<FairnessFault> levelcheck::CheckReadability(const LevelData& level) {
    std::vector<FairnessFault> faults;
    // Every body's row and drawn radius, in the order of BodyPositionsAt (second teleporter ends last).
    std::vector<std::size_t> rows;
    // Maps a body index to its object. For a target, a teleporter and a planet the rows become 0,
    // 1, 2, 1, and body 3 is the teleporter's second end. This order must match BodyPositionsAt,
    // or positions and objects drift apart.
    for (std::size_t i = 0; i < level.objects.size(); ++i) rows.push_back(i);
    for (std::size_t i = 0; i < level.objects.size(); ++i)
        if (level.objects[i].kind == ObjectKind::Teleporter) rows.push_back(i);
    // A level without orbits has period 0, and step 0 alone is looked at. A period of 5000 gives
    // 10000 steps, while one of 9000 is cut to 15000.
    const int lastTick = std::min(kMaxTicksLooked, 2 * levelcheck::LongestOrbitPeriod(level));

    // hazardSaid is a square table laid out flat, target by row and hazard by column: with 4
    // bodies, target 2 and hazard 1 share entry 9.
    std::vector<bool> hazardSaid(rows.size() * rows.size(), false), hudSaid(rows.size(), false);
    auto say = [&faults](const std::string& text, int tick, std::vector<std::size_t> who) {
        std::ostringstream line;
        line << text << " (step " << tick << ")";
        faults.push_back({line.str(), std::move(who)});
    };
    // The hint picture, and its child placed from the hint's lower-left corner.
    std::vector<engine::Rect> hint;
    if (level.hint) {
        const HintPicture& picture = level.hint->picture;
        hint.push_back(Centred(picture.position, picture.rect.size));
        if (level.hint->child)
            hint.push_back(Centred(hint.front().origin + level.hint->child->position, level.hint->child->rect.size));
    }
    // One flag per body, not per picture, so a target under both the hint and its child is
    // reported once.
    std::vector<bool> hintSaid(rows.size(), false);
    for (int tick = 0; tick <= lastTick; ++tick) {
        const std::vector<engine::Vec2> at = levelcheck::BodyPositionsAt(level, tick);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const LevelObject& a = level.objects[rows[i]];
            const float drawn = levelcheck::DrawnRadius(a);
            // This test comes before the target filter because the display must not hide any kind
            // of body.
            if (!hudSaid[i] && levelcheck::UnderHud(at[i], drawn)) {
                hudSaid[i] = true;
                say(levelcheck::ObjectName(level, i) + " sits under the head-up display", tick, {i});
            }
            if (!IsTarget(a)) continue;
            for (const engine::Rect& picture : hint) {
                if (hintSaid[i] || DistanceToRect(at[i], picture) >= drawn) continue;
                hintSaid[i] = true;
                say("the hint covers " + levelcheck::ObjectName(level, i), tick, {i});
            }
            // Starts at 0 rather than i + 1 because the roles differ: i is the target and j the
            // hazard, which may stand earlier in the list. A target is no hazard, so it is never
            // compared with itself.
            for (std::size_t j = 0; j < rows.size(); ++j) {
                const LevelObject& b = level.objects[rows[j]];
                if (hazardSaid[i * rows.size() + j] || !levelcheck::TargetsKeepClearOf(b)) continue;
                // With drawn radii of 20 and 50 and the margin of 8, centres closer than 78 are
                // reported. The two ends of a teleporter have their own j and are reported
                // separately.
                if (at[i].distance(at[j]) >= drawn + levelcheck::DrawnRadius(b) + levelcheck::kHazardMargin) continue;
                hazardSaid[i * rows.size() + j] = true;
                say(levelcheck::ObjectName(level, i) + " touches the " +
                        (IsBlackHole(b) ? "swirl of " : "ring of ") + levelcheck::ObjectName(level, j),
                    tick, {i, j});
            }
        }
    }
    return faults;
}
