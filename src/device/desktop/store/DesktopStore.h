#pragma once

#include "device/PurchaseService.h"
#include "engine/scene/Node.h"

namespace Quillmoor {

/// Stands in for the store: a confirmation sheet over the paused game, which charges nothing.
class DesktopStore final : public PurchaseService, public Tracked {
public:
    void Purchase(const std::string& productId, OnComplete onComplete) override;

    /// Between two frames: opens the sheet that was asked for, and closes it once it is answered.
    void Poll();

private:
    enum class Answer { None, Buy, Cancel };

    void Open();
    void Close();
    std::string MakeReceipt() const;

    std::string productId;
    /// Set while a purchase is under way.
    OnComplete onComplete;
    Ref<Node> sheet;
    Answer answer = Answer::None;
};

/// The sheet, with the buttons "ButtonConfirmPurchase" and "ButtonCancelPurchase".
Node& BuildStoreSheet(Node& layer, const std::string& productId);

}  // namespace Quillmoor
