#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "engine/scene/Node.h"

namespace Quillmoor {

enum class AdvertKind { Banner, Interstitial, Rewarded, AppOpen, Native };

/// The views that the stand-in SDK has laid over the game.
struct AdvertViews {
    /// In screen pixels from the top left corner.
    struct Native {
        Rect media;
        Rect icon;
        bool isVisible = true;
    };

    bool hasBanner = false;
    bool isBannerAtTop = false;
    std::optional<AdvertKind> fullScreen;
    /// By a number of the SDK's choosing.
    std::map<int, Native> natives;
};

/// Draws the demo adverts in the engine's system layer, and keeps the game paused under a full-screen one.
/// It is no component, because those stand still while the game is paused. Main thread only.
class AdvertScreen : public Tracked {
public:
    enum class Ending { ClosedEarly, Watched };

    static int BannerPixels();

    /// Makes the screen match the views, `seconds` after the last call. Answers how the full-screen advert ended,
    /// when it just did.
    std::optional<Ending> Follow(const AdvertViews& views, double seconds);

private:
    void FollowBanner(const AdvertViews& views);
    void FollowNatives(const AdvertViews& views);
    void Open(AdvertKind kind);
    std::optional<Ending> Play(double seconds);

    Ref<Node> banner;
    std::map<int, Ref<Node>> natives;
    Ref<Node> fullScreen;
    double duration = 0;
    double played = 0;
    bool isCloseTapped = false;
};

}  // namespace Quillmoor
