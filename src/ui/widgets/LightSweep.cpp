/*
 * Moves a stripe along a straight line and tints it from a table indexed by the current theme.
 * Awake places it and may start the motion; Start applies the tint and subscribes to theme
 * changes.
 */
#include "ui/widgets/LightSweep.h"

#include "base/Log.h"
#include "config/ControlConfig.h"
#include "engine/motion/Tween.h"
#include "services/ControlTheme.h"

namespace Quillmoor {
namespace {

constexpr std::string_view themeColors[] = {"EAFF00", "00FFFF", "FF7373", "AAFF00", "00AAFF"};

}  // namespace

void LightSweep::Awake() {
    if (playOnAwake) Play();
    node().anchoredPosition = startPosition;
}

void LightSweep::Start() {
    UpdateColor();
    ControlTheme::Instance->OnThemeChange.Subscribe(*this, [this] { UpdateColor(); });
}

void LightSweep::StartMove(Vec2 start, Vec2 end) {
    // An endless sweep from an earlier call would otherwise keep moving the node.
    KillTweens(node());
    node().anchoredPosition = start;
    MoveTo(node(), end, duration).SetEase(Ease::Linear).SetLoops(loop ? Tween::forever : 1);
}

void LightSweep::UpdateColor() {
    if (!themeColor) return;
    if (std::size(themeColors) != ControlConfig::Instance->gameConfig.theme.themeColors.size())
        Log::Warning("主题色数量不一致");
    const int index = ControlTheme::Instance->GetCurrentTheme().indexTheme;
    // A differing count is merely logged above; this check keeps the index within the table, and a
    // theme beyond it leaves the colour as it was.
    if (index >= 0 && index < std::ssize(themeColors)) image->color = SerializationColor(themeColors[index]);
}

}  // namespace Quillmoor
