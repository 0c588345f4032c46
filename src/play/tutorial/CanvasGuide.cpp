#include "play/tutorial/CanvasGuide.h"

#include "play/ControlGame.h"
#include "play/board/ImageQuad.h"
#include "play/tutorial/CanvasGuideContent.h"
#include "save/FileManager.h"
#include "shell/ControlCanvas.h"
#include "shell/ControlInput.h"
#include "shell/ControlMain.h"
#include "strategy/GuideStrategy.h"
#include "ui/GameCanvas.h"

namespace Quillmoor {
namespace {

/// The second swipe is requested along with the first, whose tiles are in the air by the time it shows.
bool HasLeftTheBoard(const Node& object) {
    const auto* tile = object.Get<ImageQuad>();
    return tile && !tile->IsCanOperate();
}

/// The others lift the picture, whose preview and dialogs would open underneath the guide.
bool AsksForTap(GuideType type) {
    return !IsSwipeGuide(type) && type != GuideType::LevelClues;
}

}  // namespace

void CanvasGuide::AddGuide(GuideType type, std::vector<Ref<Node>> transGames, std::optional<int> sortingOrder,
                           bool canPlay) {
    guideQueue.push_back({type, std::move(transGames), sortingOrder, canPlay});
    if (!HasOtherGuide()) EnterGuide(guideQueue.front(), 0);
}

void CanvasGuide::EnterGuide(const GuideParam& param, float delay) {
    isGuiding = true;
    ControlInput::SetEscapeEnable(false);
    guideModeType = param.guideType;
    for (const auto& object : param.transGames) {
        if (object && !HasLeftTheBoard(*object)) Lift(*object);
    }
    rectGame->Get<CanvasGroup>()->blocksRaycasts = AsksForTap(guideModeType);

    ControlGame& level = *ControlGame::Instance;
    level.EnablePlayInControlCanvas = level.CanPlay = param.canPlay;
    if (param.sortingOrder) {
        canvas->sortingOrder = *param.sortingOrder;
        gameCanvas->BlackBackgroundOrder = *param.sortingOrder - 1;
    }
    Run(ShowAfter(delay));
}

Routine CanvasGuide::ShowAfter(float delay) {
    if (delay != 0) {
        ControlInput::DisableInput(delay);
        co_await Seconds(delay);
    }
    // Only now has the board settled. With the back key off, a guide that cannot be followed would never end.
    if (CanvasGuideContent::CanBeFollowed(guideModeType, guideQueue.front().transGames)) {
        ControlCanvas::Instance->ShowCanvas(*gameCanvas);
    } else {
        SkipGuide();
    }
}

void CanvasGuide::Show() {
    if (guideContent) return;
    const Prefab content =
        FileManager::LoadResource<Prefab>(FileManager::Resource::canvasContentPrefabs, preGuideContentName);
    guideContent = content.Instantiate<CanvasGuideContent>(*gameCanvas->rectContent);
    guideContent->Init(guideModeType, guideQueue.front().transGames);
}

void CanvasGuide::QuitGuide() {
    // Going back would otherwise close something else, or leave the level.
    if (ControlCanvas::Instance->PeekCanvas() != gameCanvas) return;
    LeaveGuide();
    ControlMain::Instance->CanvasBack();
    OnQuitGuide.Raise(guideModeType);
}

void CanvasGuide::LeaveGuide() {
    ControlGame::Instance->EnablePlayInControlCanvas = false;
    isGuiding = false;
    if (!HasOtherGuide()) GuideStrategy::GuideComplete(ControlMain::Instance->GameModeInfo());
}

void CanvasGuide::SkipGuide() {
    if (IsSwipeGuide(guideModeType)) {
        ControlGame::Instance->isGuideMode = false;
        LeaveGuide();
    } else {
        // Its button went with the item bar. The guide stays pending, for when the bar is back.
        isGuiding = false;
    }
    HideComplete();
}

void CanvasGuide::HideComplete() {
    RestoreLifted();
    if (const auto content = std::exchange(guideContent, {})) content->DestroySelfImmediate();
    guideQueue.pop_front();
    if (!guideQueue.empty()) return EnterGuide(guideQueue.front(), intervalTime);
    ControlGame::Instance->CanPlay = true;
    ControlInput::SetEscapeEnable(true);
}

void CanvasGuide::Lift(Node& object) {
    Node& parent = *object.Parent();
    Lifted& entry = lifted.emplace_back(Lifted{object, parent, {}});
    if (parent.roles().layoutGroup) {
        entry.gap = parent.AddChild("Gap");
        entry.gap->SetSize(object.Size());
        entry.gap->SetSiblingIndex(object.SiblingIndex());
    }
    object.SetParent(*rectGame);
}

void CanvasGuide::RestoreLifted() {
    for (const auto& [object, formerParent, gap] : std::exchange(lifted, {})) {
        if (gap) {
            gap->SetActive(false);
            gap->Destroy();
        }
        // A swiped tile has moved on to the effect layer.
        if (!object || object->Parent() != rectGame) continue;
        formerParent ? object->SetParent(*formerParent) : object->Destroy();
    }
}

}  // namespace Quillmoor
