/*
 * Builds the node trees of three prefabs: the bonus button, its clip-driven variant, and the panel
 * that lists the bonus words. Each builder adds the component to the root, then makes the children
 * and stores references to them in the component's fields, through which the behaviour code
 * reaches them. AddMeterFace supplies the round face with its ring and count to all three, and
 * AddSparkles serves the two buttons. The starting values, such as alpha 0 and empty rings, are
 * what the components animate from.
 */
#include <numbers>

#include "play/bonus/ButtonBonus.h"
#include "play/bonus/ButtonBonusWord.h"
#include "play/bonus/CanvasBonusWord.h"
#include "services/look/Kit.h"
#include "ui/follow/FollowAlpha.h"
#include "ui/follow/FollowScale.h"
#include "ui/widgets/LightSweep.h"

namespace Quillmoor {
namespace {

using namespace kit;

constexpr float buttonSize = 128;
constexpr int panelOrder = 200;

struct MeterFace {
    Ref<Button> button;
    Ref<Image> progress;
    Ref<Text> count;
};

/// A round button with a star that carries the count, in a ring that fills.
MeterFace AddMeterFace(Node& root) {
    // The root itself is the tappable node and the plate only its target image, so scaling or
    // turning the root carries the whole face along.
    const auto button = Tappable(Shape(root).Size(buttonSize));
    button->targetImage = Themed(root, "ImagePlate", "button_round").Size(buttonSize);
    Art(root, "ImageTrack", "ring").Size(112).At(0, 4).Tint(style::glass);
    const auto ring = Art(root, "ImageProgress", "ring").Size(112).At(0, 4).Tint(style::gold);
    ring->fill = Image::Fill::Radial;
    // Empty until the meter sets it; the track has the same size and place and marks the part not
    // yet filled.
    ring->fillAmount = 0;
    Icon(root, "ImageStar", "star").Size(78).At(0, 7);
    return {button, ring, Label(root, "TextCount", style::body).FontSize(30).Size(40, 40).At(0, 4)};
}

ParticleSystem& AddSparkles(Node& root) {
    auto& particles = Box(root, "Sparkles").Size(60).Add<ParticleSystem>();
    particles.settings = {.sprite = ArtSprite("sparkle"), .duration = 0.05f, .startLifetime = 0.7f, .burst = 18};
    particles.settings.speed = {260, 620};
    particles.settings.size = {36, 70};
    particles.settings.drag = 3;
    particles.settings.colors = {style::white, style::gold};
    return particles;
}

void BuildButtonBonus(Node& root) {
    auto& bonus = root.Add<ButtonBonus>();
    bonus.group = root.Add<CanvasGroup>();
    bonus.imageLight = Art(root, "ImageLight", "glow").Size(280).Alpha(0);
    bonus.imageLight->stateTint = style::gold;
    const MeterFace face = AddMeterFace(root);
    bonus.button = ButtonPiece(*face.button).OnClick(bonus, &ButtonBonus::OnClick);
    bonus.progress = face.progress;
    bonus.count = face.count;
    bonus.imageBonus = Art(root, "ImageBonus", "coin").Size(buttonSize).At(0, 2).Alpha(0);
    bonus.lightSweep = AddLightSweep(root, buttonSize, buttonSize / 2);
    // One pass per call, and PulseTwice makes the calls.
    bonus.lightSweep->playOnAwake = bonus.lightSweep->loop = false;
    bonus.particle = AddSparkles(root);
}

void BuildButtonBonusWord(Node& root) {
    auto& bonus = root.Add<ButtonBonusWord>();
    bonus.group = root.Add<CanvasGroup>();
    // Agrees with the starting targetAlpha of 0; from 1 the button would be seen fading out at
    // first.
    bonus.group->alpha = 0;
    const MeterFace face = AddMeterFace(root);
    bonus.button = face.button;
    bonus.imageProgress = face.progress;
    bonus.ParticleSystemBonus = AddSparkles(root);
    bonus.buttonAnimation = root.Add<ClipPlayer>();
    // The scale is 1 at t = 0 and t = 1, and 1.2 halfway, so a finished clip leaves the root at
    // its normal size.
    const auto swell = [&root](float t) { root.SetScale(1 + 0.2f * std::sin(t * std::numbers::pi_v<float>)); };
    bonus.buttonAnimation->clips["PingPong"] = {0.5f, swell};
    // The 1.2 seconds have to match bonusTime in ButtonBonusWord::PlayAnimationBonus, which holds
    // PingPong back for that long. swell is a local, hence the copy.
    bonus.buttonAnimation->clips["Bonus"] = {1.2f, [&root, swell](float t) {
                                                 swell(t);
                                                 // Six full swings of 10 degrees that end at 0, as
                                                 // PingPong does not touch the rotation.
                                                 root.rotation = 10 * std::sin(t * 12 * std::numbers::pi_v<float>);
                                             }};
}

void BuildTextWord(Node& root) {
    Tappable(root).ClickSound()->targetImage = Themed(root, "Plate", "card").Fill();
    root.Add<ButtonTextWord>().TextWord = Label(root, "TextWord", style::body).FontSize(44).Fill({18, 4, 18, 12});
}

void AddWordList(CanvasBonusWord& panel, Node& box) {
    const auto well = Pill(box, "List", style::sand).Radius(32).Fill({50, 120, 50, 170}).Blocking();
    auto& view = well.Add<ScrollView>();
    view.viewport = Box(well, "Viewport").Fill(8);
    view.viewport->Add<Mask>();
    const auto list = Box(*view.viewport, "TextBonusWords").Dock(Anchor::UpperCenter).FillWidth(0);
    auto& grid = list.Add<GridLayout>();
    grid.columns = 2;
    // Two cells, the gap and the padding take 2 * 310 + 16 + 2 * 16 = 668, within the 684 that
    // insets of 50 and 8 per side leave of the box's 800. Much wider cells would be cut off by the
    // mask.
    grid.cellSize = {310, 88};
    grid.spacing = {16, 14};
    grid.padding = Insets::All(16);
    grid.childAlignment = Anchor::UpperCenter;
    list.Add<SizeFitter>().fitHeight = true;
    panel.textBonusWords = view.content = list;
    panel.textWordButton = {"ButtonTextWord", BuildTextWord};
    // Outside the list, so the grid gives it no cell and clearing the words leaves it alone.
    panel.textEmpty = Label(well, "TextEmpty", style::body).Tint(style::softInk).Key("BonusWordsHint").Wrap().Fill(50);
}

void AddRewardRow(CanvasBonusWord& panel, Node& box) {
    const auto track = Pill(box, "Track", style::stone).Size(460, 56).From(Anchor::LowerLeft, 290, 98);
    panel.imageProgress = Art(track, "ImageProgress1", "progress_fill").Fill(5);
    panel.imageProgress->fillAmount = 0;
    panel.textProgress = Label(track, "TextProgress", style::body).FontSize(36).Fill();
    Art(box, "ImageCoin", "coin").Size(80).From(Anchor::LowerRight, -210, 98);
    panel.textBonusGold = Label(box, "TextBonusGold", style::body)
                              .Size(120, 70)
                              .Align(Anchor::MiddleLeft)
                              .From(Anchor::LowerRight, -100, 98);
}

void BuildCanvasBonusWord(Node& root) {
    MakeFadingLayer(root, panelOrder);
    auto& panel = root.Add<CanvasBonusWord>();
    // A tap beside the box closes the panel; the box is blocking, so that taps on it do not reach
    // the dimmer.
    const auto dimmer = Tappable(Solid(root, "ImageDimmer", Color::Black()).Alpha(0.6f).Fill());
    dimmer.OnClick(panel, &CanvasBonusWord::CanvansClose)->transition = Button::Transition::None;

    // It grows out of the corner in which the button stands.
    const auto box =
        Panel(root, "ImageBonusBox").Size(800, 820).Pivot(0.1f, 0).From(Anchor::LowerCenter, -420, 200).Blocking();
    panel.imageBonusBox = box.Add<UIScale>();
    const auto title = Themed(box, "ImageTitle", "title_plate").Size(540, 130).From(Anchor::UpperCenter, 0, -14);
    Label(title, "TextTitle", style::caption).Key("Bonus Words").Fill({30, 8, 30, 20});
    Tappable(Art(box, "ButtonClose", "button_close").Size(96).From(Anchor::UpperRight, -26, -26))
        .OnClick(panel, &CanvasBonusWord::CanvansClose);
    AddWordList(panel, box);
    AddRewardRow(panel, box);

    // Show moves this copy to the real button's place, so a second tap on the same spot closes the
    // panel again.
    const auto copy = Box(root, "ButtonBounsWord2");
    const MeterFace face = AddMeterFace(copy);
    ButtonPiece(*face.button).OnClick(panel, &CanvasBonusWord::CanvansClose);
    panel.buttonBounsWord2 = copy.Add<ButtonBounsWord2>();
    panel.buttonBounsWord2->imageProgress = face.progress;
    panel.buttonBounsWord2->textCount = face.count;
}

}  // namespace

const Prefab ButtonBonus::prefab{"ButtonBonus", BuildButtonBonus};
const Prefab ButtonBonusWord::prefab = Prefab::Register("Prefabs/Common/Pre_ButtonBonusWord", BuildButtonBonusWord);
const Prefab CanvasBonusWord::prefab{"CanvasBonusWord", BuildCanvasBonusWord};

}  // namespace Quillmoor
