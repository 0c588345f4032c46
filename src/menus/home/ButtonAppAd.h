#pragma once

#include "config/AppInfo.h"
#include "engine/input/Pointer.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/ui/Image.h"

namespace Quillmoor {

/// Promotes other apps, one icon at a time. It stays hidden on a young install, and when all of them are installed.
class ButtonAppAd : public Component, public PressHandler {
public:
    Ref<Image> icon;
    Ref<ParticleSystem> particle;
    std::vector<AppInfo> infos;
    /// Seconds between two icons.
    float refreshTime = 10;
    int enableDay = 3;

    /// Start and stop its sparkles.
    void Show() { particle->Play(); }
    void Hide();

    void OnPointerDown(const PointerEvent&) override { SetPressed(true); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    bool IsTappable() const override { return false; }
    void OnClick();

protected:
    void Awake() override;
    void Start() override { Run(ChangeIcon()); }
    void OnApplicationPause(bool paused) override;

private:
    void CheckEnable();
    void CheckPackages();
    Routine ChangeIcon();
    void NextApp();
    void SetPressed(bool pressed);

    /// Those of `infos` that are not installed.
    std::vector<AppInfo> packages;
    std::size_t index = 0;
    bool isMouseDown = false;
};

}  // namespace Quillmoor
