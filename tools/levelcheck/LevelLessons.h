#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "levels/LevelRecord.h"

// What a level introduces: the kind of object its comment and hint name as the thing it teaches.
// Such a level must need that object: moved off the field, no three-star shot may be left.
namespace levelcheck {

enum class Lesson : std::uint8_t { RepellingPlanet, BlackHole, Teleporter, Weapon };

struct LevelLesson {
    int chapter;  // 0-based addresses
    int level;
    Lesson lesson;
};

// The levels where a kind of object makes its entrance: repelling planets and black holes in the
// first chapter, teleporters, weapons, black holes and the repelling planet in the second.
inline constexpr std::array<LevelLesson, 19> kLevelLessons{{
    {0, 9, Lesson::RepellingPlanet}, {0, 10, Lesson::RepellingPlanet}, {0, 11, Lesson::RepellingPlanet},
    {0, 13, Lesson::BlackHole},      {0, 14, Lesson::BlackHole},       {0, 15, Lesson::BlackHole},
    {1, 0, Lesson::Teleporter},      {1, 1, Lesson::Teleporter},       {1, 4, Lesson::Weapon},
    {1, 5, Lesson::Weapon},          {1, 7, Lesson::BlackHole},        {1, 8, Lesson::RepellingPlanet},
    {1, 9, Lesson::Weapon},          {1, 11, Lesson::Teleporter},      {1, 11, Lesson::Weapon},
    {1, 15, Lesson::Weapon},         {1, 16, Lesson::Teleporter},      {1, 17, Lesson::BlackHole},
    {2, 11, Lesson::Teleporter},
}};

std::vector<Lesson> LessonsOf(int chapter, int level);
bool Teaches(const LevelObject& object, Lesson lesson);
std::string LessonName(Lesson lesson);

// The level with every object of the lesson's kind (and whatever circles it) far off the field.
LevelData WithoutLesson(const LevelData& level, Lesson lesson);

}  // namespace levelcheck
