#pragma once

#include <deque>

#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "ui/popup/PopBox.h"

namespace Quillmoor {

class GameCanvas;
class PopBoxContent;

/// The overlay that every dialog opens on. Going back closes the dialog.
class CanvasPopBox : public Component {
public:
    static inline Ref<CanvasPopBox> Instance;
    static const Prefab prefab;

    /// The frame's template, in "Prefabs/CanvasContent".
    std::string prePopBoxContentName;
    Ref<GameCanvas> gameCanvas;
    Ref<Canvas> canvas;
    /// What the frame and the settings dialog draw.
    std::vector<SpritePtr> artwork;

    static Prefab TemplateOf(PopBoxEnum kind);

    /// A dialog that is still open is put aside until this one closes.
    void ShowPopBox(PopBoxEnum kind, const std::any& data = {});
    /// The frame of the dialog that is up, if any.
    PopBoxContent* Current() const;

    void SetSortingOrder(int order);
    void SetEnableClickBackgroundEscape(bool enable);

    /// Answers the overlay's `OnHide`.
    void Hide();

protected:
    void Awake() override { Instance = this; }
    void Start() override { PreLoad(); }

private:
    /// Templates are code, so the pictures are all that the first dialog would have to wait for.
    void PreLoad();
    void GeneratePopBoxContent(PopBoxEnum kind, const std::any& data);
    void Present(PopBoxContent& frame);
    void HideComplete(PopBoxContent& frame);

    /// Oldest first, with those that are still fading out.
    std::deque<Ref<PopBoxContent>> boxContents;
};

}  // namespace Quillmoor
