#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/Geometry.h"
#include "base/Ref.h"
#include "device/JavaObject.h"

namespace Quillmoor {

class AdHandler;
class Camera;
class Node;
class UniNativeAdBase;

/// Whole screen pixels from the top left corner, as Android counts them.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ScreenRect&) const = default;
};

/// Where an area of a layout lies on the screen; all zero without an area.
ScreenRect GetGameObjectRect(const Node* area, const Camera& camera);

/// What the steps on the UI thread need of an advert. They share it, so they outlive the advert's reset unharmed.
struct NativeAdContainer {
    /// For the main thread only.
    Ref<UniNativeAdBase> nativeAd;
    JavaRef bridgedNativeAd;
    JavaRef context;
    /// For the UI thread only. Empty until the SDK has built it.
    JavaRef adview;
};

struct NativeAdTexts {
    std::string AdvertiserName;
    std::string Headline;
    std::string LinkDescription;
    std::string SponsoredTranslation;
    std::string AdTranslation;
    std::string PromotedTranslation;
    std::string Body;
    std::string CallToAction;
    std::string SocialContext;
    std::string AdChoicesImageURL;
    std::string AdChoicesText;
    std::string AdChoicesLinkURL;

    bool operator==(const NativeAdTexts&) const = default;
};

/// One native advert of the SDK. The game shows its texts itself, and tells the SDK where to put an Android view
/// with the pictures and the tap areas. Main thread only; a failing SDK call throws `JavaException`.
class UniNativeAdBase : public Tracked, public NativeAdTexts {
public:
    virtual ~UniNativeAdBase() { Reset(); }

    virtual std::string ToString() const;
    virtual void Dispose() { Reset(); }

    /// Must come before `LoadAd`.
    void CreateHandler(Node& gameObject);
    void RegisterGameObject(Node& gameObject) { CreateHandler(gameObject); }
    /// Dropped when there is no handler.
    void ExecuteOnMainThread(std::function<void()> action);

    /// Throws `std::logic_error` without a handler.
    virtual void LoadAd(JavaRef nativeAd);
    virtual void LoadAdFromData();

    /// Measures the areas, with the main camera unless one is given, and registers them.
    int BaseRegisterGameObjectsForInteraction(const Node* root, const Node* media, const Node* callToAction,
                                              const Node* icon, const Node* headline, const Camera* camera = nullptr);
    /// Has the SDK build its view. Answers 0, or -1 when the advert has no data.
    virtual int RegisterGameObjectsForInteraction(ScreenRect rootViewRect, ScreenRect mediaViewRect,
                                                  ScreenRect iconViewRect, ScreenRect ctaViewRect,
                                                  ScreenRect headlineViewRect);
    void SetViewVisible(bool visible);
    /// Removes the handler and the view, destroys the SDK's advert and empties the texts.
    void Reset();

    virtual bool IsValid() const { return androidNativeAd && androidNativeAd->Call("isLoaded").AsBool(); }
    bool hasIcon() const { return androidNativeAd && androidNativeAd->Call("hasIcon").AsBool(); }
    const JavaRef& GetCurrentAndroidNativeAd() const { return androidNativeAd; }

protected:
    UniNativeAdBase() = default;

private:
    bool HasData() const { return androidNativeAd && !androidNativeAd->Call("getNativeAdData").IsNull(); }

    JavaRef androidNativeAd;
    std::shared_ptr<NativeAdContainer> adContainer;
    Ref<AdHandler> handler;
};

}  // namespace Quillmoor
