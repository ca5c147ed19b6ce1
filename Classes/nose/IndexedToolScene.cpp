/*
 * Takes a row of tools through one cycle: a touch picks the tool at nextTool off the panel, moves
 * carry it, and a lift puts it back unless the derived scene has changed toolState in the
 * meantime. CompleteTool() ends a tool's turn and advances nextTool. That one index serves the
 * table, the icons and the sprites alike, so all three keep the same order. addIcons() has to run
 * before addToolSprites(), which reads the table stored there.
 */
#include "nose/IndexedToolScene.h"

namespace dornquill {
namespace {

constexpr int kDimmed = 150;
constexpr int kOverlayZ = 500;
/// Under the checklist, whose close button they would cover.
constexpr int kBadgeZ = 400;

}  // namespace

IndexedToolScene::IndexedToolScene(SceneId id) : SurgeryScene(id, kNoseView, {.hints = 100, .particles = kOverlayZ}) {
  takeAnyKeyAsBack();
  EnableKeyBack();
  addBoard(kOverlayZ);
  addLevelButton();
  nextButton = addNextButton(SceneId::Popup_Conversion);
  addPrevButton(SceneId::Phase3_Lips1);
}

void IndexedToolScene::addPanel() {
  createSprite(this, "phase2_panel.png", onPanel(384, 177), 1);
}

void IndexedToolScene::addIcons(std::span<const Tool> allTools, std::string_view badges) {
  // Only a view is kept, so the table has to outlive the scene. It must not be empty either, as
  // front() is used below.
  tools = allTools;
  for (const Tool& tool : tools) {
    toolIcons.push_back(createSprite(this, tool.iconPicture, tool.iconAt, 1));
    toolIcons.back()->setOpacity(kDimmed);
  }
  popIn(toolIcons);
  enableTool(toolIcons.front());
  CreateHint(numbered(badges, 1, static_cast<int>(tools.size())), kBadgeZ);
  addPanelHand(tools.front().handAt, PanelHand::kSlightBobRotation, PanelHand::kSlightBob, 2);
}

void IndexedToolScene::addToolSprites() {
  for (const Tool& tool : tools) {
    toolSprites.push_back(createSprite(this, tool.inUsePicture, kParked, 1));
    toolSprites.back()->setScale(tool.inUseScale);
    toolSprites.back()->hide();
  }
}

void IndexedToolScene::onTouchDown(Vec2 point) {
  if (toolState == ToolState::Placed) return onTouchWhilePlaced(point);
  if (toolState == ToolState::OnPanel && picks(toolIcons[nextTool], point)) pickTool(point);
}

void IndexedToolScene::onTouchesMoved(Vec2 point) {
  if (toolState != ToolState::InHand) return;
  toolSprites[nextTool]->setPosition(point + tools[nextTool].carriedAt);
  onToolDragged(point);
}

void IndexedToolScene::onTouchesEnded(Vec2 point) {
  // A tool that was placed during the drag is no longer in hand and stays on the patient.
  if (toolState == ToolState::InHand) EndTool();
  onLift();
  logTouchEnd(point);
}

void IndexedToolScene::pickTool(Vec2 point) {
  toolState = ToolState::InHand;
  panelHand->hide();
  StartTool(point);
  const Tool& tool = tools[nextTool];
  if (!tool.prompt.empty()) promptOnce(tool.prompt, tool.promptHushes ? Hush::Others : Hush::Nothing);
  TapSound();
}

void IndexedToolScene::StartTool(Vec2 point) {
  // The badges count from 1, the tools from 0.
  ShowCorHint(nextTool + 1);
  ShowHint();
  HintAnimation::StopScalingEffect(toolIcons[nextTool]);
  toolIcons[nextTool]->setVisible(tools[nextTool].iconStays);
  toolSprites[nextTool]->show();
  toolSprites[nextTool]->setPosition(point);
  HintAnimation::ToolPut(toolSprites[nextTool], tools[nextTool].inUseScale);
}

void IndexedToolScene::ShowHint() {
  hints->RoundHint(tools[nextTool].ring, 0);
}

void IndexedToolScene::EndTool() {
  toolState = ToolState::OnPanel;
  panelHand->show();
  hints->HideHint();
  HideCorHint();
  toolSprites[nextTool]->hide();
  toolIcons[nextTool]->show();
  enableTool(toolIcons[nextTool]);
}

void IndexedToolScene::CompleteTool() {
  toolState = ToolState::OnPanel;
  // Has to run before nextTool advances, because indication() itself looks one tool ahead: when
  // tool 0 is done, the hand goes to tool 1, and only then is icon 1 enabled.
  if (!panelHand->isVisible()) indication();
  hints->HideHint();
  HideCorHint();
  toolSprites[nextTool]->hide();
  toolIcons[nextTool]->show();
  dimTool(toolIcons[nextTool], kDimmed);
  enableTool(toolIcons.at(++nextTool));
}

void IndexedToolScene::indication() {
  panelHand->pointFrom(tools[nextTool + 1].handAt);
}

}  // namespace dornquill
