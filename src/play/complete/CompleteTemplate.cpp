/*
 * Builds the level-complete screen as a tree of nodes and hands its parts to the CanvasGameText
 * host, which keeps references to them. AddLevelCompleteScreen makes the title, the picture board
 * and the parent of the word cards itself, then calls one helper for the chapter bar, one for the
 * daily reward and one for the buttons. Pieces are hidden by scale 0, by alpha 0 or by both, so
 * showing one means raising whatever was set to 0. Word card areas, the gift box and the reward
 * are stored as prefabs instead of being built here.
 */
#include "play/complete/CompleteTemplate.h"

#include "config/ControlConfig.h"
#include "engine/ui/PointerTrigger.h"
#include "play/complete/AutoWrapLayout.h"
#include "play/complete/ButtonNext.h"
#include "play/complete/DailyChallengeReward.h"
#include "play/complete/ImageProgress.h"
#include "play/complete/WordCard.h"
#include "play/complete/WordCardArea.h"
#include "play/items/ButtonGameItem.h"
#include "play/panel/CanvasGameText.h"
#include "play/panel/Script.h"
#include "services/look/Kit.h"
#include "ui/follow/FollowAlpha.h"
#include "ui/follow/FollowScale.h"
#include "ui/widgets/GiftBox.h"

