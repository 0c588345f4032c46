/*
 * Stacks dialogs in boxContents, each in a frame of its own, with the newest one that is not
 * closed on top. ShowPopBox covers the open frame, then builds and presents a new one. Hide fades
 * out the current frame, calls its Escape and presents the next open one. A frame stays in the
 * deque until its fade out completes, and is destroyed then.
 */
#include "ui/popup/CanvasPopBox.h"

#include "save/FileManager.h"
#include "shell/ControlCanvas.h"
#include "ui/GameCanvas.h"
#include "ui/popup/PopBoxContent.h"
#include "ui/widgets/GroupItem.h"

namespace Quillmoor {

Prefab CanvasPopBox::TemplateOf(PopBoxEnum kind) {
    return Prefab::Load(fmt::format("{}/Pre_PopBox{}", FileManager::Resource::PopBoxPrefabs, kind));
}

void CanvasPopBox::PreLoad() {
    for (const SpritePtr& sprite : artwork) Sprite::DecodeAhead(sprite, *this);
}

void CanvasPopBox::ShowPopBox(PopBoxEnum kind, const std::any& data) {
    // Checked first, so that a kind without a template leaves the open dialog uncovered.
    if (!TemplateOf(kind)) return;
    if (PopBoxContent* open = Current()) open->SetCovered(true);
    GeneratePopBoxContent(kind, data);
    ControlCanvas::Instance->ShowCanvas(*gameCanvas);
}

PopBoxContent* CanvasPopBox::Current() const {
    // Searched from the newest end, skipping closed frames that are still fading: with A open and
    // B closed after it, the answer is A.
    const auto open =
        std::find_if(boxContents.rbegin(), boxContents.rend(), [](const auto& frame) { return !frame->IsClosed(); });
    return open == boxContents.rend() ? nullptr : open->get();
}

void CanvasPopBox::GeneratePopBoxContent(PopBoxEnum kind, const std::any& data) {
    const auto framePrefab =
        Prefab::Load(fmt::format("{}/{}", FileManager::Resource::canvasContentPrefabs, prePopBoxContentName));
    auto& frame = framePrefab.Instantiate<PopBoxContent>(*gameCanvas->rectContent);
    frame.Init(kind, data);
    boxContents.push_back(frame);
    Present(frame);

    GroupItem& group = *frame.groupItem;
    group.Init();
    // Both handlers are in place before Show, so no completion can be missed.
    group.onShowComplete.Subscribe(frame, [&frame] { frame.ShowComplete(); });
    group.onHideComplete.Subscribe(frame, [this, &frame] { HideComplete(frame); });
    group.Show();
}

void CanvasPopBox::Present(PopBoxContent& frame) {
    frame.SetCovered(false);
    SetEnableClickBackgroundEscape(frame.Dialog().enableClickBackgrounEscape);
    SetSortingOrder(frame.Dialog().sortintOrder);
}

void CanvasPopBox::SetSortingOrder(int order) {
    canvas->sortingOrder = order;
    gameCanvas->BlackBackgroundOrder = order - 1;
}

void CanvasPopBox::SetEnableClickBackgroundEscape(bool enable) {
    gameCanvas->EnableClickBlackEscape = enable;
}

void CanvasPopBox::Hide() {
    PopBoxContent* closing = Current();
    if (!closing) return;
    closing->groupItem->Hide();
    closing->Escape();
    // Presenting also brings back this dialog's own sorting order and background setting, which
    // the closed one had replaced.
    if (PopBoxContent* next = Current()) Present(*next);
}

void CanvasPopBox::HideComplete(PopBoxContent& frame) {
    std::erase(boxContents, &frame);
    frame.DestroySelf();
}

}  // namespace Quillmoor
