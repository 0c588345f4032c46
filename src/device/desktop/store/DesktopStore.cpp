/*
 * Carries one purchase at a time through successive polls. A request is only stored; the next poll
 * opens the sheet and pauses the engine, and a later one closes it and reports. The buttons merely
 * note the answer, so the sheet is not destroyed from inside its own click.
 */
#include "device/desktop/store/DesktopStore.h"

#include <nlohmann/json.hpp>

#include "base/Sources.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace Quillmoor {

void DesktopStore::Purchase(const std::string& id, OnComplete action) {
    if (onComplete) return;
    productId = id;
    onComplete = std::move(action);
}

void DesktopStore::Poll() {
    if (!onComplete) return;
    if (!sheet) return Open();
    if (answer != Answer::None || Input::WasPressed(Input::backKey)) Close();
}

void DesktopStore::Open() {
    answer = Answer::None;
    sheet = BuildStoreSheet(Scene::SystemLayer(), productId);
    sheet->Find("ButtonConfirmPurchase")->Get<Button>()->onClick.Subscribe(*this, [this] { answer = Answer::Buy; });
    sheet->Find("ButtonCancelPurchase")->Get<Button>()->onClick.Subscribe(*this, [this] { answer = Answer::Cancel; });
    Engine::Current().SetPaused(Engine::PauseReason::Covered, true);
}

void DesktopStore::Close() {
    sheet->SetActive(false);
    std::exchange(sheet, nullptr)->Destroy();
    Engine::Current().SetPaused(Engine::PauseReason::Covered, false);

    // Emptied before the report, so that the receiver can start another purchase at once. Only Buy
    // is reported; Cancel and the back key end the purchase without a call.
    const OnComplete report = std::exchange(onComplete, nullptr);
    if (answer == Answer::Buy) report({productId, MakeReceipt()});
}

std::string DesktopStore::MakeReceipt() const {
    using nlohmann::json;
    const std::string orderId = "demo-" + Now().ToIso();
    const json purchase{{"orderId", orderId}, {"productId", productId}, {"purchaseState", 0}};
    // The purchase goes in as text, as does the payload below, so a reader has to parse three
    // times to reach the order.
    const json payload{{"json", purchase.dump()}, {"signature", "unsigned demo purchase"}};
    return json{{"Store", "Demo"}, {"TransactionID", orderId}, {"Payload", payload.dump()}}.dump();
}

}  // namespace Quillmoor
