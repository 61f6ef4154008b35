#include <string>

#include "art/ArtRegions.h"
#include "core/GameState.h"
#include "core/PlayLayout.h"
#include "core/SceneNodes.h"
#include "core/TextBlock.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Sprite.h"
#include "physics/GravitySource.h"
#include "physics/Simulation.h"
#include "play/PlayScene.h"
#include "play/TwinLooks.h"

// What a level shows of its own rules as it opens: its number in the HUD, the line and the marks
// of a level lost with its last friendly ship, the hint worded for the player's device, and the
// rings that pair the teleporter ends.

bool play::LosesWithLastShip(const LevelData& level) {
    if (!level.losesWithoutProtected) return false;
    for (const LevelObject& o : level.objects)
        if (o.kind == ObjectKind::Scored && o.species == physics::Species::Protected) return true;
    return false;
}

std::string play::LevelNumberText(core::LevelAddress at) {
    return std::to_string(at.chapter + 1) + "-" + std::to_string(at.level + 1);
}

void PlayScene::BuildLevelGuides(const LevelData& level) {
    // A level from outside the catalogue has no number.
    hud.ShowLevelNumber(played.address ? play::LevelNumberText(*played.address) : std::string());
    engine::Texture* guides = engine::TextureCache::instance().addImage(art::kFileGuideAtlas);
    field.marks.Clear();
    if (field.hint && !core::Game().hasTouchScreen && level.hint->picture.rect == art::kHintAimAndFire.rect) {
        field.hint->setTexture(guides);
        field.hint->setTextureRect(art::kHintAimAndFireNoTouch.rect);
    }
    auto addMark = [&](const engine::Rect& rect, engine::Node* body, engine::Vec2 offset, engine::Color3B colour) {
        engine::Sprite* mark = core::CutSprite(guides, rect, body->getPosition() + offset);
        mark->setColor(colour);
        field.playField->addChild(mark, layout::kZGuideMarks);
        field.marks.Add(mark, body, offset);
    };
    const World& world = *physics::Sim().world;
    if (play::LosesWithLastShip(level)) {
        for (BodySprite* body : world.scoredBodies)
            if (body->GetSpecies() == physics::Species::Protected)
                addMark(art::kShipGuardMark.rect, body, layout::kShipGuardMarkOffset, {});
        ShowOpeningLine();
    }
    for (std::size_t pair = 0; pair < world.teleporters.size(); ++pair) {
        const play::TwinLook look = play::TwinLookOf(pair);
        for (BodySprite* end : {static_cast<BodySprite*>(world.teleporters[pair]->first),
                                static_cast<BodySprite*>(world.teleporters[pair]->second)}) {
            addMark(art::kTwinRing.rect, end, {}, look.colour);
            if (look.mark >= 0)
                addMark(art::FrameRect(art::kTwinMark, look.mark), end, layout::kTwinMarkOffset, look.colour);
        }
    }
}

void PlayScene::ShowOpeningLine() {
    // Once as the level opens; a restart of the same level knows the rule already.
    if (field.openingLineLevel == LevelKey()) return;
    field.openingLineLevel = LevelKey();
    field.openingLine = core::TextLabel(play::kGuardShipsLine);
    field.openingLine->setScale(layout::kOpeningLineScale);
    field.openingLine->setPosition(layout::kOpeningLinePos);
    field.openingLine->setOpacity(0);
    addChild(field.openingLine, layout::kZHudLabels);
    field.openingLine->runAction(engine::Sequence::create(
        {engine::FadeIn::create(layout::kOpeningLineFadeSeconds), engine::DelayTime::create(layout::kOpeningLineSeconds),
         engine::FadeOut::create(layout::kOpeningLineFadeSeconds)}));
}
