/*
 * Turns the selected chapter and checkpoint into a built level; when EX_FindLevel returns null for
 * that pair, nothing is built and the scene stays as it was.
 */
#include "app/Globals.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "physics/CVOKGame.h"
#include "physics/Cmessage.h"
#include "play/CGame.h"
#include "progress/levels/LevelBuild.h"
#include "progress/levels/LevelCatalogue.h"

void CGame::loadLevelObject() {
    if (const STLevelData* level = EX_FindLevel(EX_in_Chapters_num, EX_in_Checkpoint_num)) BuildLevel(*level);
}

void CGame::BuildLevel(const STLevelData& level) {
    CVOKGame::CG_New(level.isPositive);
    CVOKGame::CG_New_DrawPath(playField);
    Cmessage::CreateVectorMSG();
    // The hint is optional: without one, hintNode keeps its previous value.
    if (level.hint) hintNode = EX_CreateLevelHint(*level.hint, uiBatch->getTexture(), playField);
    EX_PlaceLevelObjects(level, objectBatch, playField);
}
