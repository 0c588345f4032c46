#pragma once

#include <string>
#include <vector>

#include "base/Event.h"
#include "config/GameMode.h"
#include "config/GuideType.h"
#include "config/RewardRequestSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "rules/Word.h"

namespace Quillmoor {

class BibleTextArea;
class CanvasGroup;
class DailyItem;
class GiftBox;
class ImageSelect;
class ParticleSystem;
class PictureArea;
class Text;
class WordCardArea;

/// Everything above the board: the level's title, the word panel of the mode, the selection bubble and, after a win,
/// the level-complete screen (CanvasGameTextComplete.cpp). Others reach a panel only through this class.
class CanvasGameText : public Component {
public:
    static inline Ref<CanvasGameText> Instance;
    static const Prefab prefab;

    // Set in the template: during a level
    Ref<Node> imageLevel;
    Ref<Text> textLevel;
    Ref<ImageSelect> imageSelect;
    /// Where praise is called out.
    Ref<Node> rectUnbelievable;
    Prefab preBibleText, prePictureArea;

    // Set in the template: the level-complete screen
    Ref<Node> canvasGameTextButton;
    Ref<Node> buttonNext, buttonCollect, buttonClaim, buttonReward;
    Ref<Node> textNext, textCollect, textClaim, textLevelComplete, textProgress;
    Ref<Node> imageProgress2;
    Ref<Node> gameObjectGift;
    Ref<Node> dailyChallengeReward;
    Ref<Node> wordCardParent;
    Ref<CanvasGroup> imagePictureBoard;
    Ref<ParticleSystem> particle1, particle2;
    Prefab preWordCardArea, preGiftBox, preRewardWin;

    /// The word whose meaning the player was last offered.
    std::string AskMeanWord;
    /// The label of the first word that was found on the picture has been tapped.
    Event<const std::string&> OnWordButtonClick;
    /// The won level moved the frontier on.
    bool isLevelUp = false;

    // The title and the panel
    /// `tips` names the level's picture.
    void SetText(int level, const std::string& tips);
    void SetPictureText(const std::vector<Word>& list);
    void SetBibleText(const std::string& bibleText, const std::vector<Word>& list);
    void ClearCompleteText();
    void ClearCompleteTextNow();
    void Display();
    void Disappear();
    void HideTextLevel();

    // Requests to the panel. Positions are in the world.
    /// Where each letter of the word flies to. Answers the size of a letter there.
    float GetCharPositionAndScale(int no, std::vector<Vec2>& positions) const;
    void ShowButton(int no, bool playAnim);
    /// Reveals the next letter of word `magnifiterNo`, which becomes `no` when it is -1.
    void ShowCompleteWordHint(const std::vector<Word>& list, int no, int& magnifiterNo, bool isPlay);
    void ShowCanRemove(int no);
    void HideCanRemove(int no);
    bool IsLowerLetter(int no, int l) const;
    bool IsAllButtonShowComplete() const;
    /// Null without a picture panel.
    Node* GetPictureAreaTransform() const;
    /// A point on the first word that was found; `offset` is in sizes of its label.
    Vec2 GetShowWordButtonPosition(Vec2 offset) const;

    // The selection bubble
    void SetSelectText(const std::string& s);
    /// Leaves it readable for a moment.
    void HideSelectText();
    void HideSelectTextNow();
    void PlayAnimationVibration();
    void PlayAnimationShake();
    /// Its centre, from the middle of the screen's top edge.
    Vec2 GetImageSelectPosition() const;
    float GetImageSelectHeight() const;

    // Taps on words
    void ClickWordButton(const std::string& word, bool isCompleted);
    void WordButtonClick(const std::string& word) { OnWordButtonClick.Raise(word); }
    void ShowGuide(GuideType type);

    /// Orders lists by the lengths of their entries, and then by their own.
    static int CompareList(const std::vector<std::string>& ls1, const std::vector<std::string>& ls2);

    // The level-complete screen
    void SetLevelUp(bool flag) { isLevelUp = flag; }
    void ShowNext(int level);
    bool GetButtonNextEnable() const;
    void PressButtonNext();
    void OnClickButtonReward();
    void OnClickButtonClaim();
    /// Turns the Next button's caption over to the coming level.
    void UpLevelButtonNext();
    void PlayAnimationImage();

protected:
    void Awake() override;
    void Start() override;
    /// A gift or a challenge's reward that is still on the screen is paid, since its level cannot earn it again.
    void OnApplicationQuit() override;

private:
    /// What the video button offers.
    enum class RewardMode { None, DoubleGift, NextBonus };

    static GameMode Mode();
    static bool MeanEnable();

    // CanvasGameText.cpp
    void Update() override;
    float CalculateScale(int letters) const;
    void CalculateGameTextOffset(int letters);
    void CheckGuideWordDefinition(int no);
    void OnBannerVisibility(float f);
    void OnBannerInvisibility(float f);
    void MoveGameObjects(float f);

    // CanvasGameTextComplete.cpp: the steps, in their order
    void Schedule(std::string_view name, float delay, void (CanvasGameText::*step)());
    void CreateGiftBox();
    void ShowTextLevelComplete();
    void ShowPictureBoard();
    void ShowProgress();
    void Progress();
    void PlayGiftAnimation();
    void PlayGiftAnimationNow() { PlayGiftBoxAnimation(); }
    void PlayGiftBoxAnimation();
    void PlayParticleGiftBox();
    void ShowButtonNext();
    void ShowButtonCollect();
    void PlaceBesideVideo(Node& button, RewardMode offer);
    void SetRewardMode(RewardMode mode);
    void OnRewardComplete(RewardRequestSource source, bool isFinished);
    void OnRewardComplete();
    void CollectGift(int times);
    void PlayAnimationBonusWords();
    void PressButtonCollect();
    bool IsCurrentDay() const;
    void PlayAnimationStarCollect();
    Routine FlyStarToCalendar(Ref<DailyItem> day);
    void LeaveChallenge();
    void HideButtons();
    void HideNext();
    void DestroyGiftBox();
    void EnterNext();

    Ref<BibleTextArea> bibleTextArea;
    Ref<PictureArea> pictureArea;
    std::vector<Word> levelWords;
    std::string textClue;
    /// The size of a letter for which the bubble is drawn.
    Vec2 completeSize{90, 90};
    bool isShowBanner = false;

    Ref<GiftBox> giftBox;
    Ref<WordCardArea> wordCardArea;
    float wordCardAreaHeight = 200;
    int levelNow = 0;
    /// The won level was the mode's last.
    bool isReturn = false;
    /// From `ShowNext` until the player has chosen a way out.
    bool awaitsChoice = false;
    /// That way out is Collect or Claim.
    bool holdsPrize = false;
    RewardMode rewardMode = RewardMode::None;
    bool isFinishReward = false;
    int collectGold = 0;
};

}  // namespace Quillmoor
