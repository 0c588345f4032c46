/*
 * Builds the whole home screen and connects its buttons to their handlers. The CanvasMain
 * component is added early, because the helpers store what they make in its fields and read what
 * earlier helpers stored there. The groups that pop in start out transparent and untappable, and
 * wait for the screen to be displayed. The buttons along the lower edge share one parent, so that
 * they can be moved together.
 */
#include "menus/home/ButtonAppAd.h"
#include "menus/home/CanvasMain.h"
#include "menus/home/HomeGroups.h"
#include "services/TextLocalization.h"
#include "services/look/Kit.h"
#include "ui/chrome/LogoAnimation.h"
#include "ui/follow/FollowAlpha.h"
#include "ui/widgets/LightSweep.h"

namespace Quillmoor {
namespace {

using namespace kit;

constexpr float playY = -290;
constexpr float modesY = -490;
// Two buttons 296 wide at 163 either side of the centre leave a gap of 30 and span 622 in all, the
// width of the Play button above them.
constexpr float modeX = 163;

template <class Group>
Group& MakePopGroup(Node& node) {
    auto& popGroup = node.Add<Group>();
    popGroup.group = node.Add<CanvasGroup>();
    // Nothing is seen or tapped until PopGroup::FadeIn raises the alpha, and taps come back only
    // when that fade is complete.
    popGroup.group->alpha = 0;
    popGroup.group->interactable = false;
    return popGroup;
}

ButtonPiece ModeButton(Node& parent, std::string_view name, Tone tone) {
    return WideButton(parent, name, tone).Size(296, 146).ClickSound();
}

void AddDailyButton(CanvasMain& home, Node& group) {
    const auto button = ModeButton(group, "ButtonDaily", Tone::Accent)
                            .At(-modeX, modesY - playY)
                            .OnClick(home, &CanvasMain::OnClickButtonDaily);
    const auto face = Row(button, "Face", 0).Fill({0, 0, 0, 12});
    auto& daily = button.Add<ButtonDaily>();
    daily.imageElement = Icon(face, "ImageIcon", "calendar-star").Fit(Image::Fit::Contain).Add<LayoutElement>();
    // The row itself has no spacing, so this box is the gap between icon and text. RefreshImage
    // switches it off along with the text, which keeps a lone icon centred.
    daily.empty = Box(face, "Empty").Size(12);
    daily.text = Label(face, "Text", style::caption).Key("Daily");
    home.startAndDaily->buttonDaily = daily;
    home.startAndDaily->imageGrass1 = Art(button, "ImageGrass1", "sparkle").Size(52).From(Anchor::UpperLeft, 14, -10);
    home.startAndDaily->imageGrass2 = Art(button, "ImageGrass2", "sparkle").Size(28).From(Anchor::UpperLeft, 50, 6);
}

void AddPlayButtons(CanvasMain& home, Node& root) {
    const auto group = Box(root, "StartAndDaily").At(0, playY);
    // Has to come before AddDailyButton, which writes into this group through the home component.
    home.startAndDaily = MakePopGroup<StartAndDaily>(group);
    const auto play = WideButton(group, "ButtonStart", Tone::Primary)
                          .Size(622, 180)
                          .ClickSound()
                          .OnClick(home, &CanvasMain::OnClickButtonStart);
    AddLightSweep(play, 622, 56, {0, 0, 0, 14});
    play.Caption("Level", style::bigCaption);
    // The caption must exist by now, since this looks up the text that was made with it. SetLevel
    // later inserts the level number there.
    home.startAndDaily->buttonStartText = play.node().GetInChildren<TextLocalization>();
    AddDailyButton(home, group);

    const auto bible = ModeButton(root, "ButtonBible", Tone::Secondary)
                           .At(modeX, modesY)
                           .OnClick(home, &CanvasMain::OnClickButtonBible);
    Icon(bible, "ImageIcon", "book-open").Size(70).At(-80, 6);
    Label(bible, "Text", style::caption).Key("Bible").Size(160, 70).At(42, 6);
    home.buttonBible = MakePopGroup<ButtonBible>(bible);
}

void AddSideButtons(CanvasMain& home, Node& root) {
    home.rectSettings = RoundButton(root, "ButtonSetting", "gear")
                            .Size(108)
                            .From(Anchor::UpperLeft, style::cornerMargin, -style::topRow)
                            .OnClick(home, &CanvasMain::OnClickButtonSetting);
    // A banner moves this box, and with it the theme, level and app buttons. AddAppButton also
    // hangs its button here, so it must run after this function.
    home.bottom = Box(root, "Bottom").Dock(Anchor::LowerCenter).FillWidth(200);
    home.rectTheme = RoundButton(*home.bottom, "ButtonTheme", "palette")
                         .Size(128)
                         .From(Anchor::LowerLeft, 110, 116)
                         .OnClick(home, &CanvasMain::OnClickButtonTheme);
    home.rectLevels = RoundButton(*home.bottom, "ButtonLevel", "squares-four")
                          .Size(128)
                          .From(Anchor::LowerCenter, 0, 116)
                          .OnClick(home, &CanvasMain::OnClickButtonLevel);
}

void AddAppButton(CanvasMain& home) {
    // Mirrors the theme button: 110 in from the right edge, at the same height of 116.
    const auto button = Box(*home.bottom, "ButtonAppAd").Size(132).From(Anchor::LowerRight, -110, 116);
    auto& promoter = button.Add<ButtonAppAd>();
    // ButtonAppAd itself only handles the press and reports that it is not tappable, so the tap
    // reaches it through this separate connection.
    Tappable(button).ClickSound().OnClick(promoter, &ButtonAppAd::OnClick);
    Pill(button, "Plate", style::white).Fill().Radius(34);
    promoter.icon = Picture(button, "ImageIcon").Fill(7).Radius(28);
    promoter.particle = Box(button, "Sparkles").Fill().Add<ParticleSystem>();
    // Each sparkle grows from nothing to full size over the first 40% of its life and shrinks to
    // nothing over the rest.
    promoter.particle->settings = {.sprite = ArtSprite("sparkle"),
                                   .loop = true,
                                   .rate = 3,
                                   .speed = {10, 40},
                                   .size = {26, 48},
                                   .sizeOverLife = {{{0, 0}, {0.4f, 1}, {1, 0}}}};
    home.buttonAppAd = promoter;
}

void BuildCanvasMain(Node& root) {
    // The canvas group and fading that CanvasMain looks up on its own node have to be on this
    // root.
    MakeFadingLayer(root, style::order::home);
    auto& home = root.Add<CanvasMain>();
    home.rectLogo = Shape(LogoAnimation::prefab.Instantiate(root)).At(0, 565);

    const auto board = PictureFrame(root, "ImagePictureBoard").Size(800, 470).At(0, 100);
    // The picture uses the same group type as the Bible button, so that it fades and pops like the
    // other groups.
    home.imagePictureBoard = MakePopGroup<ButtonBible>(board);
    // Found by name, so the frame's inner image must go on being called ImagePicture.
    home.imagePicture = board.node().Find("ImagePicture")->Get<Image>();

    AddPlayButtons(home, root);
    AddSideButtons(home, root);
    AddAppButton(home);
}

}  // namespace

const Prefab CanvasMain::prefab{"CanvasMain", BuildCanvasMain};

}  // namespace Quillmoor
