#include "app/host/StateDump.h"

#include "app/GameApplication.h"
#include "app/Entry.h"
#include "core/GameState.h"
#include "core/PanelMessageBox.h"
#include "app/host/AudioTap.h"
#include "app/host/JsonWriter.h"
#include "app/host/MessageBoxTap.h"
#include "engine/base/Ref.h"
#include "engine/platform/Director.h"
#include "engine/platform/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Scene.h"
#include "physics/BodySprite.h"
#include "physics/MovingBodies.h"
#include "physics/Simulation.h"
#include "physics/World.h"
#include "play/PlayScene.h"
#include "menus/PagedMenuLayer.h"
#include "core/draw/PanelVeil.h"
#include "levels/LevelCatalogue.h"
#include "progress/save/SaveGame.h"

namespace {

// The play layer of the running scene, if a level is being played.
PlayScene* RunningGame() {
    // Looks at the scene's direct children and stops at the first match; a play layer nested
    // deeper would not be found, and the dump would then say no level is being played.
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* game = dynamic_cast<PlayScene*>(child)) return game;
    }
    return nullptr;
}

// Where the world's moving and struck objects are shown, as the scene last placed them.
void DumpBodies(JsonWriter& json) {
    json.beginArray("bodies");
    physics::Simulation& sim = physics::Sim();
    std::lock_guard worldLock(sim.worldLock);  // the logic thread changes the registries
    auto add = [&](const BodySprite* body) {
        const engine::Vec2 at = body->getPosition();
        json.beginObject()
            .value("species", int(body->GetSpecies()))
            .value("x", double(at.x))
            .value("y", double(at.y))
            .endObject();
    };
    if (sim.world) {
        for (const TeleportableBody* body : sim.world->playObjects) add(body);
        for (const BodySprite* body : sim.world->scoredBodies) add(body);
    }
    json.endArray();
}

// The page a paged menu scene shows (the help, the records, the licences), or null.
void DumpMenuPage(JsonWriter& json) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (scene)
        for (engine::Node* child : scene->getChildren())
            if (auto* paged = dynamic_cast<PagedMenuLayer*>(child)) {
                json.value("menuPage", paged->Page());
                return;
            }
    // Reached with no scene, or with no paged layer among its direct children. The return in the
    // loop keeps the key from being written a second time.
    json.null("menuPage");
}

void DumpPlay(JsonWriter& json) {
    PlayScene* game = RunningGame();
    if (!game) {
        json.null("play");
        return;
    }
    json.beginObject("play")
        .value("score", game->Score())
        .value("stars", game->Stars())
        .value("levelOver", game->Summary().IsLevelOver())
        .value("levelWon", game->Summary().IsLevelWon())
        .value("panelShown", game->IsPanelShown())
        .value("pauseMenu", game->IsPauseMenuOpen())
        .value("keyAimDegrees", game->Aim().KeyAimDegrees())
        .value("ready", game->IsReady())
        .value("speed", game->Speed())
        .value("tickMs", core::Game().logicTickMs.load())
        .value("ticks", physics::Sim().world ? physics::Sim().world->ticks.load() : 0);
    DumpBodies(json);
    json.endObject();
}

// The stored values as they stand. A dump only looks: the checked getters would reset a record
// whose value is out of step with its mirror, which in the game happens only where it is played.
void DumpSave(JsonWriter& json) {
    if (!core::Game().save) {
        json.null("save");
        return;
    }
    const SaveGame* save = core::Game().save.get();
    json.beginObject("save")
        .value("coins", save->RawCoins())
        .value("props", save->RawProps())
        .value("cannon", save->RawCannon());
    json.beginArray("openLevels");
    for (int chapter = 0; chapter < core::kChapterCount; ++chapter) {
        json.beginArray();
        for (int level = 0; level < core::kLevelsPerChapter; ++level) {
            if (save->RawIsLevelOpen(chapter, level)) json.element(level);
        }
        json.endArray();
    }
    json.endArray();
    json.beginArray("levelStars");
    for (int chapter = 0; chapter < core::kChapterCount; ++chapter) {
        json.beginArray();
        for (int level = 0; level < core::kLevelsPerChapter; ++level) json.element(save->RawLevelStars(chapter, level));
        json.endArray();
    }
    json.endArray();
    json.beginArray("chapterStars");
    for (int chapter = 0; chapter < core::kChapterCount; ++chapter) {
        json.element(save->RawChapterStars(chapter));
    }
    json.endArray();
    json.endObject();
}

