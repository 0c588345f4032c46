#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "ui/popup/PopBox.h"

namespace Quillmoor {

class LanguageButton;

/// The list of languages. A tap switches at once, and the dialog stays open.
class PopBoxLanguage : public PopBox {
public:
    Prefab preButtonLanguage;
    /// The part of the list that can be seen, and the list.
    Ref<Node> rectLanguagePlane;
    Ref<Node> rectLanguages;
    /// The marker of the current language, and the tick on it.
    Ref<Node> rectCurrent;
    Ref<Image> imageTick;
    std::vector<SpritePtr> LanguageFlags;

    void ShowHandler() override;

protected:
    void Start() override;

private:
    Routine ShowCurrent(int index);
    Routine MoveMarker(int index);
    void MakeCurrent(int index);

    std::vector<Ref<LanguageButton>> languageButtons;
};

}  // namespace Quillmoor
