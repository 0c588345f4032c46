/*
 * Keeps the badge invisible and out of reach of taps on waking, fetches its picture over HTTP and
 * opens its link on a tap.
 */
#include "ads/native/AdChoices.h"

#include "device/Device.h"
#include "device/HttpClient.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "promo/DownloadedPicture.h"

namespace Quillmoor {

void AdChoices::Awake() {
    canvasGroup->alpha = 0;
    canvasGroup->interactable = false;
    canvasGroup->blocksRaycasts = false;
}

Routine AdChoices::LoadAdChoicesImage() {
    // The address is read when the routine runs, so imageUrl must be set before that.
    const auto request = Device::Current().http.Get(imageUrl, {.maxBytes = DownloadedPicture::maxBytes});
    while (!request->IsDone()) co_await NextFrame();
    image->sprite = DownloadedPicture::Decode("AdChoices", request->Body());
}

void AdChoices::AdChoicesTapped() {
    Device::Current().openUrl(linkURL);
}

}  // namespace Quillmoor
