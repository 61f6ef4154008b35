#pragma once

#include <optional>
#include <string>

#include "levels/LevelRecord.h"

// A level as a player makes, keeps and shares it: the record the game builds, who made it and
// what it was proven to hold. Written as a level file (LevelJson.h) or a share code (ShareCode.h).

// What a proof found for the level as it stands: the recorded three-star shot and how much room it
// leaves.
struct LevelProofRecord {
    int fireTick = 0;          // world steps from the level's start until the shot is fired
    double angle = 0;          // degrees from straight ahead, counter-clockwise
    double threeStarWindow = 0;  // degrees of neighbouring aims that take three stars
    double winWindow = 0;        // degrees of neighbouring aims that win at all
    int slackEarlier = 0;        // steps the shot may come early and still take three stars
    int slackLater = 0;          // ... and late

    bool operator==(const LevelProofRecord&) const = default;
};

struct LevelFile {
    std::string name;
    std::string maker;
    LevelData level;
    // Absent until a proof ran on this very level; a level read from a share code has none.
    std::optional<LevelProofRecord> proof;
};

// Why a level file or share code was refused: where (a path such as "level.objects[3].orbit.centre")
// and what is wrong there.
struct LevelFault {
    std::string path;
    std::string reason;

    std::string Text() const { return path.empty() ? reason : path + ": " + reason; }
};

// A level read from a file or a code: the level, or the first fault met.
struct LevelRead {
    std::optional<LevelFile> file;
    LevelFault fault;

    static LevelRead Refused(std::string path, std::string reason) {
        return {std::nullopt, {std::move(path), std::move(reason)}};
    }
};
