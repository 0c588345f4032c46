/*
 * Fills the update dialog by what ControlMain knows: nothing but a way out without an online
 * config, a choice for an optional update, and the store button alone for a forced one. The
 * template turns the close button and the background tap off, so each case has to open the ways
 * out it wants.
 */
#include "menus/dialogs/app/PopBoxAppUpdate.h"

#include <nlohmann/json.hpp>

#include "shell/ControlInput.h"
#include "shell/ControlMain.h"
#include "ui/popup/PopBoxAnimation.h"
#include "ui/widgets/ButtonNormal.h"
#include "util/ExtensionMethods.h"
#include "util/PlatformUtility.h"

namespace Quillmoor {
namespace {

void OpenStore() {
    const auto appId = ConfigOnlineParse::GetNewAppId(ControlMain::Instance->ConfigOnline());
    ControlMain::Instance->OpenUrl(PlatformUtility::GetStoreUrl(appId.value_or("")));
}

/// Answers the slot's entrance, which turns or grows about `hinge`.
Animation::PopBoxAnimation& Place(Node& slot, float x, Alignment hinge) {
    // The position is set while the pivot is in the middle, so x places the slot's centre; the
    // hinge for the entrance comes after it.
    ExtensionMethods::SetPivotSmart(slot, Alignment::Center);
    slot.anchoredPosition.x = x;
    ExtensionMethods::SetPivotSmart(slot, hinge);
    return *slot.Get<Animation::PopBoxAnimation>();
}

}  // namespace

void PopBoxAppUpdate::Init(const std::any&) {
    // With no config there is no update to offer, so the buttons go and the close button must come
    // back, or the player would be stuck.
    if (ControlMain::Instance->ConfigOnline().is_null()) {
        enableCloseButton = true;
        for (Node* slot : {&*laterRT, &*updateRT}) slot->SetActive(false);
    } else {
        GenerateUI(ControlMain::Instance->UpdateType() == AppUpdateType::ForceUpdate);
    }
}

void PopBoxAppUpdate::GenerateUI(bool force) {
    AddText(*messageRT, "New version is available now!");
    AddButton(*laterRT, ButtonNormal::secondaryPrefab, "Later", [this] { Close(); });
    AddButton(*updateRT, ButtonNormal::prefab, "Update", OpenStore);
    if (force) {
        // "Update" lies over "Later" and takes every tap.
        for (Node* slot : {&*laterRT, &*updateRT}) Place(*slot, 0, Alignment::Bottom).SetScaleNormal().Initialize();
        // Escape would be another way past the forced update.
        ControlInput::SetEscapeEnable(false);
    } else {
        Place(*laterRT, laterX, Alignment::Left).SetRotateNormal().Initialize();
        Place(*updateRT, updateX, Alignment::Right).SetRotateNormal().Initialize();
    }
}

void PopBoxAppUpdate::HideHandler() {
    ControlMain::Instance->CheckAppUpdateQuit();
}

}  // namespace Quillmoor
