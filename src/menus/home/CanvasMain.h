#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"

namespace Quillmoor {

class ButtonAppAd;
class ButtonBible;
class LogoAnimation;
class StartAndDaily;

/// The home screen. It decides nothing: `ControlMain` tells it what to offer, and its buttons hand every action back.
/// It also takes the last step of start-up, from the loading screen to its own first display.
class CanvasMain : public Component {
public:
    static inline Ref<CanvasMain> Instance;
    static const Prefab prefab;

    Ref<Node> rectLogo;
    Ref<ButtonBible> imagePictureBoard;
    Ref<Image> imagePicture;
    Ref<StartAndDaily> startAndDaily;
    Ref<ButtonBible> buttonBible;
    Ref<ButtonAppAd> buttonAppAd;
    Ref<Node> rectSettings;
    Ref<Node> rectLevels;
    Ref<Node> rectTheme;
    /// Moves up while a banner is shown.
    Ref<Node> bottom;

    /// Takes the logo over from the loading screen, and slides the side buttons in.
    void Init();
    void Display();
    void DisplayWithoutAnimation();
    void Disappear();
    void HideCanvasImmediate();

    /// The level that Play starts, and its picture.
    void SetLevel(int level, const std::string& picName);
    void RefreshLocalizations();
    void SetButtonDailyEnable(bool flag);
    void SetButtonBibleEnable(bool flag);

    void OnClickButtonStart();
    void OnClickButtonBible();
    void OnClickButtonDaily();
    void OnClickButtonSetting();
    void OnClickButtonLevel();
    void OnClickButtonTheme();

protected:
    void Awake() override;
    void Start() override;

private:
    Routine LoadingAnimation();
    void InitLogo();
    void PlayButtonShowAnimation();
    Routine DisplayButton();
    void StartNormal();

    void OnBannerVisibility(float height) { bottom->anchoredPosition.y += height; }
    void OnBannerInvisibility(float height) { bottom->anchoredPosition.y -= height; }

    int levelUnlock = 0;
    RunningRoutine popping;
    /// Where the daily button stands while it has the Bible button beside it.
    float dailyX = 0;
};

}  // namespace Quillmoor
