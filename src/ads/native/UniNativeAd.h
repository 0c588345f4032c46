/*
 * Adds an overload that takes layout nodes instead of screen rectangles and leaves measuring and
 * registering to the base class.
 */
#pragma once

#include "ads/native/UniNativeAdBase.h"

namespace Quillmoor {

/// The native advert that layouts show.
class UniNativeAd final : public UniNativeAdBase {
public:
    using UniNativeAdBase::RegisterGameObjectsForInteraction;

    // Would hide the rectangle version without the using declaration above. The call to action
    // comes before the icon here, the other way round from that version.
    int RegisterGameObjectsForInteraction(const Node* rootTransform, const Node* mediaViewRectTransform,
                                          const Node* ctaRectTransform, const Node* iconViewRectTransform,
                                          const Node* headlineViewRectTransform, const Camera* camera = nullptr) {
        return BaseRegisterGameObjectsForInteraction(rootTransform, mediaViewRectTransform, ctaRectTransform,
                                                     iconViewRectTransform, headlineViewRectTransform, camera);
    }
};

}  // namespace Quillmoor
