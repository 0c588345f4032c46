#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "shell/PreloadData.h"

namespace Quillmoor {

class CanvasLoading;

/// Runs the start-up: prepares the saves, has the content parsed on a worker, downloads the remote configuration,
/// and lets the main scene in once all of that is done and the spinner has come round.
class ControlLoading : public Component {
public:
    /// The stopwatch that runs from the release of the main scene to its home screen's first step.
    static constexpr int handOverWatch = 100;

    Ref<CanvasLoading> canvasLoading;
    Scene::Builder buildMainScene;

    /// The one line with which the game gives up when a language's levels are not all there.
    static std::string MissingLevels(SystemLanguage language);

protected:
    void Start() override;

private:
    /// Answers whether this is the first run.
    static bool CheckInit(SystemLanguage language);
    static void GatherConsent();

    void PreloadControlMainInfo(bool isFirst);
    void LoadingInfo(SystemLanguage language);
    Routine LoadConfigOnLine();
    Routine StartSceneLoading();
    void CheckAllowSceneActivation();

    PreloadData preloadData;
    std::shared_ptr<SceneLoad> operation;
    bool isLoadInfoComplete = false;
    bool isLoadConfigComplete = false;
    bool allowSceneActivation = false;
};

}  // namespace Quillmoor
