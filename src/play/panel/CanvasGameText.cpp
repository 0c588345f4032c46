/*
 * Passes the game's requests on to the word panel of the current mode and runs the title, the
 * selection bubble and the banner layout. SetText comes first and stores the clue; SetPictureText
 * or SetBibleText then builds the panel and places the bubble under it. Found words arrive through
 * OnRemoveWord, may start a guide and end in ShowButton. Bible mode uses the verse panel and other
 * modes the picture panel, so requests by word index need that panel to exist.
 */
#include "play/panel/CanvasGameText.h"

#include "ads/ControlAds.h"
#include "base/Unicode.h"
#include "content/ControlPicture.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "play/ControlGame.h"
#include "play/complete/WordCardArea.h"
#include "play/panel/BibleTextArea.h"
#include "play/panel/ImageSelect.h"
#include "play/panel/PictureArea.h"
#include "play/panel/Script.h"
#include "play/tutorial/CanvasGuide.h"
#include "shell/ControlMain.h"
#include "strategy/GuideStrategy.h"
#include "ui/follow/FollowAlpha.h"
#include "ui/popup/CanvasPopBox.h"
#include "ui/widgets/Caption.h"

namespace Quillmoor {
namespace {

constexpr std::string_view hideSelectStep = "HideSelectTextNow";
constexpr float bubbleLingerTime = 0.5f;
constexpr float panelLingerTime = 0.2f;

void MoveUp(Node& node, float distance) {
    node.SetWorldPosition(node.WorldPosition() + Vec2{0, distance});
}

}  // namespace

GameMode CanvasGameText::Mode() {
    return ControlMain::Instance->GameModeInfo();
}

bool CanvasGameText::MeanEnable() {
    return LocalizationManager::Instance().LanguageInfo().meanEnable;
}

void CanvasGameText::Awake() {
    Instance = this;
    buttonNext->Get<Button>()->onClick.Subscribe(*this, [this] {
        PressButtonNext();
        ControlMain::Instance->PlaySoundClick();
    });
    buttonCollect->Get<Button>()->onClick.Subscribe(*this, [this] { CollectGift(1); });
}

void CanvasGameText::Start() {
    HideNext();
    ControlAds& ads = *ControlAds::Instance;
    ads.OnBannerVisibility.Subscribe(*this, [this](float f) { OnBannerVisibility(f); });
    ads.OnBannerInvisibility.Subscribe(*this, [this](float f) { OnBannerInvisibility(f); });
    ads.OnRewardComplete.Subscribe(*this, [this](auto source, bool finished) { OnRewardComplete(source, finished); });
    ControlGame::Instance->OnRemoveWord.Subscribe(*this, [this](int no) { CheckGuideWordDefinition(no); });
}

void CanvasGameText::Update() {
    // The flag is cleared before the call, so setting it once leads to one OnRewardComplete, run
    // from Update instead of from the code that set it.
    if (std::exchange(isFinishReward, false)) OnRewardComplete();
}

void CanvasGameText::SetText(int level, const std::string& tips) {
    if (Mode() == GameMode::DailyChallenge) {
        ShowKey(*textLevel, "Daily Challenge");
    } else {
        // Levels count from zero inside the game and from one on the screen: level 0 reads as 1.
        ShowKey(*textLevel, "Level", {std::to_string(level + 1)});
    }
    textLevel->node().anchoredPosition = {0, IsThai() ? 0 : 8.5f};
    textLevel->format.alignByGeometry = !IsThai();
    textClue = tips;
}

void CanvasGameText::SetPictureText(const std::vector<Word>& list) {
    levelWords = list;
    // Looks up the picture by the clue that SetText stored, so SetText must already have run for
    // this level.
    const auto& data = ControlPicture::Instance->GetPictureData(LocalizationManager::Instance().Language(), textClue);
    pictureArea = prePictureArea.Instantiate<PictureArea>(node());
    pictureArea->Init(textClue, data, list, MeanEnable());
    rectUnbelievable->anchoredPosition =
        pictureArea->CalculateImagesPosition(*imageSelect, CalculateScale(pictureArea->GetLettersCount()));
}

void CanvasGameText::SetBibleText(const std::string& bibleText, const std::vector<Word>& list) {
    levelWords = list;
    bibleTextArea = preBibleText.Instantiate<BibleTextArea>(node());
    bibleTextArea->Init(bibleText, list, MeanEnable());
    const int letters = bibleTextArea->GetLettersCount();
    rectUnbelievable->anchoredPosition = bibleTextArea->CalculateImagesPosition(*imageSelect, CalculateScale(letters));
    // Comes after the bubble has been placed, since it shifts the panel and the bubble by the same
    // amount and so keeps the gap between them.
    CalculateGameTextOffset(letters);
}

/// The more letters a level has, the smaller its tiles are, and the bubble with them.
float CanvasGameText::CalculateScale(int letters) const {
    const bool isSmall = ControlMain::Instance->GetLevel(Mode()) < 20 && letters < 50;
    // Integer division makes the size fall in steps of five letters. At level 5 with 30 letters it
    // is 900 / (5 + 8) = 69, a scale of about 0.77, or 0.61 with a banner. With 60 letters it is
    // 1350 / (11 + 13) = 56, about 0.62.
    const int letterSize = (isSmall ? 900 : 1350) / ((letters - 1) / 5 + (isSmall ? 8 : 13));
    return static_cast<float>(letterSize) / completeSize.x * (isShowBanner ? 0.8f : 1);
}

/// Makes room for a large board.
void CanvasGameText::CalculateGameTextOffset(int letters) {
    constexpr int manyLetters = 50;
    constexpr float lift = 50;
    // Exactly 50 letters still leave everything in place; the lift begins at 51.
    if (letters <= manyLetters) return;
    imageSelect->node().anchoredPosition.y += lift;
    bibleTextArea->node().anchoredPosition.y += lift;
}

void CanvasGameText::ClearCompleteText() {
    Schedule("ClearCompleteTextNow", panelLingerTime, &CanvasGameText::ClearCompleteTextNow);
    // The lambda keeps its own reference to the area, so the one that was hidden is destroyed even
    // if the member has changed by then.
    if (wordCardArea) wordCardArea->Hide([area = wordCardArea] { area->DestroySelf(); });
}

void CanvasGameText::ClearCompleteTextNow() {
    if (bibleTextArea) bibleTextArea->DestroySelf();
    if (pictureArea) pictureArea->DestroySelf();
    // A level that was left in the middle of a swipe would hand its letters on to the next.
    HideSelectTextNow();
}

void CanvasGameText::Display() {
    node().Get<CanvasAlpha>()->Display();
    imageLevel->Get<UIAlphaNew>()->SetTargetAlpha(1, false, false);
}

void CanvasGameText::Disappear() {
    node().Get<CanvasAlpha>()->Disappear();
    canvasGameTextButton->Get<CanvasAlpha>()->Disappear();
}

void CanvasGameText::HideTextLevel() {
    imageLevel->Get<UIAlphaNew>()->Hide();
}

float CanvasGameText::GetCharPositionAndScale(int no, std::vector<Vec2>& positions) const {
    return Mode() == GameMode::Bible ? bibleTextArea->GetCharPositionAndScale(no, positions)
                                     : pictureArea->GetCharPositionAndScale(no, positions);
}

void CanvasGameText::ShowButton(int no, bool playAnim) {
    // Also in a resumed level, where a guide that was cut short needs a word to point at.
    if (pictureArea) pictureArea->SetFirstShowButton(no);
    Mode() == GameMode::Bible ? bibleTextArea->ShowWord(no) : pictureArea->ShowWord(no, playAnim);
}

void CanvasGameText::ShowCompleteWordHint(const std::vector<Word>&, int no, int& magnifiterNo, bool isPlay) {
    // The caller keeps this number between hints: -1 means no word has been chosen, and afterwards
    // further hints stay with the same word whatever `no` is.
    if (magnifiterNo == -1) magnifiterNo = no;
    const HintLetter letter = Mode() == GameMode::Bible ? bibleTextArea->ShowHintLetter(magnifiterNo)
                                                        : pictureArea->ShowHintLetter(magnifiterNo, isPlay);
    if (isPlay) ControlGame::Instance->PlayItemAnimation(letter.position, letter.size);
    // Once its last letter is hinted, the word counts as solved, and the game is told to remove
    // it.
    if (letter.isLast) ControlGame::Instance->HintRemove();
}

void CanvasGameText::ShowCanRemove(int no) {
    // Only the verse panel marks words that can be swiped, so this does nothing in other modes.
    if (Mode() == GameMode::Bible) bibleTextArea->SetCanRemove(no, true);
}

void CanvasGameText::HideCanRemove(int no) {
    if (Mode() == GameMode::Bible) bibleTextArea->SetCanRemove(no, false);
}

bool CanvasGameText::IsLowerLetter(int no, int l) const {
    // Without a verse panel the answer is false, which makes this callable in picture modes too.
    return bibleTextArea && bibleTextArea->IsLower(no, l);
}

bool CanvasGameText::IsAllButtonShowComplete() const {
    // A missing panel counts as not complete, so a level cannot look finished before its panel is
    // built.
    return Mode() == GameMode::Bible ? bibleTextArea && bibleTextArea->IsAllComplete()
                                     : pictureArea && pictureArea->IsAllComplete();
}

Node* CanvasGameText::GetPictureAreaTransform() const {
    return pictureArea ? &pictureArea->node() : nullptr;
}

Vec2 CanvasGameText::GetShowWordButtonPosition(Vec2 offset) const {
    return pictureArea->GetShowWordButtonPosition(offset);
}

void CanvasGameText::SetSelectText(const std::string& s) {
    if (s.empty()) return HideSelectTextNow();
    imageSelect->SetText(s).Show();
    // HideSelectText may have left a delayed hide pending under this name; it would take away the
    // new selection half a second after the old one ended.
    CancelInvoke(hideSelectStep);
}

void CanvasGameText::HideSelectText() {
    Schedule(hideSelectStep, bubbleLingerTime, &CanvasGameText::HideSelectTextNow);
}

void CanvasGameText::HideSelectTextNow() {
    imageSelect->Hide();
}

void CanvasGameText::PlayAnimationVibration() {
    imageSelect->PlayAnimationVibration();
}

void CanvasGameText::PlayAnimationShake() {
    imageSelect->PlayAnimationShake();
}

Vec2 CanvasGameText::GetImageSelectPosition() const {
    return imageSelect->node().anchoredPosition;
}

float CanvasGameText::GetImageSelectHeight() const {
    return imageSelect->node().Size().y;
}

void CanvasGameText::ClickWordButton(const std::string& word, bool isCompleted) {
    if (isCompleted || ControlGame::Instance->IsBoughtWordMean(word)) {
        return CanvasPopBox::Instance->ShowPopBox(PopBoxEnum::Dictionary, word);
    }
    // The AskMean box is opened without a word, so the word is stored beforehand for whoever
    // handles the answer.
    AskMeanWord = word;
    CanvasPopBox::Instance->ShowPopBox(PopBoxEnum::AskMean);
}

void CanvasGameText::CheckGuideWordDefinition(int no) {
    // Has to come before the guide check, because ShowGuide asks the picture panel for the label
    // of the first found word.
    if (pictureArea) pictureArea->SetFirstShowButton(no);
    const bool guideStarts = GuideStrategy::CheckGuideShowWordDefinition(
        Mode(), ControlMain::Instance->GetLevel(Mode()), [this](GuideType type) { ShowGuide(type); });
    // The guide points at the label, which therefore has to be there at once.
    ShowButton(no, !guideStarts);
}

void CanvasGameText::ShowGuide(GuideType type) {
    // The guide needs a running level and a picture panel with a label to point at; if one of
    // these is lacking, it is dropped quietly.
    if (type != GuideType::WordDefinition || !ControlGame::Instance->isStart || !pictureArea) return;
    if (Node* label = pictureArea->GetShowButtonRectTransform()) CanvasGuide::Instance->AddGuide(type, {label});
}

void CanvasGameText::OnBannerVisibility(float f) {
    isShowBanner = true;
    MoveGameObjects(f);
}

void CanvasGameText::OnBannerInvisibility(float f) {
    isShowBanner = false;
    // The negated height undoes what OnBannerVisibility did, so both events must carry the same
    // height for the layout to return to its place.
    MoveGameObjects(-f);
}

/// What is low on the level-complete screen rises with the banner, what is high only a little, and the cards between
/// them give up the difference.
void CanvasGameText::MoveGameObjects(float f) {
    // By the sign bit, so that a banner without height is undone too.
    const float sign = std::copysign(1.0f, f);
    for (const auto& low :
         {buttonNext, buttonCollect, buttonReward, buttonClaim, imageProgress2, textProgress, dailyChallengeReward}) {
        MoveUp(*low, f);
    }
    for (const auto& burst : {particle1, particle2}) MoveUp(burst->node(), f);
    MoveUp(*textLevelComplete, 40 * sign);
    MoveUp(imagePictureBoard->node(), 60 * sign);
    MoveUp(*wordCardParent, 75 * sign);
    // With a banner of 120 the lower parts rise 120 and the cards 75, so the card area loses 45
    // and goes from 200 to 155. The call with -120 gives the 45 back.
    wordCardAreaHeight -= f - 75 * sign;
}

int CanvasGameText::CompareList(const std::vector<std::string>& ls1, const std::vector<std::string>& ls2) {
    // Compares entry by entry by letter count: {"cat", "horse"} against {"dog", "bird"} ties on 3
    // and is decided by 5 over 4, giving 1. If one list is the beginning of the other by these
    // counts, the shorter comes first. Different words of equal lengths compare as 0, so a result
    // of 0 does not mean the lists are the same.
    const auto order = std::lexicographical_compare_three_way(
        ls1.begin(), ls1.end(), ls2.begin(), ls2.end(),
        [](const std::string& a, const std::string& b) { return LetterCount(a) <=> LetterCount(b); });
    return (order > 0) - (order < 0);
}

}  // namespace Quillmoor
