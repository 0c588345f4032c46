#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Routine.h"

namespace Quillmoor {

/// Classifies the install by where its player came from, going by the attribution service and two remote flags.
/// Main thread only, and it must outlive its routines.
class AttributionStatus {
public:
    static constexpr std::string_view organicName = "Organic";
    static constexpr std::string_view googleadsName = "Google Ads";
    static constexpr std::array<std::string_view, 5> offerwallPlatform = {"tapjoy", "mistplay", "playio", "taurusx",
                                                                          "tyrads"};

    AttributionStatus();

    Routine intitializeAsync();
    /// Waits for the attribution however long it takes. The callback runs only after a successful fetch of the flags.
    Routine UpdateAttributioDataAsync(std::function<void()> callback);

    /// Came from a campaign for in-app purchases.
    bool isIAPUser() const;
    /// Came from a campaign for in-app adverts.
    bool isIAAUser() const;
    bool isOfferWallUser() const;
    std::string getPlatform() const;
    void printStatus() const;

private:
    /// Shared with the attribution service's answer, which comes on any thread and at any time.
    struct Origin;

    Routine UpdateFromRemoteFlags();

    std::shared_ptr<Origin> origin;
    std::function<void()> updateCallback;
};

}  // namespace Quillmoor
