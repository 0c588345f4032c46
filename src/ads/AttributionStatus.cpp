/*
 * Works out which network and campaign an install came from, by joining the attribution service's
 * answer with two remote flags. The routines run in a chain: set the flags' defaults, ask for the
 * attribution and poll until it has come, then fetch and activate the flags. The answer may come
 * on another thread, so it's written to a shared `Origin` under a mutex, and the queries read it
 * from there. The two campaign queries also consult the flags directly.
 */
#include "ads/AttributionStatus.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "base/Log.h"
#include "base/Strings.h"
#include "base/Unicode.h"
#include "device/AttributionService.h"
#include "device/Device.h"
#include "device/RemoteFlags.h"

namespace Quillmoor {
namespace {

constexpr const char* fromPurchaseCampaign = "fromIAPAD";
constexpr const char* fromAdvertCampaign = "fromIAAAD";
constexpr float attributionPollTime = 0.1f;

RemoteFlags& Flags() {
    return Device::Current().remoteFlags;
}

/// One step of the remote flags, for a routine to wait on. The service may answer after the routine is gone.
class RemoteStep {
public:
    // The handler holds its own share of `result`, so a late answer still has somewhere to write.
    RemoteFlags::Done Done() const {
        return [result = result](bool completed) { *result = completed; };
    }
    // The condition refers to this object, so the step must outlive the wait. The routines ensure
    // this by keeping it as a local variable.
    Wait End() const {
        return Until([this] { return result->has_value(); });
    }
    // False both for a step that failed and for one with no answer yet.
    bool IsCompleted() const { return *result == true; }

private:
    std::shared_ptr<std::optional<bool>> result = std::make_shared<std::optional<bool>>();
};

}  // namespace

struct AttributionStatus::Origin {
    void Take(const std::optional<AttributionService::Attribution>& attribution) {
        // No answer and an organic one both leave the initial values: platform "Organic" and an
        // empty campaign.
        if (attribution && attribution->network != organicName) {
            const std::lock_guard lock(mutex);
            platform = attribution->network;
            campaignName = attribution->campaign.value_or("");
        }
        // Set in every case, or the polling routine would never end, and set last, so that whoever
        // sees it also finds the names in place.
        attributionFlag = true;
    }

    std::string Campaign() {
        const std::lock_guard lock(mutex);
        return campaignName;
    }

    std::mutex mutex;
    std::string platform{organicName};
    std::string campaignName;
    std::atomic<bool> attributionFlag = false;
};

AttributionStatus::AttributionStatus() : origin(std::make_shared<Origin>()) {}

Routine AttributionStatus::intitializeAsync() {
    const RemoteStep defaults;
    Flags().SetDefaults({{fromPurchaseCampaign, false}, {fromAdvertCampaign, false}}, defaults.Done());
    co_await defaults.End();
    co_await UpdateAttributioDataAsync(nullptr);
}

Routine AttributionStatus::UpdateAttributioDataAsync(std::function<void()> callback) {
    updateCallback = std::move(callback);
    // Captures the shared `Origin` and not `this`, so the answer may arrive after this object is
    // gone.
    Device::Current().attribution.GetAttribution([origin = origin](const auto& answer) { origin->Take(answer); });
    while (!origin->attributionFlag) co_await Seconds(attributionPollTime);
    co_await UpdateFromRemoteFlags();
}

Routine AttributionStatus::UpdateFromRemoteFlags() {
    Log::Info("Fetching data...");
    const RemoteStep fetch;
    Flags().Fetch(0, fetch.Done());
    co_await fetch.End();
    if (!fetch.IsCompleted()) {
        Log::Error("Retrieval hasn't finished.");
        co_return;
    }
    const RemoteFlags::FetchInfo info = Flags().LastFetch();
    // A completed fetch can still have failed, so its status is checked separately.
    if (info.status != RemoteFlags::FetchStatus::Success) {
        Log::Error("FetchComplete was unsuccessful\nLastFetchStatus: {}", info.status);
        co_return;
    }

    const RemoteStep activation;
    Flags().Activate(activation.Done());
    co_await activation.End();
    if (!activation.IsCompleted()) co_return;

    // Either flag overrides the network that the attribution named: "tapjoy" becomes "Google Ads",
    // and the player no longer counts as an offerwall user. The campaign name stays as it was.
    if (Flags().GetBool(fromPurchaseCampaign) || Flags().GetBool(fromAdvertCampaign)) {
        const std::lock_guard lock(origin->mutex);
        origin->platform = googleadsName;
    }
    Log::Info("Remote data loaded and ready for use. Last fetch time {}.", info.time.ToIso());
    // Emptied before the call, so a callback runs at most once. After an early return above it
    // stays stored until the next update replaces it.
    if (const auto callback = std::exchange(updateCallback, nullptr)) callback();
}

bool AttributionStatus::isIAPUser() const {
    // The search is case-sensitive and includes the leading space: "Summer IAP" matches, "IAP
    // Summer" doesn't.
    return Flags().GetBool(fromPurchaseCampaign) || origin->Campaign().find(" IAP") != std::string::npos;
}

bool AttributionStatus::isIAAUser() const {
    // Any campaign name is enough, so a player from "Summer IAP" answers true here and to
    // `isIAPUser`.
    return Flags().GetBool(fromAdvertCampaign) || !origin->Campaign().empty();
}

bool AttributionStatus::isOfferWallUser() const {
    // The list is in lower case, so "Mistplay" has to be lowered before it can match.
    return std::ranges::count(offerwallPlatform, ToLower(getPlatform())) > 0;
}

std::string AttributionStatus::getPlatform() const {
    // The mutex isn't recursive, so this must not be called with it held.
    const std::lock_guard lock(origin->mutex);
    return origin->platform;
}

void AttributionStatus::printStatus() const {
    Log::Info("platform : {}, iaa: {}, iap: {}, offerwall: {}", getPlatform(), TrueOrFalse(isIAAUser()),
              TrueOrFalse(isIAPUser()), TrueOrFalse(isOfferWallUser()));
}

}  // namespace Quillmoor
