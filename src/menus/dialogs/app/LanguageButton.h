#pragma once

#include "config/LanguageInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillmoor {

class ImageTheme;
class ScrollUIAutoActive;

/// One language in the language dialog's list.
class LanguageButton : public Component {
public:
    Ref<ScrollUIAutoActive> autoActive;
    Ref<ImageTheme> imageButton;
    Ref<Image> imageFlag;
    Ref<Text> textLanguage;
    /// For the other languages, then for the current one.
    std::array<SpritePtr, 2> sprites;

    /// `plane` is the part of the list that can be seen.
    void Init(const LanguageInfo& info, const Node& plane, SpritePtr flag);
    LanguageButton& SetCurrent(bool current);
    void OnClick();

private:
    SystemLanguage language{};
    bool isCurrent = false;
};

}  // namespace Quillmoor
