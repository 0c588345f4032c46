/*
 * Runs the life of an advert view: `Init` takes the Java object and subscribes to events, `Show`
 * fades it in with a turning spinner, and `Hide` fades it out and destroys it. Events of the black
 * cover and the dictionary switch the content off and on in between.
 */
#include "play/complete/NativeAdArea.h"

#include "ads/ControlAds.h"
#include "base/Unicode.h"
#include "engine/motion/Tween.h"
#include "menus/dialogs/word/PopBoxDictionary.h"

namespace Quillmoor {
namespace {

constexpr float fadeTime = 0.25f;

}  // namespace

void NativeAdArea::Init(std::shared_ptr<JavaObject> nativeAd) {
    nativeAndroidObject = std::move(nativeAd);
    group->alpha = 0;
    rectLoading->rotation = 0;
    ControlAds& ads = *ControlAds::Instance;
    ads.OnNativeAdShow.Subscribe(*this, [this] { OnNativeAdShow(); });
    ads.OnBlackCoverShow.Subscribe(*this, [this] { OnHideGraphic(); });
    ads.OnBlackCoverHide.Subscribe(*this, [this] { OnShowGraphic(); });
    PopBoxDictionary::OnShow.Subscribe(*this, [this] { OnHideGraphic(); });
    PopBoxDictionary::OnHideComplete.Subscribe(*this, [this] { OnShowGraphic(); });
}

void NativeAdArea::Show() {
    FadeTo(*group, 1, fadeTime);
    if (rectLoading) RotateBy(*rectLoading, -360, 1).SetEase(Ease::Linear).SetLoops(Tween::forever);
}

void NativeAdArea::Hide() {
    // Without an object there is nothing to reload, but the view still fades and goes.
    if (nativeAndroidObject) ControlAds::Instance->ReloadNativeAd(nativeAndroidObject);
    FadeTo(*group, 0, fadeTime).OnComplete(*this, [this] { node().Destroy(); });
}

void NativeAdArea::CheckAdNameLength() {
    constexpr std::size_t longestName = 20;
    // Counted in UTF-16 units, not in bytes: 20 Cyrillic letters take 40 bytes in UTF-8 and still
    // stay whole.
    const std::u16string name = ToUtf16(textAdName->text);
    if (name.size() > longestName) textAdName->text = ToUtf8(name.substr(0, longestName)) + "...";
}

void NativeAdArea::Update() {
    // The event only raises the flag. Taking it down here makes the swap of spinner for black
    // background happen once per event.
    if (!std::exchange(isShow, false)) return;
    imageMediaBackground->color = Color::Black();
    if (rectLoading) rectLoading->Destroy();
}

}  // namespace Quillmoor
