#pragma once

#include "config/ThemeInfo.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "ui/GameCanvas.h"

namespace Quillmoor {

class CanvasThemeContent;
class CanvasThemePreview;

/// The themes overlay: a grid to choose from, and in its place the preview of a theme that is not yet bought.
class CanvasTheme : public Component {
public:
    static inline Ref<CanvasTheme> Instance;
    static const Prefab prefab;

    std::string preThemeContentName;
    std::string preThemePreviewName;
    Ref<GameCanvas> gameCanvas;
    /// Decoded ahead of the first opening.
    std::vector<SpritePtr> artwork;

    void Show();
    void ShowComplete() { SetThemeContentMaskEnable(false); }
    void Hide();
    void HideComplete();
    void ShowContent() { MaskGrid(true); }
    void ShowContentComplete() { MaskGrid(false); }
    void HideContent() { MaskGrid(true); }
    void HideContentComplete() { MaskGrid(false); }

    /// Applies the theme without saving it.
    void ShowPreview(const ThemeInfo& themeInfo);
    /// Back to the grid, and to the theme that was in use unless the previewed one was bought.
    void HidePreview();
    void SetIsUnlockPreview(bool unlock) { isUnlockPreview = unlock; }
    void SetThemeContentMaskEnable(bool enable);

protected:
    void Awake() override { Instance = this; }
    void Start() override { PreLoad(); }

private:
    void PreLoad();
    void GenerateThemeContent();
    void GenerateThemePreview(const ThemeInfo& themeInfo);
    void MaskGrid(bool enable);
    void SetIsShowPreview(bool show);

    Prefab preThemeContent;
    Prefab preThemePreview;
    Ref<CanvasThemeContent> themeContent;
    Ref<CanvasThemePreview> themePreview;
    bool isShowPreview = false;
    bool isUnlockPreview = false;
};

}  // namespace Quillmoor
