/*
 * Builds what surrounds one guide's lifted objects. Init picks a builder by guide type: a hand
 * that swipes along a word, a card with an arrow, or a hand that taps a found word. The arrow and
 * tap guides end themselves through CanvasGuide::QuitGuide; a swipe guide puts the level into
 * guide mode, and nothing here ends it. CanBeFollowed has to hold before Init, because the arrow
 * guides use the first target and the swipe guide uses the word's position without checking them
 * again.
 */
#include "play/tutorial/CanvasGuideContent.h"

#include "base/Strings.h"
#include "base/Unicode.h"
#include "play/ControlGame.h"
#include "play/panel/CanvasGameText.h"
#include "play/panel/PictureArea.h"
#include "play/tutorial/CanvasGuide.h"
#include "play/tutorial/GuideHand.h"
#include "play/tutorial/GuideMessageBox.h"
#include "services/LocalizationManager.h"
#include "util/ExtensionMethods.h"
#include "util/PlatformUtility.h"

namespace Quillmoor {
namespace {

constexpr float swipeTextWidth = 550;
// The text's width plus the card's side paddings of 100 each: 550 + 200. The position of the swipe
// box is clamped with it, so it has to follow any change to either.
constexpr float swipeBoxWidth = 750;
constexpr float buttonTextWidth = 630;
constexpr float fullTextWidth = 880;
constexpr float handSpeed = 170;

/// From what a guide points at to its box, and to its arrow's tip.
constexpr float boxAboveButton = 270;
constexpr float arrowBesideButton = 100;
constexpr float boxBelowPanel = 110;
// The arrow is 92 high, so below a panel it covers 10 to 102 and leaves 8 units before the box at
// 110.
constexpr float arrowBelowPanel = 10;
constexpr float boxBelowHand = 200;

// The answer changes as soon as a first word has been removed, so one guide type serves for two
// lessons. The reverse guide has a single lesson.
bool IsSecondSwipe(GuideType type) {
    return type == GuideType::RemoveWord && ControlGame::Instance->GetRemovedCount() >= 1;
}

/// The language's entry for this swipe guide; one without a word when it lists none.
GuideMessageBoxPosition SwipeLesson(GuideType type) {
    const auto& lessons = LocalizationManager::Instance().LanguageInfo().guideMessageBoxPositions;
    // The list's order is first swipe, second swipe, reverse swipe. With two entries, a reverse
    // guide asks for index 2 and gets the default one.
    const std::size_t index = type == GuideType::RemoveWordReverse ? 2 : IsSecondSwipe(type) ? 1 : 0;
    return index < lessons.size() ? lessons[index] : GuideMessageBoxPosition();
}

/// Empty for a guide that is not a message with an arrow.
std::string_view TipKey(GuideType type) {
    // Init takes a key from here as the sign of an arrow guide, so a type added here gets its card
    // without a further branch there. Its box and arrow then go to the right edge, unless
    // GenerateArrowTips treats the type specially.
    switch (type) {
        case GuideType::LevelClues: return "Use clues to help you find all words.";
        case GuideType::BonusButton: return "Bonus Guide";
        case GuideType::GameItemShuffle: return "Shuffle Guide";
        case GuideType::GameItemHint: return "Hint Guide";
        case GuideType::GameItemMagnifier: return "Magnifier Guide";
        default: return {};
    }
}

}  // namespace

bool CanvasGuideContent::CanBeFollowed(GuideType type, Targets trans) {
    // This holds for the word definition guide too, although its builder does not read the
    // targets.
    if (!IsSwipeGuide(type)) return !trans.empty() && trans.front();
    Vec2 start, end;
    return ControlGame::Instance->GetGuidePosition(SwipeLesson(type).word, start, end);
}

// A type that fits no branch leaves the content empty.
void CanvasGuideContent::Init(GuideType type, Targets trans) {
    if (IsSwipeGuide(type)) {
        GenerateRemoveWord(type, trans);
    } else if (type == GuideType::WordDefinition) {
        GenerateGuideWordDefinition();
    } else if (!TipKey(type).empty()) {
        GenerateArrowTips(type, trans);
    }
}

void CanvasGuideContent::DestroySelfImmediate() {
    // Deactivating first hides the content at once, whenever Destroy takes the node away.
    node().SetActive(false);
    node().Destroy();
}

GuideMessageBox& CanvasGuideContent::GenerateMessageBox(float textWidth) {
    return preMessageBox.Instantiate<GuideMessageBox>(node()).SetTextWidth(textWidth);
}

// Swiping a word

void CanvasGuideContent::GenerateRemoveWord(GuideType type, Targets trans) {
    ControlGame& level = *ControlGame::Instance;
    const auto [word, position] = SwipeLesson(type);
    const std::string_view key = IsSecondSwipe(type) ? "Now play the word" : "Swipe the word";
    Node& box = GenerateMessageBox(swipeTextWidth)
                    .SetMessage(Format(LocalizationManager::Instance().GetText(key), word))
                    .node();
    // With the pivot in the middle of the lower edge, a longer message grows upwards, away from
    // the word.
    box.pivot = {0.5f, 0};

    Vec2 start, end;
    level.GetGuidePosition(word, start, end);
    preHand.Instantiate<GuideHand>(node()).SetStartAndEnd(start, end).SetSpeed(handSpeed).Play();
    level.isGuideMode = true;
    level.SetQuadGuide(word);

    // An entry whose position equals the default one counts as giving none, and the box is then
    // placed from the word itself.
    if (position.Equals({})) {
        box.SetWorldPosition(CalculateRemoveWordMessageBoxPosition(start, end, swipeBoxWidth, level.GetQuadSize()));
    } else {
        box.anchoredPosition = ExtensionMethods::ToVector2(position);
    }
    // The level's lookup gets the word in UTF-16 capitals. The number then picks the spot for the
    // ring on a picture target; null targets and those without a PictureArea are passed over.
    const int no = level.GetGameCore().GetWordNo(ToUpper(ToUtf16(word)));
    for (const auto& object : trans) {
        const auto* picture = object ? object->Get<PictureArea>() : nullptr;
        if (picture) GenerateRingWithArrow(picture->GetButtonTargetPosition(no));
    }
}

Vec2 CanvasGuideContent::CalculateRemoveWordMessageBoxPosition(Vec2 start, Vec2 end, float messageBoxWidth,
                                                               float letterSize) {
    const bool isInOneRow = std::abs(start.y - end.y) < 0.01f;
    // In one row the box is centred over the word; otherwise it goes by the higher end, so that it
    // clears the whole word.
    const Vec2 anchor = isInOneRow ? (start + end) / 2 : start.y > end.y ? start : end;
    // World x is 0 in the middle of the canvas. With a canvas 1080 wide and a box of 750, the
    // leeway is 165, so an anchor at 300 is pulled back to 165. On a canvas of 700 it is -25 and
    // the result is 25 for every anchor: the box starts at the left edge and overhangs on the
    // right.
    const float leeway = (PlatformUtility::CanvasSize().x - messageBoxWidth) / 2;
    return {std::max(std::min(anchor.x, leeway), -leeway), anchor.y + letterSize};
}

void CanvasGuideContent::GenerateRingWithArrow(Vec2 position) {
    Node& ring = preRingWithArrow.Instantiate(node());
    ring.SetWorldPosition(position);
    // The box and the hand were created before the ring, and this keeps them in front of it.
    ring.SetAsFirstSibling();
}

// A message with an arrow

void CanvasGuideContent::GenerateArrowTips(GuideType type, Targets trans) {
    const bool isAboutPanel = type == GuideType::LevelClues;
    GuideMessageBox& box = GenerateMessageBox(isAboutPanel ? fullTextWidth : buttonTextWidth);
    // The handler captures this, which holds as long as the button stays a child of this content.
    box.SetMessageKey(TipKey(type)).SetButtonWithKey("Got It", [this] { OnGuideButtonClick(); });
    if (isAboutPanel) {
        PointFromBelow(box, *trans.front());
    } else {
        PointFromSide(box, *trans.front(), type == GuideType::BonusButton);
    }
}

void CanvasGuideContent::PointFromBelow(GuideMessageBox& box, const Node& target) {
    // The target's own x is combined with the bottom of its bounds, so the height of the panel
    // does not matter.
    const Vec2 lowerEdge{target.WorldPosition().x, target.WorldBounds().min.y};
    box.node().pivot = {0.5f, 1};
    box.node().SetWorldPosition(lowerEdge - Vec2{0, boxBelowPanel});
    GenerateArrow(lowerEdge - Vec2{0, arrowBelowPanel}, 0);
}

void CanvasGuideContent::PointFromSide(GuideMessageBox& box, const Node& target, bool isAtLeftEdge) {
    const Vec2 button = target.WorldPosition();
    const float edge = isAtLeftEdge ? 0 : 1;
    Node& rect = box.node();
    // Anchor and pivot share the same side, which lays the box flush against that edge and lets it
    // grow inwards and upwards.
    rect.anchorMin = rect.anchorMax = {edge, 0.5f};
    rect.pivot = {edge, 0};
    // The content has no height, so the anchor at 0.5 coincides with its origin and a local y can
    // serve as the anchored one. The box's lower edge ends up 270 above the button.
    rect.anchoredPosition = {0, node().WorldToLocal(button).y + boxAboveButton};

    // For a button at the left edge the tip goes 100 to its right and the arrow turns by 90; at
    // the right edge both signs flip.
    const float inwards = isAtLeftEdge ? 1 : -1;
    GenerateArrow(button + Vec2{inwards * arrowBesideButton, 0}, inwards * 90);
}

void CanvasGuideContent::GenerateArrow(Vec2 tip, float rotation) {
    Node& arrow = preArrow.Instantiate(node());
    // The pivot is the arrow's tip, so the position sets the tip and the rotation leaves it in
    // place.
    arrow.pivot = {0.5f, 1};
    arrow.rotation = rotation;
    arrow.SetWorldPosition(tip);
}

void CanvasGuideContent::OnGuideButtonClick() {
    CanvasGuide::Instance->QuitGuide();
}

// Tapping a found word

void CanvasGuideContent::GenerateGuideWordDefinition() {
    const Vec2 fingertip = CanvasGameText::Instance->GetShowWordButtonPosition({0.4f, 0});
    preHandAnimator.Instantiate<GuideHand>(node()).SetPosition(fingertip).PlayPress();

    Node& box = GenerateMessageBox(fullTextWidth).SetMessage("Tap to see the word's definition!").node();
    ExtensionMethods::SetPivotSmart(box, Alignment::Top);
    // The message has to be set before this, since the offset includes half of the fitted height:
    // a box 300 high goes 150 + 200 = 350 below the fingertip's y.
    box.anchoredPosition = {0, fingertip.y - (box.Size().y / 2 + boxBelowHand)};
    CanvasGameText::Instance->OnWordButtonClick.Subscribe(*this, [this](const std::string&) { OnWordButtonClick(); });
}

void CanvasGuideContent::OnWordButtonClick() {
    // Unsubscribing comes first, because QuitGuide ends whatever guide is on the screen, and
    // another tap on a word could otherwise end the next one.
    CanvasGameText::Instance->OnWordButtonClick.Unsubscribe(*this);
    CanvasGuide::Instance->QuitGuide();
}

}  // namespace Quillmoor
