/*
 * Looks up what a level teaches and makes a copy of the level with that kind of object out of
 * reach, so that a search of the copy can show whether the object is needed. Teaches decides which
 * objects count, for WithoutLesson as for other callers.
 */
#include "tools/levelcheck/LevelLessons.h"

namespace {
// Far enough that no range reaches the field.
constexpr engine::Vec2 kOffTheField{-5000, -5000};
}  // namespace

std::vector<levelcheck::Lesson> levelcheck::LessonsOf(int chapter, int level) {
    std::vector<Lesson> lessons;
    // A level may have several rows: (1, 11) gives Teleporter, then Weapon, in table order. A
    // level without a row gives an empty list.
    for (const LevelLesson& row : kLevelLessons)
        if (row.chapter == chapter && row.level == level) lessons.push_back(row.lesson);
    return lessons;
}

bool levelcheck::Teaches(const LevelObject& object, Lesson lesson) {
    switch (lesson) {
        case Lesson::RepellingPlanet:
            return object.kind == ObjectKind::Planet && object.species == physics::Species::RepellingPlanet;
        case Lesson::BlackHole: return object.kind == ObjectKind::Planet && object.species == physics::Species::BlackHole;
        case Lesson::Teleporter: return object.kind == ObjectKind::Teleporter;
        case Lesson::Weapon: return object.kind == ObjectKind::Weapon;
    }
    return false;
}

std::string levelcheck::LessonName(Lesson lesson) {
    switch (lesson) {
        case Lesson::RepellingPlanet: return "repelling planet";
        case Lesson::BlackHole: return "black hole";
        case Lesson::Teleporter: return "teleporter";
        case Lesson::Weapon: return "weapon";
    }
    return "object";
}

LevelData levelcheck::WithoutLesson(const LevelData& level, Lesson lesson) {
    LevelData without = level;
    for (LevelObject& object : without.objects) {
        if (!Teaches(object, lesson)) continue;
        // Objects are moved rather than erased, so the indices of the others stay as they were.
        object.position = kOffTheField;
        object.secondPosition = kOffTheField;
        if (object.orbit) {
            // An orbiting object would be drawn back to the field by its centre, so the orbit is
            // cut loose from any centre object and turns about the far point instead.
            object.orbit->centre = OrbitData::kNoCentre;
            object.orbit->centrePoint = kOffTheField;
        }
    }
    return without;
}