// The text of every digit label the running scene shows, in drawing-tree order: what the player
// reads on the screen (star counts, coins, scores).
void CollectLabels(const engine::Node* node, JsonWriter& json) {
    // Returning here skips the whole subtree, so a label under a hidden parent is left out even if
    // its own visible flag is set.
    if (!node->isVisible()) return;
    if (auto* label = dynamic_cast<const engine::LabelAtlas*>(node)) json.element(label->getString());
    // A node's own text comes before its children's, and siblings keep the order getChildren gives
    // them.
    for (const engine::Node* child : node->getChildren()) CollectLabels(child, json);
}

void DumpLabels(JsonWriter& json) {
    json.beginArray("labels");
    if (const engine::Scene* scene = engine::Director::instance().getRunningScene()) CollectLabels(scene, json);
    json.endArray();
}

}  // namespace

std::string DumpGameState(AudioTap* audio, MessageBoxTap* boxes) {
    JsonWriter json;
    const engine::Size frame = engine::GLView::instance().getFrameSize();
    // The level in play, when it is one of the catalogue's (its chapter then), else the chapter
    // the menus show and no level.
    const PlayScene* game = RunningGame();
    const bool isCatalogueLevel = game && game->Played().address.has_value();
    const core::LevelAddress inPlay = isCatalogueLevel ? *game->Played().address : core::LevelAddress{};
    json.beginObject()
        .value("scene", static_cast<int>(core::Game().sceneState))
        .value("chapter", isCatalogueLevel ? inPlay.chapter : core::Game().chapter);
    if (isCatalogueLevel)
        json.value("level", inPlay.level);
    else
        json.null("level");
    json
        .value("paused", core::Game().isPaused.load())
        .value("backgroundPause", core::Game().isBackgroundPause)
        .value("border", core::Game().isBorder)
        .value("soundOn", core::Game().soundOn)
        .value("effectsVolume", core::Game().effectsLevel)
        .value("musicVolume", core::Game().musicLevel)
        .value("fullscreen", core::Game().fullscreen)
        .value("ended", Entry_HasEnded())
        .value("logicSteps", (long long)physics::Sim().StepsTaken())
        .value("frames", (long long)engine::Director::instance().getTotalFrames())
        .value("transition", engine::Director::instance().isInTransition());
    json.beginObject("frame").value("width", double(frame.width)).value("height", double(frame.height)).endObject();
    // Where the design is drawn in the frame (pixels): its shape tells show-all from stretched.
    const engine::RectI viewport = engine::GLView::instance().getViewPortRect();
    json.beginObject("viewport")
        .value("x", viewport.x)
        .value("y", viewport.y)
        .value("width", viewport.width)
        .value("height", viewport.height)
        .endObject();
    DumpMenuPage(json);
    DumpPlay(json);
    DumpSave(json);
    DumpLabels(json);

    json.beginArray("audio");
    if (audio) {
        for (const auto& call : audio->takeCalls()) json.element(call);
    }
    json.endArray();
    json.beginArray("messageBoxes");
    if (boxes) {
        for (const auto& box : boxes->take()) {
            json.beginObject().value("title", box.title).value("text", box.text).endObject();
        }
    }
    json.endArray();
    // The drawn box over the scene, by its title ("" when none is up).
    const MessagePanel* panel = PanelMessageBox::Showing(engine::Director::instance().getRunningScene());
    json.value("messagePanel", panel ? panel->Title() : std::string());

    engine::Renderer* renderer = engine::Renderer::current();
    const engine::TextureCache& cache = engine::TextureCache::instance();
    json.value("drawCalls", renderer ? renderer->drawCallsLastFrame() : 0)
        .value("liveObjects", engine::Ref::liveCount())
        .value("textures", cache.count());
    // Every picture the cache holds, with its size in texels (what it costs in memory) and its
    // picture set.
    json.beginArray("texturePictures");
    for (const engine::Texture* texture : cache.textures()) {
        json.beginObject()
            .value("file", texture->key())
            .value("width", texture->pixelsWide())
            .value("height", texture->pixelsHigh())
            .value("texelScale", texture->texelScale())
            .endObject();
    }
    json.endArray();
    json.value("assetError", cache.lastError()).endObject();
    return json.text() + "\n";
}
