#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "base/Event.h"
#include "config/GuideType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Quillmoor {

class Canvas;
class CanvasGuideContent;
class GameCanvas;

constexpr bool IsSwipeGuide(GuideType type) {
    return type == GuideType::RemoveWord || type == GuideType::RemoveWordReverse;
}

/// The tutorial overlay. It shows the requested guides one after another: each dims the screen, lifts what it is about
/// above the dark, and stays until the player has done what it asks.
class CanvasGuide : public Component {
public:
    struct GuideParam {
        GuideType guideType;
        /// What to lift. The content places itself by the first.
        std::vector<Ref<Node>> transGames;
        /// Without one, the overlay keeps the order that it has.
        std::optional<int> sortingOrder = {};
        bool canPlay = false;
    };

    /// From the end of one guide to the next.
    static constexpr float intervalTime = 0.5f;
    static constexpr std::string_view preGuideContentName = "Pre_GuideContent";
    static inline Ref<CanvasGuide> Instance;
    static const Prefab prefab;

    Ref<Canvas> canvas;
    Ref<GameCanvas> gameCanvas;
    /// Holds the lifted objects. It does not fade with the overlay.
    Ref<Node> rectGame;

    Event<GuideType> OnQuitGuide;

    void AddGuide(GuideType type, std::vector<Ref<Node>> transGames, std::optional<int> sortingOrder = {},
                  bool canPlay = false);
    /// Ends the guide on the screen, if there is one.
    void QuitGuide();
    bool IsGuiding() const { return isGuiding; }
    bool HasOtherGuide() const { return guideQueue.size() > 1; }
    GuideType PeekCurrentGuide() const { return guideQueue.empty() ? GuideType::None : guideQueue.front().guideType; }

    void Show();
    void HideComplete();

protected:
    void Awake() override { Instance = this; }

private:
    struct Lifted {
        Ref<Node> object;
        Ref<Node> formerParent;
        /// Keeps its place in a layout.
        Ref<Node> gap;
    };

    void EnterGuide(const GuideParam& param, float delay);
    Routine ShowAfter(float delay);
    void LeaveGuide();
    void SkipGuide();
    void Lift(Node& object);
    void RestoreLifted();

    bool isGuiding = false;
    GuideType guideModeType = GuideType::None;
    Ref<CanvasGuideContent> guideContent;
    std::vector<Lifted> lifted;
    /// The head is the guide on the screen.
    std::deque<GuideParam> guideQueue;
};

}  // namespace Quillmoor
