#pragma once

#include <map>

#include "base/Event.h"
#include "config/LanguageInfo.h"
#include "content/Localization.h"
#include "engine/scene/Component.h"
#include "services/SpriteSet.h"
#include "services/WidgetRegistry.h"

namespace Quillmoor {

class ImageLocalization;
class TextLocalization;

/// Chooses and switches the language, and keeps every localized widget in step. It lives through every scene.
class ControlLocalization : public Component {
public:
    static inline Ref<ControlLocalization> Instance;

    /// Raised after the texts and the images have changed.
    Event<const LanguageInfo&> OnLanguageChange;

    /// Comes before everything else here.
    void InitLanguageInfo();
    /// Installs the language that the game starts in.
    void InitLanguage(SystemLanguage language, Localization localization);
    void LoadLocalizationSprites(SystemLanguage language);
    void ChangeLanguage(SystemLanguage language);

    /// The language itself when it is offered, else the default one.
    SystemLanguage GetCanUseLanguage(SystemLanguage language) const;
    const LanguageInfo& GetLanguageInfo(SystemLanguage language) const;
    /// In the configured order.
    std::vector<SystemLanguage> LanguageCollection() const;
    /// Null when the current language has no image of that name.
    SpritePtr GetSprite(std::string_view key) const { return localizationSprites.Find(key); }

    void RefreshLocalizations();
    void RegisterText(TextLocalization& text);
    void CancelRegisterText(TextLocalization& text);
    void RegisterImage(ImageLocalization& image);
    void CancelRegisterImage(ImageLocalization& image);

private:
    void Awake() override;

    std::map<SystemLanguage, const LanguageInfo*> languageInfos;
    WidgetRegistry<TextLocalization> texts;
    WidgetRegistry<ImageLocalization> images;
    SpriteSet localizationSprites;
    SystemLanguage currentLanguage = SystemLanguage::Unknown;
};

}  // namespace Quillmoor
