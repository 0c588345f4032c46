#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quillmoor {

class Image;

/// Makes its node's image show the current language's sprite of a name.
class ImageLocalization : public Component {
public:
    std::string spriteName;

    void SetSpriteName(std::string_view sName);
    void RefreshImage();
    Image& GameImage();

private:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Quillmoor
