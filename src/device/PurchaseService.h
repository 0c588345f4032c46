#pragma once

#include <functional>
#include <string>

namespace Quillmoor {

/// Something that the store has sold.
struct Product {
    std::string id;
    /// JSON whose "Payload" is itself JSON text, with the members "json" and "signature". Never log it.
    std::string receipt;
};

/// The device's store. Main thread only.
class PurchaseService {
public:
    using OnComplete = std::function<void(const Product&)>;

    virtual ~PurchaseService() = default;

    /// Asks the player, in a dialog that pauses the game. A purchase that is cancelled reports nothing.
    virtual void Purchase(const std::string& productId, OnComplete onComplete) = 0;
};

}  // namespace Quillmoor
