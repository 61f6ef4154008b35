#include "core/GameState.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "physics/World.h"
#include "physics/Messages.h"
#include "play/PlayScene.h"
#include "levels/LevelBuild.h"
#include "levels/LevelCatalogue.h"

void CGame::loadLevelObject() {
    if (const STLevelData* level = EX_FindLevel(EX_in_Chapters_num, EX_in_Checkpoint_num)) BuildLevel(*level);
}

void CGame::BuildLevel(const STLevelData& level) {
    CVOKGame::CG_New(level.isPositive);
    CVOKGame::CG_New_DrawPath(playField);
    Cmessage::CreateVectorMSG();
    if (level.hint) hintNode = EX_CreateLevelHint(*level.hint, uiBatch->getTexture(), playField);
    EX_PlaceLevelObjects(level, objectBatch, playField);
}
