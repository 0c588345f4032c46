#pragma once

#include "engine/ui/Image.h"

namespace Quillmoor {

/// The bar that shows how far the chapter has come.
class ImageProgress : public Component {
public:
    Ref<Image> imageProgress;
    float targetAmount = 0;

    /// At once, for so many levels won in all. A finished chapter counts as the next one, empty.
    void SetAmount(int i);
    /// Smoothly. A finished chapter counts as a full bar.
    void SetTarget(int i);

private:
    void Update() override;

    float velocity = 0;
};

}  // namespace Quillmoor
