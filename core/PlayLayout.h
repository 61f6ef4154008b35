#pragma once

#include "engine/base/Geometry.h"

// Where everything of the play scene sits (design units, origin bottom-left) and its z-order.
namespace layout {

inline constexpr engine::Vec2 kScreenCentre = engine::kDesignCentre;

// Layer children, by z.
inline constexpr int kZBackgroundRoot = 1;
inline constexpr int kZPlayField = 2;
inline constexpr int kZHudButtons = 3;
inline constexpr int kZUiBatch = 4;
inline constexpr int kZHudLabels = 5;
inline constexpr int kZPanel = 6;
inline constexpr int kZPanelButtons = 7;
inline constexpr int kZStarBurst = 3;  // the three-star burst beside the star widget
// Inside the background root.
inline constexpr int kZBackground = 1;
inline constexpr int kZLight = 2;
inline constexpr int kZAmbient = 4;
// Inside the play field.
inline constexpr int kZHint = 1;
inline constexpr int kZTrail = 1;
inline constexpr int kZLastTrail = kZTrail;  // added before the live trail, so drawn under it
inline constexpr int kZTrailEmitters = 3;
inline constexpr int kZObjectBatch = 4;
inline constexpr int kZGuideMarks = 4;  // added after the bodies' batch, so drawn over it
inline constexpr int kZAimLine = 5;
inline constexpr int kZCannon = 6;
inline constexpr int kZHitBursts = 7;
inline constexpr int kZScoreTexts = 9;
// Inside the HUD batch.
inline constexpr int kZHudPictures = 1;
inline constexpr int kZSteeringWheel = 9;

inline constexpr int kUiBatchCapacity = 30;
inline constexpr int kObjectBatchCapacity = 50;
inline constexpr float kLightTurnSeconds = 60;

// The last attempt's trail: fainter, bluer and thinner than the live one.
inline constexpr engine::Color4F kLastTrailColour{0.55f, 0.8f, 1.0f, 0.4f};
inline constexpr float kLastTrailPenScale = 0.6f;

// The aim's angle, beside the cannon while the player aims, and the faint ray of the angle last
// fired, shown after a restart until the next shot.
inline constexpr engine::Vec2 kAimAngleReadoutPos{100, 205};
inline constexpr float kAimAngleReadoutScale = 0.8f;
inline constexpr engine::Color4F kLastFiredMarkerColour{1.0f, 1.0f, 1.0f, 0.4f};
inline constexpr float kLastFiredMarkerLength = 240;

// The level's rules as it opens: its number at the top of the HUD; for a level lost with its last
// friendly ship, a line that fades in and out and a guard mark beside every ship.
inline constexpr engine::Vec2 kLevelNumberPos{480, 521};
inline constexpr float kLevelNumberScale = 0.75f;
inline constexpr engine::Vec2 kOpeningLinePos{480, 100};  // above the HUD buttons, clear of the hints
inline constexpr float kOpeningLineScale = 0.62f;
inline constexpr float kOpeningLineFadeSeconds = 0.5f;
inline constexpr float kOpeningLineSeconds = 4;
inline constexpr engine::Vec2 kShipGuardMarkOffset{0, 26};
// Where a teleporter pair's mark sits by each of its ends, once the colours have run out.
inline constexpr engine::Vec2 kTwinMarkOffset{26, 26};

// Head-up display.
inline constexpr engine::Vec2 kRestartButtonPos{45, 40};
inline constexpr engine::Vec2 kPauseButtonPos{115, 40};
inline constexpr engine::Vec2 kPropButtonPos{35, 450};
inline constexpr engine::Vec2 kPropCountPos{48.5f, 12.5f};  // in the prop button's picture
inline constexpr engine::Vec2 kSpeedButtonPos{185, 40};
inline constexpr engine::Vec2 kCoinIconPos{20, 520};
inline constexpr engine::Vec2 kCoinLabelPos{40, 508};
inline constexpr engine::Vec2 kScoreCaptionPos{850, 485};
inline constexpr engine::Vec2 kScoreLabelPos{885, 476};
inline constexpr engine::Vec2 kStarWidgetCentre{890, 515};
inline constexpr engine::Vec2 kSteeringWheelCentre{875, 85};

// Panel buttons.
inline constexpr engine::Vec2 kShopButtonPos{158.4f, 378};
inline constexpr engine::Vec2 kMainMenuButtonPos{268.8f, 118.8f};
inline constexpr engine::Vec2 kContinueButtonPos{480, 156.6f};
inline constexpr engine::Vec2 kChooseLevelButtonPos{691.2f, 118.8f};
inline constexpr engine::Vec2 kNextLevelButtonPos{943, 11};
inline constexpr engine::Vec2 kRetryButtonPos{480, 151.2f};

// The cannon slides in from off screen with an elastic ease.
inline constexpr engine::Vec2 kCannonStartPos{-100, 270};
inline constexpr engine::Vec2 kCannonPos{100, 270};
inline constexpr float kCannonSlideSeconds = 2;
inline constexpr float kCannonSlidePeriod = 0.45f;
inline constexpr float kCannonFireFrameSeconds = 0.07f;
// Where the shots start (design units, before the play field's camera moves).
inline constexpr engine::Vec2 kAimedShotStart{100, 270};
inline constexpr engine::Vec2 kPropShotStart{185, 270};
// The reference direction the cannon's angle is measured from.
inline constexpr engine::Vec2 kCannonFacing{10, 0};

// Waits and timings of a level.
inline constexpr float kFireDelaySeconds = 1.0f;   // the first aimed shot waits this long
inline constexpr float kSummaryDelaySeconds = 1.8f;
// A countdown this close to zero has run out: far below a frame, far above float rounding.
inline constexpr float kTimerRoundingSlack = 1e-4f;
inline constexpr float kLongestFrameSeconds = 100;  // a longer frame time is not counted
inline constexpr int kMaxSpeed = 3;

// Camera follow.
inline constexpr float kCameraPanX = 320, kCameraPanY = 230;
inline constexpr float kFieldZoom = 1.3f;
inline constexpr float kBackgroundZoom = 1.5f;
inline constexpr float kCameraSeconds = 0.8f;
inline constexpr float kCameraReturnShorter = 0.2f;  // the way back is this much quicker

// The summary and pause panel.
inline constexpr engine::Vec2 kPanelTitlePos{480, 313.2f};
inline constexpr engine::Vec2 kFailureReasonPos{480, 392};  // between the title and the stars
inline constexpr engine::Vec2 kPanelStarPos[3] = {{458, 433.14f}, {483, 427.14f}, {508, 433.14f}};
inline constexpr engine::Vec2 kLevelLabelPos{456, 448.2f};
inline constexpr engine::Vec2 kLevelLabelTwoDigitPos{446.88f, 448.2f};
inline constexpr engine::Vec2 kNewRecordPos{599.04f, 418.5f};
inline constexpr engine::Vec2 kBigStarsPos{464.64f, 259.2f};
inline constexpr engine::Vec2 kStarBadgePos{576, 194.4f};
inline constexpr engine::Vec2 kScoreBlockCaptionPos{388.8f, 229.5f};
inline constexpr engine::Vec2 kScoreBlockLabelPos{403.2f, 183.6f};
inline constexpr engine::Vec2 kBestBlockCaptionPos{379.2f, 151.2f};
inline constexpr engine::Vec2 kBestBlockLabelPos{417.6f, 142.02f};
inline constexpr engine::Vec2 kCoinBlockIconPos{508.8f, 91.8f};
inline constexpr engine::Vec2 kCoinBlockLabelPos{441.6f, 79.38f};
inline constexpr engine::Vec2 kCelebrationPos{480, 248};
inline constexpr engine::Vec2 kStarBurstPos{942, 525};  // the three-star burst by the star widget
// The save notice along the panel's foot, while the progress is not saved as usual.
inline constexpr engine::Vec2 kSaveNoticePos{480, 42};
inline constexpr float kSaveNoticeWidth = 390;
// Inside the panel.
inline constexpr int kZPanelBatch = 1;
inline constexpr int kZPanelLevelLabel = 2;
inline constexpr int kZPanelLabels = 3;
inline constexpr int kZPanelBestLabel = 4;
inline constexpr int kZPanelBigStars = 5;
inline constexpr int kZPanelCelebration = 6;
inline constexpr int kZPanelNotice = 3;
// Inside the panel's batch.
inline constexpr int kZPanelBackground = 1;
inline constexpr int kZPanelRecord = 2;
inline constexpr int kZPanelPauseTitle = 2;
inline constexpr int kZPanelPieces = 3;

}  // namespace layout
