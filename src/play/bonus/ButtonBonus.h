#pragma once

#include "config/RewardRequestSource.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/effects/GoldOnTheWay.h"

namespace Quillmoor {

class LightSweep;

/// The bonus meter in the item bar. It bursts into coins when it is full, and a tap lists the level's bonus words.
/// A burst empties the meter and saves its coins at once; they fly a second later, or land on the spot if it is cut
/// short.
class ButtonBonus : public Component {
public:
    enum class AnimationStyle { None, BonusExist, BonustBurst, BonusFull };
    static const Prefab prefab;

    /// The bonus words found in this level.
    Ref<Text> count;
    Ref<Image> progress;
    Ref<Image> imageLight;
    Ref<Image> imageBonus;
    Ref<CanvasGroup> group;
    Ref<ParticleSystem> particle;
    Ref<Button> button;
    Ref<LightSweep> lightSweep;

    void OnClick();
    void SetBonusWords(int countCurrent, int countTotal, bool isPlay);
    bool CheckBonusFull() const { return totalCount >= Limit(); }
    void Show();
    void Hide();

    /// The first two are also reached by a message of their name. A meter that is not full does not burst.
    void PlayAnimationBonusBurst();
    void PlayAnimationBonusExist();
    void PlayAnimationBonusFull();
    void PlayAnimationNone();

protected:
    void Start() override;
    void OnMessage(std::string_view name) override;
    void OnDisable() override { PayOwed(); }
    void OnApplicationPause(bool) override { PayOwed(); }
    void OnApplicationQuit() override { PayOwed(); }

private:
    static int Limit();
    void Update() override;
    void InitBonusCount();
    void BonusFoundHandler() { CheckBonusGuide(true); }
    void BonusCountChangeHandler(int countCurrent, int countTotal);
    void RewardVideoCompleteHandler(RewardRequestSource source, bool finished);
    void CheckShowEnable();
    void CheckBonusGuide(bool isFoundHandler);

    void Begin(AnimationStyle style, Routine animation);
    Routine Burst();
    Routine PulseTwice(AnimationStyle style);
    void OnAnimationComplete();
    void SpawnerGold();
    void PayOwed();

    /// The meter's count as last shown.
    int totalCount = 0;
    /// The coins of the running burst, until they fly.
    GoldOnTheWay goldCount;
    /// A video has tripled the next burst.
    bool isTriple = false;
    AnimationStyle animationCurrent = AnimationStyle::None;
    RunningRoutine sequence;
};

}  // namespace Quillmoor
