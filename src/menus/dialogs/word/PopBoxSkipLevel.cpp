/*
 * Asks with two buttons: Cancel only closes the dialog, while Skip closes it, skips the level and
 * then logs the tap with the type of the skip offer.
 */
#include "menus/dialogs/word/PopBoxSkipLevel.h"

#include "analytics/FlurryAnalyticsManager.h"
#include "play/ControlGame.h"
#include "play/items/CanvasGameButton.h"
#include "ui/widgets/ButtonNormal.h"

namespace Quillmoor {

void PopBoxSkipLevel::Init(const std::any&) {
    AddText(*message, "use SKIP to the next level.");
    AddButton(*no, ButtonNormal::secondaryPrefab, "Cancel", [this] { Close(); });
    AddButton(*yes, ButtonNormal::prefab, "Skip", [this] { Skip(); });
}

void PopBoxSkipLevel::Skip() {
    Close();
    ControlGame::Instance->SkipLevel();
    FlurryAnalyticsManager::LogSkipDialogTapSkip(CanvasGameButton::LoadSkipLevelOffer().type);
}

}  // namespace Quillmoor
