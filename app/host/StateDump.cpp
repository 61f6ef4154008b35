#include "app/host/StateDump.h"

#include "app/GameApplication.h"
#include "app/Entry.h"
#include "core/GameState.h"
#include "app/host/AudioTap.h"
#include "app/host/JsonWriter.h"
#include "app/host/MessageBoxTap.h"
#include "engine/base/Ref.h"
#include "engine/platform/Director.h"
#include "engine/platform/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "physics/BodySprite.h"
#include "physics/Messages.h"
#include "physics/MovingBodies.h"
#include "physics/World.h"
#include "play/PlayScene.h"
#include "core/draw/PanelVeil.h"
#include "levels/LevelCatalogue.h"
#include "progress/save/SaveGame.h"

namespace {


// The play layer of the running scene, if a level is being played.
CGame* RunningGame() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* game = dynamic_cast<CGame*>(child)) return game;
    }
    return nullptr;
}

// Where the world's moving and struck objects are shown, as the scene last placed them.
void DumpBodies(JsonWriter& json) {
    json.beginArray("bodies");
    std::lock_guard worldLock(Cmessage::EX_lockOBJ);  // the logic thread changes the registries
    auto add = [&](const CSpriteBox* body) {
        const engine::Vec2 at = body->getPosition();
        json.beginObject()
            .value("species", int(body->GetSpecies()))
            .value("x", double(at.x))
            .value("y", double(at.y))
            .endObject();
    };
    if (const auto* moving = CVOKGame::staticP_vector_PlayObject)
        for (const CSpriteDelivery* body : *moving) add(body);
    if (const auto* struck = CVOKGame::staticP_vector_AttackObjects)
        for (const CSpriteBox* body : *struck) add(body);
    json.endArray();
}

void DumpPlay(JsonWriter& json) {
    CGame* game = RunningGame();
    if (!game) {
        json.null("play");
        return;
    }
    json.beginObject("play")
        .value("score", game->score)
        .value("stars", game->starLevel)
        .value("levelOver", game->isLevelOver)
        .value("levelWon", game->isLevelWon)
        .value("panelShown", game->summaryNode && game->summaryNode->isVisible())
        .value("ready", game->isReady)
        .value("speed", game->Speed())
        .value("tickMs", EX_nAnimationInterval.load());
    DumpBodies(json);
    json.endObject();
}

void DumpSave(JsonWriter& json) {
    if (!EX_SaveClass) {
        json.null("save");
        return;
    }
    CMySave* save = EX_SaveClass->GetSaveV1();
    json.beginObject("save")
        .value("coins", save->SAVE_GetMoney())
        .value("props", save->SAVE_GetManipulation())
        .value("cannon", save->SAVE_GetCannonTag());
    json.beginArray("openLevels");
    for (int chapter = 0; chapter < EX_ChapterCount; ++chapter) {
        json.beginArray();
        for (int level = 0; level < EX_LevelsPerChapter; ++level) {
            if (save->SAVE_isOnLevel(chapter, level)) json.element(level);
        }
        json.endArray();
    }
    json.endArray();
    json.beginArray("chapterStars");
    for (int chapter = 0; chapter < EX_ChapterCount; ++chapter) {
        json.element(save->SAVE_GetStarChapters(chapter));
    }
    json.endArray();
    json.endObject();
}

}  // namespace

std::string DumpGameState(AudioTap* audio, MessageBoxTap* boxes) {
    JsonWriter json;
    const engine::Size frame = engine::GLView::instance().getFrameSize();
    json.beginObject()
        .value("scene", EX_SceneState_int)
        .value("chapter", EX_in_Chapters_num)
        .value("level", EX_in_Checkpoint_num)
        .value("paused", EX_isPause.load())
        .value("backgroundPause", CGameApplication::isBackgroundPause())
        .value("border", EX_isBorder)
        .value("soundOn", EX_Music_B)
        .value("ended", Entry_HasEnded())
        .value("logicSteps", (long long)Cmessage::StepsTaken())
        .value("frames", (long long)engine::Director::instance().getTotalFrames());
    json.beginObject("frame").value("width", double(frame.width)).value("height", double(frame.height)).endObject();
    DumpPlay(json);
    DumpSave(json);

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

    engine::Renderer* renderer = engine::Renderer::current();
    const engine::TextureCache& cache = engine::TextureCache::instance();
    json.value("drawCalls", renderer ? renderer->drawCallsLastFrame() : 0)
        .value("liveObjects", engine::Ref::liveCount())
        .value("textures", cache.count());
    // Every picture the cache holds, with its size: what the pictures cost in memory.
    json.beginArray("texturePictures");
    for (const engine::Texture* texture : cache.textures()) {
        json.beginObject()
            .value("file", texture->key())
            .value("width", texture->pixelsWide())
            .value("height", texture->pixelsHigh())
            .endObject();
    }
    json.endArray();
    json.value("assetError", cache.lastError()).endObject();
    return json.text() + "\n";
}
