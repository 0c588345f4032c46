#include "config/ControlConfig.h"

#include <clocale>
#include <stdexcept>

#include "engine/assets/Resources.h"

namespace Quillmoor {

void ControlConfig::Awake() {
    Instance = this;
    // Saves must read the same in every country, whatever a library has made of the locale.
    std::setlocale(LC_NUMERIC, "C");
    node().SurviveSceneChange();

    auto packaged = GameConfig::FromJson(Resources::LoadBytes(GameConfig::resourcePath).value_or(""));
    if (!packaged) throw std::runtime_error("The packaged configuration is missing or damaged.");
    GameConfig::Current() = std::move(*packaged);
}

}  // namespace Quillmoor
