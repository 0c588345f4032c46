#pragma once

#include <array>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/effects/GameObjectPoolManager.h"

namespace Quillmoor {

/// A coin that flies to the counter and credits its value as it lands, or at once if the app pauses or quits first.
class GoldCoin : public RecycleableBase {
public:
    /// Start, control point and end, in the world.
    using Path = std::array<Vec2, 3>;

    static constexpr std::string_view recycleName = "GoldCoin";
    static const Prefab prefab;

    Ref<CanvasGroup> canvasGroup;
    Ref<Image> imageLight;
    Ref<Image> imageCoin;

    void Play(const Path& points, float duration, int goldValue);

    std::string_view RecycleName() const override { return recycleName; }
    int LimitCount() const override { return 5; }
    void InitGameObject() override;
    void RecycleGameObject() override;

protected:
    void OnApplicationPause(bool) override { Credit(); }
    void OnApplicationQuit() override { Credit(); }

private:
    Routine Move(Path points, float duration);
    void Credit();

    int owed = 0;
};

}  // namespace Quillmoor
