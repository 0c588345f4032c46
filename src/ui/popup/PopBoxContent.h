#pragma once

#include "engine/scene/Prefab.h"
#include "ui/popup/PopBox.h"

namespace Quillmoor {

class GroupItem;
class PopBoxTextNormal;

/// The frame around one dialog: panel, title and close button.
class PopBoxContent : public Component {
public:
    static constexpr float leastHeight = 550;
    /// The dialog gets the frame's width and height less these margins.
    static constexpr float width = 880;
    static constexpr Insets contentMargin{56, 120, 56, 64};

    Prefab preTextNormal;
    Ref<GroupItem> groupItem;
    Ref<Node> rectPlane;
    Ref<Node> rectTitle;
    Ref<Node> rectContent;
    Ref<Node> buttonClose;
    /// Takes up the panel's height above `leastHeight`.
    Ref<LayoutElement> imageMidElement;
    int titleSize = 0;

    void Init(PopBoxEnum kind, const std::any& popBoxData);
    PopBoxContent& SetHeight(float height);
    PopBoxContent& SetTitle(std::string_view text);
    PopBoxContent& SetTitleKey(std::string_view key);

    PopBoxEnum Kind() const { return kind; }
    PopBox& Dialog() const { return *popBox; }
    /// Closed, and only fading out.
    bool IsClosed() const { return closed; }
    /// Keeps it out of sight and touch while a newer dialog is up.
    void SetCovered(bool covered);

    void OnClickButtonClose();
    void ShowComplete() { popBox->ShowCompleteHandler(); }
    void Escape();
    void DestroySelf();

private:
    void InitTitle();
    Routine PlayAnimations();

    Ref<PopBoxTextNormal> textTitle;
    Ref<PopBox> popBox;
    PopBoxEnum kind{};
    bool closed = false;
};

}  // namespace Quillmoor
