#pragma once

#include <array>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/effects/GameObjectPoolManager.h"
#include "ui/effects/GoldOnTheWay.h"

namespace Quillmoor {

/// A coin that flies to the counter and lands its value there, or at once if the app pauses or quits first.
/// The value is in the saved balance before the coin sets off.
class GoldCoin : public RecycleableBase {
public:
    /// Start, control point and end, in the world.
    using Path = std::array<Vec2, 3>;

    static constexpr std::string_view recycleName = "GoldCoin";
    static const Prefab prefab;

    Ref<CanvasGroup> canvasGroup;
    Ref<Image> imageLight;
    Ref<Image> imageCoin;

    /// Sends `goldValue` coins at once.
    void Play(const Path& points, float duration, int goldValue);
    void Play(const Path& points, float duration, GoldOnTheWay goldValue);

    std::string_view RecycleName() const override { return recycleName; }
    int LimitCount() const override { return 5; }
    void InitGameObject() override;
    void RecycleGameObject() override;

protected:
    void OnApplicationPause(bool) override { owed.Land(); }
    void OnApplicationQuit() override { owed.Land(); }

private:
    Routine Move(Path points, float duration);

    GoldOnTheWay owed;
};

}  // namespace Quillmoor
