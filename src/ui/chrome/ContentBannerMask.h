#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Quillmoor {

/// On the list area of an overlay, which fills the screen: keeps the list clear of the title row and of the banner.
/// While the overlay fades, a mask cuts the list off. While it stands, the list slides under a strip of landscape.
class ContentBannerMask : public Component {
public:
    static constexpr float topMargin = 150;

    /// The list goes in here.
    Ref<Mask> scrollMask;
    /// A child of `scrollMask` that is to end above the banner, if any.
    Ref<Node> viewport;
    Ref<Node> maskTop;
    /// The landscape inside `maskTop`.
    Ref<Image> imageBackground;

    /// Takes the size of the screen's landscape, to line the strip up with it.
    void Init(float width, float height);
    ContentBannerMask& SetMaskEnable(bool enable);
    /// The banner's height, or 0.
    ContentBannerMask& SetBottomOffset(float offset);
};

/// Adds a list area to an overlay's content; add the title after it. For templates.
ContentBannerMask& AddContentBannerMask(Node& parent);

}  // namespace Quillmoor
