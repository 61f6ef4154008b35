/*
 * Checks what a level tells the player about itself as it opens. The rule functions are called
 * directly with small hand-made levels and indices; the other tests build real levels on the play
 * scene and compare its labels, hint and follow marks with the bodies in the physics world.
 * MarksByBody joins the two sides, leading from a body to the marks drawn on it. The logic thread
 * is stopped before a test starts, so the tests move and remove sprites themselves and run the
 * frames by hand.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "PlayStage.h"
#include "art/ArtRegions.h"
#include "core/GameState.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Sprite.h"
#include "levels/LevelCatalogue.h"
#include "physics/GravitySource.h"
#include "physics/Simulation.h"
#include "physics/World.h"
#include "play/PlayScene.h"
#include "play/TwinLooks.h"

// What a level shows of its rules as it opens: its number, the line and the guard marks of a
// level lost with its last friendly ship, the hint worded for the device, the teleporter twins.

namespace {

// The answer needs both the flag and a protected ship: the third case has the flag set but no ship
// to lose, so it must come out false.
TEST(LevelRules, ALevelIsLostWithItsLastShipOnlyWhereItSaysSoAndHasShips) {
    const struct {
        const char* name;
        LevelData level;
        bool loses;
    } cases[] = {
        {"a ship, lost with it", {true, {}, {levels::Target({1, 1}), levels::Protected({2, 2})}}, true},
        {"a ship, never lost", {false, {}, {levels::Target({1, 1}), levels::Protected({2, 2})}}, false},
        {"no ship", {true, {}, {levels::Target({1, 1})}}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(play::LosesWithLastShip(c.level), c.loses) << c.name;
    // Chapter and level count from 0 in the code and from 1 on screen, so {3, 16} reads 4-17.
    EXPECT_EQ(play::LevelNumberText({0, 4}), "1-5");
    EXPECT_EQ(play::LevelNumberText({3, 16}), "4-17");
}

TEST(LevelRules, EveryPairOfTwinsUpToTheLimitLooksItsOwn) {
    std::set<std::pair<std::uint32_t, int>> seen;
    for (std::size_t pair = 0; pair < play::kDistinctTwinLooks; ++pair) {
        const play::TwinLook look = play::TwinLookOf(pair);
        // Packs the channels into one number, (1, 2, 3) becoming 0x010203, so the set refuses a
        // look only when both colour and mark are already taken.
        const std::uint32_t colour = look.colour.r << 16 | look.colour.g << 8 | look.colour.b;
        EXPECT_TRUE(seen.insert({colour, look.mark}).second) << "pair " << pair;
        if (pair < play::kTwinColourCount) EXPECT_EQ(look.mark, -1) << "a mark only once the colours run out";
    }
}

class LevelGuidesTest : public PlayStage {
protected:
    void SetUp() override {
        PlayStage::SetUp();
        // A failed ASSERT in the base set-up returns from that function only; without this check
        // the code below would run on a half-built stage.
        if (HasFatalFailure()) return;
        physics::Sim().StopLogicThread();
    }

    void Build(int chapter, int level) {
        PlayLevel({chapter, level});
    }

    // The guide marks by the sprite they follow, as the atlas rectangles they show.
    std::multimap<const engine::Node*, const FollowMarks::Mark*> MarksByBody() const {
        // A multimap, because one body can carry several marks. The pointers lead into the scene's
        // own list, so a map is good only until the marks change and has to be taken afresh after
        // a build.
        std::multimap<const engine::Node*, const FollowMarks::Mark*> byBody;
        for (const FollowMarks::Mark& m : game->Field().marks.Marks()) byBody.insert({m.body, &m});
        return byBody;
    }
};

TEST_F(LevelGuidesTest, ALevelLostWithItsLastShipSaysSoAndMarksItsShips) {
    Build(0, 0);  // 1-1: one friendly ship, lost with it
    EXPECT_EQ(game->Hud().LevelNumber()->getString(), "1-1");
    ASSERT_TRUE(game->Field().openingLine);
    EXPECT_EQ(game->Field().openingLine->getString(), play::kGuardShipsLine);
    const auto byBody = MarksByBody();
    int ships = 0;
    for (BodySprite* body : physics::Sim().world->scoredBodies) {
        if (body->GetSpecies() != physics::Species::Protected) continue;
        ++ships;
        ASSERT_EQ(byBody.count(body), 1u);
        const FollowMarks::Mark& mark = *byBody.find(body)->second;
        EXPECT_EQ(mark.sprite->getTextureRect(), art::kShipGuardMark.rect);

        body->setPosition({300, 200});  // the ship's orbit moves it
        Frames(1);
        EXPECT_EQ(mark.sprite->getPosition(), engine::Vec2(300, 200) + mark.offset) << "the mark keeps to its ship";
        body->removeFromParentAndCleanup(true);  // the ship is hit
        Frames(1);
        // The mark is hidden but stays in the list, which is why the size after the loop is still
        // 1.
        EXPECT_FALSE(mark.sprite->isVisible());
    }
    // With no protected ship the loop would check nothing and still pass; this count rules that
    // out.
    EXPECT_EQ(ships, 1);
    EXPECT_EQ(game->Field().marks.Marks().size(), 1u);
}

TEST_F(LevelGuidesTest, TheLineShowsAsALevelOpensNotOnItsRestarts) {
    Build(0, 2);
    const engine::LabelAtlas* first = game->Field().openingLine;
    ASSERT_NE(first, nullptr);
    game->RestartInPlace();
    // Stopping again keeps the logic thread out of the rest of the test, whatever the restart did
    // with it.
    physics::Sim().StopLogicThread();
    EXPECT_EQ(game->Field().openingLine, first) << "the restart shows no new line";
    Build(0, 3);
    EXPECT_NE(game->Field().openingLine, first) << "the next level opens with its own";
    EXPECT_EQ(game->Hud().LevelNumber()->getString(), "1-4");
}

TEST_F(LevelGuidesTest, TheFirstHintSaysClickWithoutATouchScreen) {
    for (bool touch : {true, false}) {
        SCOPED_TRACE(touch ? "touch" : "mouse");
        // Has to be set before the build, as the hint is picked while the level is built.
        core::Game().hasTouchScreen = touch;
        Build(0, 0);
        ASSERT_TRUE(game->Field().hint);
        EXPECT_EQ(game->Field().hint->getTextureRect(),
                  (touch ? art::kHintAimAndFire : art::kHintAimAndFireNoTouch).rect);
    }
    core::Game().hasTouchScreen = true;
}

// In every level with teleporters, both ends of a pair wear one look and no two pairs share one.
TEST_F(LevelGuidesTest, TeleporterTwinsShareALookNoOtherPairHas) {
    int levelsWithTwins = 0;
    std::size_t mostPairs = 0;
    for (int chapter = 0; chapter < core::kChapterCount; ++chapter)
        for (int level = 0; level < core::kLevelsPerChapter; ++level) {
            Build(chapter, level);
            const auto& pairs = physics::Sim().world->teleporters;
            if (pairs.empty()) continue;
            SCOPED_TRACE(play::LevelNumberText({chapter, level}));
            ++levelsWithTwins;
            mostPairs = std::max(mostPairs, pairs.size());
            const auto byBody = MarksByBody();
            auto lookOf = [&](const engine::Node* end) {
                std::vector<std::string> look;
                for (auto [it, last] = byBody.equal_range(end); it != last; ++it) {
                    const engine::Sprite& s = *it->second->sprite;
                    const engine::Rect r = s.getTextureRect();
                    look.push_back(std::to_string(r.origin.x) + "," + std::to_string(r.origin.y) + " " +
                                   std::to_string(s.getColor().r) + "/" + std::to_string(s.getColor().g) + "/" +
                                   std::to_string(s.getColor().b));
                }
                // Marks of one body come in the order they were added, which may differ between
                // the two ends; sorted, the lists compare equal whenever the same marks are there.
                std::sort(look.begin(), look.end());
                return look;
            };
            // Made anew for each level, so a look may come back in another level but not within
            // one.
            std::set<std::vector<std::string>> looks;
            for (const auto& pair : pairs) {
                const auto first = lookOf(pair->first);
                // Two ends without marks would compare as equal, so an empty look has to fail
                // first.
                ASSERT_FALSE(first.empty()) << "every end wears its pair's ring";
                EXPECT_EQ(first, lookOf(pair->second)) << "twins look alike";
                EXPECT_TRUE(looks.insert(first).second) << "no two pairs look alike";
            }
        }
    // Levels without teleporters are skipped above; this makes sure that the checks ran at least
    // once.
    EXPECT_GT(levelsWithTwins, 0);
    EXPECT_EQ(mostPairs, 10u) << "4-17's ten pairs";
}

}  // namespace