namespace Quillmoor {
namespace {

using namespace kit;

// The chapter bar, its count and the daily reward card are all centred at this height, so they
// take the same place on the screen.
constexpr float progressY = -226;
constexpr float buttonY = -456;
constexpr Vec2 buttonSize{500, 170};

// Hides the text by alpha and not by deactivating it, so its components stay live.
TextPiece Fading(TextPiece text) {
    text->color.a = 0;
    text.Add<TextAlpha>();
    return text;
}

// Sets up one burst of count sparks. Callers then overwrite single settings for their own look, so
// a change here reaches just the settings they leave alone.
ParticleSystem& Sparks(Node& parent, std::string_view name, std::string_view sprite, int count) {
    auto& sparks = Box(parent, name).Add<ParticleSystem>();
    sparks.settings = {.sprite = ArtSprite(sprite), .duration = 0.05f, .startLifetime = 0.9f, .burst = count};
    sparks.settings.speed = {300, 900};
    sparks.settings.size = {36, 72};
    sparks.settings.spin = {-200, 200};
    sparks.settings.drag = 3;
    sparks.settings.colors = {style::white, style::gold};
    sparks.settings.sizeOverLife = {{{0.3f, 1}, {1, 0.2f}}};
    return sparks;
}

void BuildWordCard(Node& root) {
    auto& card = root.Add<WordCard>();
    auto& row = Shape(root).Prefer({}, 70).Add<LinearLayout>();
    row.direction = Axis::Horizontal;
    row.padding = {20, 0, 20, 7};
    // Kept out of the row, the face stretches over the whole card instead of taking a place beside
    // the text.
    const auto face = Themed(root, "ImageCard", "card").Fill().OutsideLayout();
    face->sliceScale = 0.75f;
    Tappable(root).OnClick(card, &WordCard::OnClick)->targetImage = face;
    // The Thai font is small for its size.
    card.text = Label(root, "Text", style::body).FontSize(IsThai() ? 52 : 42).NoShrink();
}

void BuildWordCardArea(Node& root) {
    auto& area = Shape(root).Size(1020, 200).Pivot(0.5f, 1).Add<WordCardArea>();
    area.preWordCard = {"WordCard", BuildWordCard};
    area.canvasGroup = root.Add<CanvasGroup>();
    area.canvasGroup->alpha = 0;
    area.wrapLayout = root.Add<AutoWrapLayout>();
    area.wrapLayout->SetChildAlignment(Anchor::UpperCenter);
    area.wrapLayout->SetPadding({10, 0, 10, 0});
    area.wrapLayout->SetSpacing({20, 20});
    // Two lines of cards 70 high with a gap of 20 need 160 and fit the height of 200, but three
    // need 250. With best fit on, the cards then shrink rather than run out below.
    area.wrapLayout->SetBestFit(true);
}

void BuildRewardWin(Node& root) {
    const auto rays = Art(root, "ImageRays", "rays").Size(420).Tint(style::gold).Alpha(0.7f);
    auto& turning = rays.Add<ClipPlayer>();
    turning.defaultClip = "Turn";
    // One turn takes 14 s: t runs from 0 to 1 and the angle from 0 to -360, which looks the same
    // as 0, so the repeat shows no jump.
    turning.clips["Turn"] = {14, [&node = rays.node()](float t) { node.rotation = -360 * t; }, true};
    Art(root, "ImageCoins", "coin_pack2").Size(200).At(0, 12);
    const int gold = ControlConfig::Instance->gameConfig.ads.rewardVideoBonus;
    Label(root, "TextGold", style::banner).FontSize(68).Size(300, 96).At(0, -88).Literal("+" + std::to_string(gold));
}

void AddChapterProgress(CanvasGameText& host, Node& screen) {
    const auto track = Pill(screen, "ImageProgress2", style::glass).Size(620, 52).At(-50, progressY).Scale(0);
    track.Add<UIAlphaNew>();
    track.Add<UIScale>();
    track.Add<ImageProgress>().imageProgress = Art(track, "ImageProgress1", "progress_fill").Fill(5);
    host.imageProgress2 = track;

    // The gift hangs on the count, so that it pops in with the bar but stays when the bar fades.
    const auto count = Fading(Label(screen, "TextProgress", style::note)).FontSize(36).At(-50, progressY).Scale(0);
    count.Add<UIScale>();
    host.textProgress = count;
    // The bar, 620 wide around -50, ends at 260. The gift, 350 from the same centre, stands at
    // 300, just past that end.
    host.gameObjectGift = Box(count, "Gift").At(350, 8);
    host.preGiftBox = GiftBox::prefab;
    host.preRewardWin = {"RewardWin", BuildRewardWin};

    host.particle1 = Sparks(screen, "Particle1", "sparkle", 22);
    host.particle2 = Sparks(screen, "Particle2", "star", 12);
    // White stars are thrown up in a fan and pulled back by gravity, while the first burst keeps
    // the shared settings.
    host.particle2->settings.colors = {style::white};
    host.particle2->settings.direction = {30, 150};
    host.particle2->settings.speed = {800, 1500};
    host.particle2->settings.gravity = {0, -1100};
    for (const auto& burst : {host.particle1, host.particle2}) Shape(burst->node()).At(0, progressY + 40);
}

void AddDailyReward(CanvasGameText& host, Node& screen) {
    const auto card = Panel(screen, "DailyChallengeReward").Size(640, 220).At(0, progressY).Scale(0);
    card.Add<UIAlphaNew>().SetAlpha(0, false, false);
    card.Add<UIScaleNew>();
    auto& reward = card.Add<DailyChallengeReward>();
    reward.preItem = ButtonGameItem::prefab;
    const auto slot = [&](std::string_view name, float x) { return Box(card, name).Size(132).At(x, 6); };
    reward.rectItemMagnifier = slot("ItemMagnifier", -190);
    reward.rectItemHint = slot("ItemHint", 0);
    reward.rectItemShuffle = slot("ItemShuffle", 190);
    host.dailyChallengeReward = card;
}

// Leaves the button at scale 0 and closed to taps. Showing it takes both a scale and a CanvasGroup
// that blocks raycasts again.
ButtonPiece HiddenButton(Node& parent, std::string_view name, Tone tone) {
    const auto button = WideButton(parent, name, tone).Size(buttonSize.x, buttonSize.y).At(0, buttonY).Scale(0);
    button.Add<CanvasGroup>().blocksRaycasts = false;
    return button;
}

/// Gives a button the followers that fade it, and answers its caption.
Node& AddFadingCaption(ButtonPiece button, std::string_view key) {
    button->targetImage->color.a = 0;
    button.Add<UIAlpha>();
    return Fading(TextPiece(*button.Caption(key, style::bigCaption).node().GetInChildren<Text>()));
}

// Fills the clips that ButtonNext plays by name. They hold next by reference, which works because
// the player sits on the same node and goes with it. Within a clip, t runs from 0 to 1.
void AddNextClips(ButtonNext& next) {
    auto& clips = next.node().Add<ClipPlayer>().clips;
    clips[ButtonNext::imageClip] = {0.2f, [&next](float t) {
                                        next.textNext->scale.y = 1 - Eased(Ease::InSine, t);
                                        // Waits until the caption is folded flat, so that the
                                        // number changes while it cannot be seen.
                                        if (t < 1) return;
                                        next.PlayParticleSystem();
                                        next.UpLevelButtonNext();
                                    }};
    clips[ButtonNext::pingPongClip] = {0.7f, [&next](float t) {
                                           next.textNext->scale.y = Eased(Ease::OutBack, t);
                                           // Swells to 1.08 at half time and is back at 1 at the
                                           // end, since the sine of 0 and of 180 degrees is 0.
                                           next.node().SetScale(1 + 0.08f * std::sin(Radians(180 * t)));
                                           // The tips take over at the end. The test is for
                                           // exactly 1, so the clip's last call must pass just
                                           // that.
                                           if (t == 1) next.PlayAnimationTips();
                                       }};
    // Two beats of 6 percent, peaking about 1.45 s and 1.94 s into the clip of 2.2 s. Ending at 1
    // leaves the button at its normal size.
    const Curve heartbeat{{{0.55f, 1}, {0.66f, 1.06f}, {0.77f, 1}, {0.88f, 1.06f}, {1, 1}}};
    clips[ButtonNext::tipsClip] = {2.2f, [&next, heartbeat](float t) { next.node().SetScale(heartbeat.At(t)); }, true};
}

void AddNextButton(CanvasGameText& host, Node& layer) {
    const auto button = HiddenButton(layer, "ButtonNext", Tone::Primary);
    auto& next = button.Add<ButtonNext>();
    host.buttonNext = button;
    next.button = button;
    next.textNext = host.textNext = AddFadingCaption(button, "");
    auto& sparks = Sparks(button, "Sparkles", "sparkle", 14);
    Shape(sparks.node()).Size(buttonSize.x * 0.7f, 60);
    sparks.settings.speed = {250, 520};
    next.particleSystems = {sparks};
    // Adds the ClipPlayer that ButtonNext::Awake looks up.
    AddNextClips(next);
    auto& trigger = button.Add<PointerTrigger>();
    trigger.onPointerDown.Subscribe(next, [&next] { next.ButtonDown(); });
    trigger.onPointerUp.Subscribe(next, [&next] { next.ButtonUp(); });
}

void AddVideoButton(CanvasGameText& host, Node& layer) {
    const auto button = HiddenButton(layer, "ButtonReward", Tone::Accent)
                            .At(270, buttonY)
                            .OnClick(host, &CanvasGameText::OnClickButtonReward);
    button.Add<UIAlphaNew>().SetAlpha(0, false, false);
    button.Add<UIScale>();
    Box(button, "GameObject1").Fill().Inactive();
    const auto bonus = Row(button, "GameObject2", 14).Fill({0, 0, 0, 12});
    Art(bonus, "ImageVideo", "video").Size(88);
    Label(bonus, "TextReward", style::bigCaption).NoShrink();
    Art(bonus, "ImageGold", "coin").Size(84);
    host.buttonReward = button;
}

void AddButtons(CanvasGameText& host, Node& screen) {
    Node& layer = Box(screen, "CanvasGameTextButton");
    // One above the word panel, so that the buttons are drawn over it.
    MakeFadingLayer(layer, style::order::wordPanel + 1);
    host.canvasGameTextButton = layer;
    AddNextButton(host, layer);
    AddVideoButton(host, layer);

    // Next, Collect and Claim stand on the same spot, so two of them shown at once would cover
    // each other.
    const auto collect = HiddenButton(layer, "ButtonCollect", Tone::Primary);
    collect.Add<UIScale>();
    host.buttonCollect = collect;
    host.textCollect = AddFadingCaption(collect, "Collect");

    const auto claim = HiddenButton(layer, "ButtonClaim", Tone::Primary)
                           .ClickSound()
                           .OnClick(host, &CanvasGameText::OnClickButtonClaim);
    claim.Add<UIScale>();
    host.buttonClaim = claim;
    host.textClaim = AddFadingCaption(claim, "Claim");
}

}  // namespace

void AddLevelCompleteScreen(CanvasGameText& host) {
    Node& screen = Box(host.node(), "LevelComplete").Fill();
    host.textLevelComplete = Fading(Label(screen, "TextLevelComplete", style::banner)).Size(980, 130).At(0, 700);
    // The host keeps the frame's CanvasGroup and not its node, since alpha is what hides and shows
    // it.
    host.imagePictureBoard = PictureFrame(screen, "ImagePictureBoard").Size(760, 448).At(0, 384).Add<CanvasGroup>();
    host.imagePictureBoard->alpha = 0;
    host.wordCardParent = Box(screen, "WordCards").At(0, 112);
    host.preWordCardArea = WordCardArea::prefab;
    AddChapterProgress(host, screen);
    AddDailyReward(host, screen);
    AddButtons(host, screen);
}

const Prefab WordCardArea::prefab{"WordCardArea", BuildWordCardArea};

}  // namespace Quillmoor
