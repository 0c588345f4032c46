#pragma once

#include <any>
#include <string>

#include "base/EnumNames.h"
#include "engine/scene/Component.h"
#include "services/look/Style.h"

namespace Quillmoor {

class ButtonNormal;
class PopBoxTextNormal;
class Prefab;

/// The dialogs. Each is the template "Prefabs/CanvasContent/PopBox/Pre_PopBox" followed by its name.
enum class PopBoxEnum {
    Settings,
    AskMean,
    ThemeUnlock,
    FreeCoins,
    Language,
    Dictionary,
    Rate,
    Checkin,
    AppUpdate,
    AskBonusReward,
    ItemVideo,
    SkipLevel
};

inline EnumNames NamesOf(PopBoxEnum) {
    static constexpr std::string_view names[] = {"Settings",  "AskMean",        "ThemeUnlock", "FreeCoins",
                                                 "Language",  "Dictionary",     "Rate",        "Checkin",
                                                 "AppUpdate", "AskBonusReward", "ItemVideo",   "SkipLevel"};
    return names;
}

/// The four steps of something that is shown and hidden.
class ITransitionHandler {
public:
    virtual void ShowHandler() {}
    virtual void ShowCompleteHandler() {}
    virtual void HideHandler() {}
    virtual void HideCompleteHandler() {}

protected:
    ~ITransitionHandler() = default;
};

/// Base of every dialog, on the root of its template. The frame around it brings the panel, the title and the
/// close button, and stretches the root over its content area.
class PopBox : public Component, public ITransitionHandler {
public:
    /// Shown as it stands when there is no `titleKey`.
    std::string title;
    std::string titleKey;
    int sortintOrder = style::order::dialog;
    /// Of the whole frame.
    float boxHeight = 750;
    bool enableClickBackgrounEscape = true;
    bool enableCloseButton = true;

    /// Runs before `ShowHandler`, with whatever the opener passed.
    virtual void Init(const std::any& /*data*/) {}

protected:
    /// Whether this is the dialog that is up.
    bool IsOpen() const;
    /// Goes back, unless this dialog has been closed already: then going back would close something else.
    void Close() const;

    /// The standard widgets, each filling a slot of the template.
    static PopBoxTextNormal& AddText(Node& slot, std::string_view key, std::vector<std::string> insert = {});
    ButtonNormal& AddButton(Node& slot, const Prefab& look, std::string_view key, std::function<void()> action) const;
};

}  // namespace Quillmoor
