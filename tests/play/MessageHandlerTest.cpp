/*
 * Feeds hand-made world messages to the play scene and checks what it plays, shows and remembers.
 * The main test is a table: a row prepares the stage and returns its messages, Handle passes them
 * to the scene as one drain, and then the sound effects and the row's own check are compared. The
 * rows share one scene and a few local variables, so they depend on their order, and a row that
 * changes a setting puts it back. Two shorter tests cover the sound switch and the star sounds,
 * where several messages in one drain build on each other's score.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "PlayStage.h"
#include "core/GameState.h"
#include "art/ArtRegions.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "physics/MovingBodies.h"
#include "physics/GravitySource.h"
#include "physics/Simulation.h"
#include "physics/Messages.h"
#include "play/KnockSoundLimiter.h"
#include "physics/ObjectKinds.h"
#include "play/ScoreText.h"
#include "engine/render/Texture.h"
#include "play/PlayScene.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"
#include "core/draw/ShotTrail.h"
#include "core/draw/RangeCircle.h"

namespace {

// The scene's side of every message type, on level 0-0 with the logic thread stopped so that only
// the messages under test reach the handler.
class MessageHandlerTest : public PlayStage {
protected:
    // The order matters. Once the thread is stopped no new messages arrive, so handing over and
    // handling what is left empties the queue, and dropping the recorded audio calls then gives
    // the first test step a silent start. The level must have a gravity source, since front() on
    // an empty list is undefined. The limiter's clock is replaced last, so knocks are timed by
    // handedSecond and not by real time.
    void SetUp() override {
        PlayStage::SetUp();
        if (HasFatalFailure()) return;
        physics::Sim().StopLogicThread();
        physics::Sim().messages.HandOver();
        game->HandleMessages();
        planet = static_cast<GravitySource*>(physics::Sim().world->gravitySources.front());
        TakeAudioCalls();
        KnockSoundLimiter::Shared().SetClock([] { return handedSecond; });
    }
    // The limiter is a shared object, so the fixture's clock has to come off it before the next
    // test.
    void TearDown() override {
        KnockSoundLimiter::Shared().SetClock(nullptr);
        PlayStage::TearDown();
    }

    // Counts the direct children that are particle systems, whatever made them. Callers therefore
    // compare with a count taken earlier instead of expecting a fixed number.
    int BurstsIn(const engine::Node* parent) const {
        return static_cast<int>(std::count_if(parent->getChildren().begin(), parent->getChildren().end(),
                                              [](engine::Node* n) { return dynamic_cast<engine::ParticleSystem*>(n); }));
    }

    // The effects the scene plays, by file.
    static std::vector<std::string> Effects(const std::vector<std::string>& calls) {
        // Keeps the calls that begin with "playEffect " and cuts off those 11 characters, so
        // "playEffect a.wav" gives "a.wav". Music and volume calls are dropped here, which is why
        // the rows about music ask stage.audio directly.
        std::vector<std::string> effects;
        for (const std::string& call : calls)
            if (call.rfind("playEffect ", 0) == 0) effects.push_back(call.substr(11));
        return effects;
    }

    std::size_t TrailPoints() const { return game->Field().trail->GetTrailPoints().size(); }
    // Flies the loose shot on until the trail holds an odd (or even) number of points: a teleport
    // takes the last of an odd count off. trailBefore is that count.
    void TrailWithPointCount(bool odd) {
        ShotSprite* mover = LooseShot(false);
        // One more point flips the parity: with 4 points and an odd count wanted, the flight to
        // (100, 100) makes 5. The assertion below confirms it.
        if ((TrailPoints() % 2 == 1) != odd) FlyThrough(mover, {{100, 100}});
        trailBefore = TrailPoints();
        ASSERT_EQ(trailBefore % 2 == 1, odd);
    }

    std::size_t trailBefore = 0;
    // The level's first gravity source, used by the rows on position, range circle, damage and
    // pulse.
    GravitySource* planet = nullptr;
    // The second the knock limiter reads.
    static inline long handedSecond = 1000;
};

using Sounds = std::vector<std::string>;

// One row of the table. The messages function runs first, so sounds made while it prepares the
// stage count towards the row unless it takes them away itself.
struct Case {
    const char* what;
    // Sets the stage and returns the messages of one drain.
    std::function<std::vector<WorldMessage>()> messages;
    // The exact list in playing order; an empty one means that no effect may sound.
    Sounds effects;
    // What the scene shows or remembers afterwards.
    std::function<void()> check;
};

TEST_F(MessageHandlerTest, EveryTypeDoesWhatTheSceneOwes) {
    // Each row is handled on the same scene, one after the other.
    ShotSprite* shot = nullptr;
    // These locals carry state from row to row, as the lambdas capture them by reference. A row
    // that sets one must stay ahead of the rows that read it: steered, for example, is made in the
    // wheel row and removed in a later one.
    ShotSprite* steered = nullptr;
    GravitySource* blackHole = nullptr;
    std::size_t ghostsBefore = 0;
    int fieldBursts = 0;
    const Case cases[] = {
        {"0: a body's sprite follows its body",
         [&] { return std::vector<WorldMessage>{{planet, physics::MessageType::Position, 300, 200, 12}}; },
         {},
         [&] {
             EXPECT_EQ(planet->getPosition(), engine::Vec2(300, 200));
             EXPECT_FLOAT_EQ(planet->getRotation(), 12);
         }},
        {"0: the shot drags its trail effects and the dashed trail",
         [&] {
             shot = LooseShot(false);
             trailBefore = TrailPoints();
             return std::vector<WorldMessage>{{shot, physics::MessageType::Position, 400, 300, -30}, {shot, physics::MessageType::Position, 420, 300, -30}};
         },
         {},
         [&] {
             // Both positions are handled, not just the last: the sprite ends at the second, while
             // the trail gains a point for each.
             EXPECT_EQ(shot->getPosition(), engine::Vec2(420, 300));
             EXPECT_EQ(game->Effects().Smoke()->getPosition(), engine::Vec2(420, 300));
             EXPECT_FLOAT_EQ(game->Effects().Glow()->getAngle(), 38);  // 8 − rotation
             EXPECT_EQ(TrailPoints(), trailBefore + 2);
         }},
        {"0: a shot through a teleporter (not yet ready for the next) evens its trail at each point",
         [&] {
             // Starting from an even count, say 4, the position message adds a fifth point and the
             // handler takes it off again, so the count returns to 4.
             TrailWithPointCount(false);
             shot->SetCanTeleport(false);
             return std::vector<WorldMessage>{{shot, physics::MessageType::Position, 300, 100, 0}};
         },
         {},
         [&] {
             EXPECT_EQ(TrailPoints(), trailBefore) << "the point it added is taken off again";
             // Ready again, so that later positions of this shot add to the trail as usual.
             shot->SetCanTeleport(true);
         }},
        {"0: a black hole's sparks follow its range circle",
         [&] {
             // In a batch of the test's own, beside the level's bodies.
             auto* batch = engine::SpriteBatch::createWithTexture(game->Field().objects->getTexture(), 4);
             engine::Director::instance().getRunningScene()->addChild(batch);
             blackHole = physics::Sim().world->AddPlanet(batch, batch->getTexture(), 0, {600, 300},
                                                physics::Species::BlackHole, batch, 2, 0.01f, 100);
             // The circle's message goes first, so the circle already stands at the new place when
             // the body's position message moves the sparks.
             return std::vector<WorldMessage>{{blackHole->GetRangeCircle(), physics::MessageType::MoveCircle, 640, 320, 0},
                                             {blackHole, physics::MessageType::Position, 640, 320, 0}};
         },
         {},
         [&] {
             ASSERT_NE(blackHole->GetBlackHoleEffect(), nullptr);
             EXPECT_EQ(blackHole->GetBlackHoleEffect()->getPosition(), engine::Vec2(640, 320));
         }},
        {"0: ... on every position message",
         [&] {
             // A second move shows that the sparks keep following and were not merely placed once
             // when they appeared.
             return std::vector<WorldMessage>{{blackHole->GetRangeCircle(), physics::MessageType::MoveCircle, 650, 330, 0},
                                             {blackHole, physics::MessageType::Position, 650, 330, 0}};
         },
         {},
         [&] { EXPECT_EQ(blackHole->GetBlackHoleEffect()->getPosition(), engine::Vec2(650, 330)); }},
        {"0: the steered shot takes the wheel's velocity",
         [&] {
             steered = LooseShot(true);
             // The prop button shows the wheel (its own shot stays in the world); a drag on the
             // wheel sets the velocity.
             game->OnPropShot(nullptr);
             EXPECT_TRUE(game->Aim().Wheel().IsVisible());
             // The touch lies 10 to the right of and 5 below (875, 85), and that offset is the
             // velocity the check expects, (10, -5).
             TouchBegin({875 + 10, 85 - 5});
             // Left in the record, they would count against this row, which expects no effects.
             TakeAudioCalls();  // the prop shot's own launch sounds
             return std::vector<WorldMessage>{{steered, physics::MessageType::Position, 200, 270, 0}};
         },
         {},
         [&] {
             EXPECT_EQ(steered->GetSteeredVelocity(), b2Vec2(10, -5));
             // Ends the drag, so that the wheel is not still held in the rows that follow.
             TouchEnd({875 + 10, 85 - 5});
         }},
        {"1: the flight music swells with speed",
         [&] { return std::vector<WorldMessage>{{nullptr, physics::MessageType::ShotSpeed, 31.11f, 0, 0}}; },
         {},
         [&] { EXPECT_NEAR(stage.audio.backgroundMusicVolume(), 0.75f, 1e-5f); }},
        {"1: at most full volume; the launch speed and below keep 0.65",
         [&] { return std::vector<WorldMessage>{{nullptr, physics::MessageType::ShotSpeed, 200, 0, 0}}; },
         {},
         [&] { EXPECT_FLOAT_EQ(stage.audio.backgroundMusicVolume(), 1); }},
        {"1: ... full volume of the player's music level, which the engine's own limit cannot hide",
         [&] {
             // At half level the capped volume must come out as half. A volume above 1 multiplied
             // by the level could still lie below the engine's limit, so only a lowered level
             // shows that the handler caps it before scaling.
             core::Game().musicLevel = core::kVolumeSteps / 2;
             return std::vector<WorldMessage>{{nullptr, physics::MessageType::ShotSpeed, 200, 0, 0}};
         },
         {},
         [&] {
             // The integer division is the same as in the setting above, so the two agree for an
             // odd number of steps too.
             EXPECT_FLOAT_EQ(stage.audio.backgroundMusicVolume(), float(core::kVolumeSteps / 2) / core::kVolumeSteps);
             // Back to full level, which the 0.65 of the next row relies on.
             core::Game().musicLevel = core::kVolumeSteps;
         }},
        {"1: ... and slower than launch",
         [&] { return std::vector<WorldMessage>{{nullptr, physics::MessageType::ShotSpeed, 10, 0, 0}}; },
         {},
         [&] { EXPECT_FLOAT_EQ(stage.audio.backgroundMusicVolume(), 0.65f); }},
        {"2: the steered shot goes, the flight music stops, the wheel hides",
         [&] {
             stage.audio.playBackgroundMusic("flight", true);
             // Keeps the sprite alive past its removal, so that the check can still ask for its
             // parent; the release at the end of the check gives this reference back.
             steered->retain();
             return std::vector<WorldMessage>{{steered, physics::MessageType::Remove, 0, 0, 0}};
         },
         {},
         [&] {
             EXPECT_EQ(steered->getParent(), nullptr);
             EXPECT_FALSE(game->Aim().Wheel().IsVisible());
             EXPECT_FALSE(game->Effects().Smoke()->isActive());
             EXPECT_FALSE(game->Effects().Glow()->isActive());
             EXPECT_EQ(stage.audio.currentMusic(), "");
             steered->release();
         }},
        {"2: a shot removed quietly lets the flight music fade",
         [&] {
             // Music has to be playing for the contrast with the row before: there the removal
             // stops it at once, here it must still be the current track.
             stage.audio.playBackgroundMusic("flight", true);
             shot->retain();
             return std::vector<WorldMessage>{{shot, physics::MessageType::Remove, 0, 0, 0, physics::MessageSound::Quiet}};
         },
         {},
         [&] {
             EXPECT_EQ(shot->getParent(), nullptr);
             EXPECT_EQ(stage.audio.currentMusic(), "flight");
             shot->release();
         }},
        {"3: a range circle moves with its source",
         [&] {
             return std::vector<WorldMessage>{{planet->GetRangeCircle(), physics::MessageType::MoveCircle, 310, 210, 0}};
         },
         {},
         [&] { EXPECT_EQ(planet->GetRangeCircle()->GetCentre(), engine::Vec2(310, 210)); }},
        {"4: a planet shows its damage",
         [&] { return std::vector<WorldMessage>{{planet, physics::MessageType::PlanetDamaged, 0, 0, 0}}; },
         {art::kSoundPlanetDamaged},
         [&] { EXPECT_EQ(planet->GetDamageState(), 2); }},
        {"5: an explosion with its sound",
         [&] {
             // The base for the burst counts of the rows up to type 8. They expect 1, 2, 3 and 4
             // more than this, and the swallowed weapon leaves it at 4. None of these rows runs a
             // frame, so no burst has time to end in between.
             fieldBursts = BurstsIn(game->Field().playField);
             return std::vector<WorldMessage>{{nullptr, physics::MessageType::Explosion, 500, 300, 0}};
         },
         {art::kSoundExplosion},
         [&] { EXPECT_EQ(BurstsIn(game->Field().playField), fieldBursts + 1); }},
        {"5: a quiet explosion is silent",
         [&] { return std::vector<WorldMessage>{{nullptr, physics::MessageType::Explosion, 500, 300, 0, physics::MessageSound::Quiet}}; },
         {},
         [&] { EXPECT_EQ(BurstsIn(game->Field().playField), fieldBursts + 2); }},
        {"6: a target hit bursts and leaves a mark",
         [&] {
             // The base for the marks in this row and the next two, each of which adds one.
             ghostsBefore = game->Effects().HitMarks().size();
             return std::vector<WorldMessage>{{nullptr, physics::MessageType::TargetHit, 440, 350, 0}};
         },
         {},
         [&] {
             ASSERT_EQ(game->Effects().HitMarks().size(), ghostsBefore + 1);
             const engine::Sprite* mark = game->Effects().HitMarks().back();
             EXPECT_EQ(mark->getTextureRect(), art::kMarkHit.rect);
             EXPECT_EQ(mark->getPosition(), engine::Vec2(440, 350));
             EXPECT_EQ(BurstsIn(game->Field().playField), fieldBursts + 3);
         }},
        {"7: a protected object's mark is half size",
         [&] { return std::vector<WorldMessage>{{nullptr, physics::MessageType::ProtectedHit, 700, 400, 0}}; },
         {},
         [&] {
             ASSERT_EQ(game->Effects().HitMarks().size(), ghostsBefore + 2);
             EXPECT_FLOAT_EQ(game->Effects().HitMarks().back()->getScaleX(), 0.5f);
             EXPECT_EQ(BurstsIn(game->Field().playField), fieldBursts + 4);
         }},
        {"8: a swallowed weapon leaves its turned mark, no burst",
         [&] { return std::vector<WorldMessage>{{nullptr, physics::MessageType::WeaponSwallowed, 420, 270, -28}}; },
         {},
         [&] {
             ASSERT_EQ(game->Effects().HitMarks().size(), ghostsBefore + 3);
             EXPECT_EQ(game->Effects().HitMarks().back()->getTextureRect(), art::kMarkSwallowed.rect);
             EXPECT_FLOAT_EQ(game->Effects().HitMarks().back()->getRotation(), -28);
             EXPECT_EQ(BurstsIn(game->Field().playField), fieldBursts + 4);
         }},
        {"9: a pulse swells the sprite and brings it back",
         [&] {
             // Clears whatever earlier rows left running or scaled on the planet, so that the
             // swell starts from exactly 1.
             planet->stopAllActions();
             planet->setScale(1);
             return std::vector<WorldMessage>{{planet, physics::MessageType::Pulse, 0, 0, 0}};
         },
         {},
         [&] {
             Frames(6);  // 0.1 s of the 0.18-s swell
             EXPECT_GT(planet->getScaleX(), 1.1f);
             EXPECT_LT(planet->getScaleX(), 1.3f);
             // With these, 36 frames or 0.6 s have passed, enough for the swell and the way back.
             Frames(30);
             EXPECT_FLOAT_EQ(planet->getScaleX(), 1);
         }},
        {"10: a teleport evens the trail so no dash spans the jump",
         [&] {
             // Dashes join points in pairs, so with 5 points the last one would pair with the
             // first point beyond the jump. The handler drops it and 4 remain.
             TrailWithPointCount(true);
             return std::vector<WorldMessage>{{nullptr, physics::MessageType::Teleported, 0, 0, 0}};
         },
         {},
         [&] { EXPECT_EQ(TrailPoints(), trailBefore - 1); }},
        {"11: a penalty always sounds, however big the bonus",
         [&] { return std::vector<WorldMessage>{{nullptr, physics::MessageType::Score, 700, 400, -3000}}; },
         {art::kSoundPenalty},
         [&] {
             // The score starts at 0 and gets the message's points plus a random bonus below 200,
             // so it lands from -3000 up to just under -2800.
             EXPECT_GE(game->Score(), -3000);
             EXPECT_LT(game->Score(), -2800);
             EXPECT_EQ(game->Hud().ScoreLabel()->getString(), std::to_string(game->Score()));
             EXPECT_EQ(game->Stars(), 0);
             ASSERT_EQ(game->Effects().ScoreTexts().size(), 1u);
             // The floating text of a loss: red digits, the minus sign in the cell before '0'.
             const engine::LabelAtlas* text = game->Effects().ScoreTexts().back();
             // In ASCII '/' comes right before '0', so it picks the cell with the minus sign: a
             // score of -2900 floats as "/2900".
             EXPECT_EQ(text->getString(), "/" + std::to_string(-game->Score()));
             EXPECT_EQ(text->getTexture()->key(), art::kLossDigits.file);
         }},
        {"11: a gain floats in green",
         [&] { return std::vector<WorldMessage>{{nullptr, physics::MessageType::Score, 700, 400, 5000}}; },
         {},
         [&] {
             // The text of the loss is still afloat, so this is the second.
             ASSERT_EQ(game->Effects().ScoreTexts().size(), 2u);
             const engine::LabelAtlas* text = game->Effects().ScoreTexts().back();
             // The bonus is added to a gain as well, so 5000 is the least it can show.
             EXPECT_GE(std::stoi(text->getString()), 5000);
             EXPECT_EQ(text->getTexture()->key(), art::kGainDigits.file);
         }},
        {"12 and unknown types: nothing",
         [&] {
             // Earlier rows left points on the score; from a known 0 the check can see any change.
             game->SetScore(0);
             // 99 matches none of the types in this table; the handler has to pass over such a
             // value without touching score or level.
             return std::vector<WorldMessage>{{nullptr, physics::MessageType{12}, 1, 2, 3}, {nullptr, physics::MessageType{99}, 1, 2, 3}};
         },
         {},
         [&] {
             EXPECT_EQ(game->Score(), 0);
             EXPECT_FALSE(game->Summary().IsLevelOver());
         }},
        {"13: something swallowed",
         [&] { return std::vector<WorldMessage>{{nullptr, physics::MessageType::Swallowed, 0, 0, 0}}; },
         {art::kSoundSwallowed},
         [&] {}},
        {"14: knocks within one second sound once",
         [&] {
             // Moves the clock to a second in which nothing has sounded. The two knocks share it,
             // so only the first is heard; the next row leaves the clock alone and stays silent,
             // and the one after moves it on and sounds again.
             ++handedSecond;
             return std::vector<WorldMessage>{{nullptr, physics::MessageType::WeaponKnock, 0, 0, 0}, {nullptr, physics::MessageType::WeaponKnock, 0, 0, 0}};
         },
         {art::kSoundWeaponKnock},
         [&] {}},
        {"14: ... and not again in that second",
         [&] { return std::vector<WorldMessage>{{nullptr, physics::MessageType::WeaponKnock, 0, 0, 0}}; },
         {},
         [&] {}},
        {"14: ... but in the next one",
         [&] {
             ++handedSecond;
             return std::vector<WorldMessage>{{nullptr, physics::MessageType::WeaponKnock, 0, 0, 0}};
         },
         {art::kSoundWeaponKnock},
         [&] {}},
        {"15: the shot left the field: the flight music fades from 0.65",
         [&] {
             // The prop shot leaves the field through the world's step, so its flight music
             // fades for half a second; the message starts the fade over.
             {
                 std::lock_guard worldLock(physics::Sim().worldLock);
                 physics::Sim().world->Step(kFrame);  // the launch tick
                 // The prop shot from the wheel row is still in the world, as nothing has stepped
                 // it since. Once launched it is put outside the field by hand, and the next step
                 // takes it out.
                 physics::Sim().ShotInFlight()->GetBody()->SetTransform({300, 54}, 0);
                 physics::Sim().world->Step(kFrame);
             }
             game->HandleMessages();
             EXPECT_EQ(physics::Sim().ShotInFlight(), nullptr);
             Frames(30);
             // The fade must have got well below 0.65 first; otherwise the check could not tell a
             // restarted fade from one that had hardly begun.
             EXPECT_LT(game->Effects().FlightVolume(), 0.4f);
             return std::vector<WorldMessage>{{nullptr, physics::MessageType::ShotLeftField, 0, 0, 0}};
         },
         {},
         [&] {
             EXPECT_TRUE(game->Effects().IsFlightSoundFading());
             EXPECT_FLOAT_EQ(game->Effects().FlightVolume(), 0.65f);
         }},
        {"16: the level is lost",
         [&] { return std::vector<WorldMessage>{{nullptr, physics::MessageType::LevelLost, 0, 0, 0}}; },
         {},
         [&] {
             EXPECT_TRUE(game->Summary().IsLevelOver());
             EXPECT_FALSE(game->Summary().IsLevelWon());
         }},
        {"17: the level is won",
         [&] {
             // The lost level's summary opens and the decision is taken in.
             for (int frame = 0; frame < 200 && !game->IsPanelShown(); ++frame) Frames(1);
             // The lost level's decision must be gone by now, or the check below would find the
             // level over without the new message.
             EXPECT_FALSE(game->Summary().IsLevelOver());
             // Drops the sounds of the frames just run, as this row expects none.
             TakeAudioCalls();
             return std::vector<WorldMessage>{{nullptr, physics::MessageType::LevelWon, 0, 0, 0}};
         },
         {},
         [&] {
             EXPECT_TRUE(game->Summary().IsLevelOver());
             EXPECT_TRUE(game->Summary().IsLevelWon());
         }},
    };
    // The sounds are taken before the row's check runs, so effects played inside a check would
    // turn up in the next row. The last line makes sure that the scene used up every message
    // handed to it, unknown types included.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Handle(c.messages());
        EXPECT_EQ(Effects(TakeAudioCalls()), c.effects);
        c.check();
        EXPECT_TRUE(physics::Sim().messages.handedOver.empty());
    }
}

// The whole record is compared, not just the effects, so even a volume call would fail. A speed of
// 60 would raise the volume if sound were on, since 31.11 already does.
TEST_F(MessageHandlerTest, SoundSwitchedOffLeavesTheFlightMusicAlone) {
    core::Game().soundOn = false;
    Handle({{nullptr, physics::MessageType::ShotSpeed, 60, 0, 0}});
    EXPECT_TRUE(TakeAudioCalls().empty());
}

TEST_F(MessageHandlerTest, StarSoundsPlayForEveryThresholdTheScoreIsAbove) {
    // Two score messages in one drain take the score from 4000 to 9000 and then to 20000; each
    // carries its points less the random bonus, so the totals land within 200 of those.
    game->SetScore(4000);
    // The first message brings 4000 to between 8900 and 9099, the second to between 19700 and
    // 20098.
    Handle({{nullptr, physics::MessageType::Score, 440, 350, 4900}, {nullptr, physics::MessageType::Score, 550, 370, 10800}});
    // Each message plays the sounds of all stars its new score has reached, including those
    // already earned: the first gives star 0 alone, the second star 0 again and then star 1.
    EXPECT_EQ(Effects(TakeAudioCalls()),
              (Sounds{art::kSoundStar[0], art::kSoundStar[0], art::kSoundStar[1]}));
    EXPECT_GE(game->Score(), 19700);
    EXPECT_LT(game->Score(), 20100);
    EXPECT_EQ(game->Stars(), 2);
    EXPECT_EQ(game->Effects().ScoreTexts().size(), 2u);

    // From three stars on every score message also plays the extra sound and bursts by the widget.
    const int burstsBefore = BurstsIn(game);
    // Adds 11000 to at least 19700, so the score passes 30700 and reaches the third star. The
    // burst is counted among the scene's own children, not those of the play field.
    Handle({{nullptr, physics::MessageType::Score, 645, 320, 11000}});
    EXPECT_EQ(Effects(TakeAudioCalls()), (Sounds{art::kSoundStar[0], art::kSoundStar[1], art::kSoundStar[2],
                                                 art::kSoundScoreExtra}));
    EXPECT_EQ(game->Stars(), 3);
    EXPECT_EQ(BurstsIn(game), burstsBefore + 1);
}

}  // namespace
