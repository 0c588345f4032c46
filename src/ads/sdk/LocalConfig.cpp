/*
 * Builds one JSON object whose "ad" entry maps each placement to a list of units. Small helpers
 * add the fields layer by layer: type and id first, then validity and bid for banners, then the
 * list around them.
 */
#include "ads/sdk/LocalConfig.h"

#include "base/BuildSettings.h"
#include "util/Json.h"

namespace Quillmoor {
namespace {

constexpr int bannerValidity = 30;
constexpr double highBid = 0.6;
constexpr double lowBid = 0.3;

Json Unit(std::string_view type, std::string_view id) {
    return {{"type", type}, {"id", id}};
}

Json NetworkUnit(std::string_view unit) {
    return Unit("google", fmt::format("{}{}", BuildSettings::adPublisherPrefix, unit));
}

// Works on its own copy of the unit. Without a bid the key is left out entirely, not written as
// zero.
Json Banner(Json unit, std::optional<double> bid = {}) {
    unit["valid"] = bannerValidity;
    if (bid) unit["bid"] = *bid;
    return unit;
}

Json ByPriority(const std::vector<Json>& units) {
    // The list order is the priority, so reordering the units changes which comes first.
    return {{"type", "priority"}, {"ad", units}};
}

}  // namespace

std::string getLocalConfig() {
    using namespace BuildSettings;
    Json placements;
    placements["banner"] =
        ByPriority({Banner(Unit("maxwrap", adMediationBanner)), Banner(NetworkUnit(adNetworkBannerHigh), highBid),
                    Banner(NetworkUnit(adNetworkBannerLow), lowBid)});
    placements["inter"] = ByPriority({Unit("max", adMediationInterstitial)});
    placements["_rewarded"] = ByPriority({Unit("max", adMediationRewarded), NetworkUnit(adNetworkRewarded)});
    return DumpJson({{"ad", placements}});
}

}  // namespace Quillmoor
