/*
 * Builds the node trees of the themes screen in code: the overlay, the scrolling grid, a grid item
 * and the preview. Each builder creates its nodes and stores references to them in the component
 * it adds, so the components find their fields set and need no lookups. Smaller builders are
 * nested in larger ones as prefabs, and run when those are instantiated. The content and the
 * preview are registered under paths, while the screen itself is exposed as CanvasTheme::prefab.
 */
#include "base/Strings.h"
#include "engine/assets/Resources.h"
#include "menus/MenuKit.h"
#include "menus/themes/CanvasTheme.h"
#include "menus/themes/CanvasThemeContent.h"
#include "menus/themes/CanvasThemePreview.h"
#include "menus/themes/ImageQuadUnlock.h"
#include "menus/themes/ThemeItem.h"
#include "services/ControlTheme.h"
#include "services/TextLocalization.h"
#include "ui/chrome/LogoAnimation.h"
#include "ui/widgets/LightSweep.h"
#include "ui/widgets/ScrollUIAutoActive.h"

namespace Quillmoor {
namespace {

using namespace kit;

constexpr Vec2 cellSize{312, 530};
/// Sets the landscapes of the grid off from the one behind it.
constexpr float dimming = 0.35f;

// Counts upwards from index 0 and stops at the first name that does not exist, so the files must
// be numbered without gaps. The list's own size serves as the next index, which keeps position and
// file number equal.
std::vector<SpritePtr> Thumbnails() {
    std::vector<SpritePtr> thumbnails;
    while (true) {
        const std::string path = "Themes/Thumbnails/" + Format(ControlTheme::backgroundNameFormat, thumbnails.size());
        if (!Resources::Exists(path)) return thumbnails;
        thumbnails.push_back(Resources::LoadSprite(path));
    }
}

void BuildLockBadge(Node& root) {
    Art(root, "ImageDisc", "circle").Size(132).Tint(style::glass);
    Icon(root, "ImageLock", "lock").Size(76);
}

void BuildThemeItem(Node& root) {
    // The root has exactly the size of a grid cell, so a change to cellSize carries over to both.
    auto& item = Shape(root).Size(cellSize.x, cellSize.y).Add<ThemeItem>();
    item.autoActive = root.Add<ScrollUIAutoActive>();
    const auto card = Box(root, "Card").Fill();
    // The visible parts hang under the card and not the root, which leaves ScrollUIAutoActive a
    // node of its own to manage while the root keeps its place in the grid.
    item.autoActive->Content = card;

    // The negative inset lets the pill reach 10 units past the card on each side, so it shows as a
    // rim around the frame.
    item.imageSelect = Pill(card, "ImageSelect", style::gold).Radius(54).Fill(-10);
    const auto frame = Art(card, "ImageFrame", "picture_frame").Fill();
    item.imageBakcground = Picture(frame, "ImageBackground").Fill({14, 14, 14, 100}).Fit(Image::Fit::Cover).Radius(32);
    // The whole cell takes the tap, while the background picture is the image that the button
    // targets.
    Tappable(root).ClickSound().OnClick(item, &ThemeItem::OnClickButton)->targetImage = item.imageBakcground;
    item.textName = Label(frame, "TextName", style::body)
                        .FontSize(46)
                        .Size(268, 70)
                        .From(Anchor::LowerCenter, 0, 56)
                        .Add<TextLocalization>();

    item.rectUnlock = Box(card, "Unlock").At(0, 90);
    item.preThemeUnlock = {"Pre_ThemeUnlock", BuildLockBadge};
    item.imageButton = Themed(card, "ImageButton", "button_primary").Size(224, 96).From(Anchor::LowerCenter, 0, 168);
    item.textPrice = AddCoinPrice(*item.imageButton, 46);

    item.imageCurrent = Art(card, "ImageCurrent", "circle").Size(104).From(Anchor::LowerCenter, 0, 170);
    Art(*item.imageCurrent, "ImageDisc", "circle").Size(90).Tint(style::green);
    Icon(*item.imageCurrent, "ImageCheck", "check").Size(56);
}

void BuildThemeContent(Node& root) {
    auto& content = Shape(root).Fill().Add<CanvasThemeContent>();
    content.group = root.Add<CanvasGroup>();
    content.preThemeItem = {"Pre_ThemeItem", BuildThemeItem};
    content.backgroundSprites = Thumbnails();

    content.contentBannerMask = AddContentBannerMask(root);
    // With dimming at 0.35 this gives a grey of 0.65 in each channel, which darkens the picture it
    // tints.
    content.contentBannerMask->imageBackground->color = Lerp(Color::White(), Color::Black(), dimming);
    content.scrollRect = AddScrollView(*content.contentBannerMask);
    // The scroll view and the content component share this one node, so resizing the plane changes
    // what can be scrolled.
    content.scrollRect->content = content.rectScrollPlane =
        Box(content.scrollRect->node(), "ScrollPlane").Dock(Anchor::UpperCenter);

    const auto cells = Box(*content.rectScrollPlane, "Cells").Fill();
    // The cells start out invisible, and whoever reveals the grid has to raise this alpha.
    cells.Add<CanvasGroup>().alpha = 0;
    auto& grid = cells.Add<GridLayout>();
    // Three cells of 312 with two gaps of 28 make a row 992 wide. A wider cell or another column
    // has to fit the screen as well.
    grid.columns = 3;
    grid.cellSize = cellSize;
    grid.spacing = {28, 34};
    grid.padding = {0, 40, 0, 50};
    grid.childAlignment = Anchor::UpperCenter;
    content.rectScrollPlaneContent = cells;
    content.layoutGroup = grid;
    AddTitle(root, "Themes");
}

void BuildUnlockTile(Node& root) {
    // The root keeps the full 150 that ImageQuadUnlock uses as the step between letters. The inset
    // of 3 leaves a visible tile of 144, and so a gap of 6 between neighbours.
    const auto tile = Themed(Shape(root).Size(150), "ImageTile", "tile").Fill(3);
    Label(tile, "Text", style::heading).FontSize(92).Fill().At(0, 5);
}

void BuildThemePreview(Node& root) {
    auto& preview = Shape(root).Fill().Add<CanvasThemePreview>();
    preview.group = root.Add<CanvasGroup>();
    preview.imageLogo = LogoAnimation::prefab.Instantiate(root);
    preview.textThemeName =
        Label(root, "TextThemeName", style::banner).FontSize(120).Size(900, 180).At(0, 150).Add<TextLocalization>();

    auto& tiles = Box(root, "QuadUnlock").At(0, -130).Add<ImageQuadUnlock>();
    tiles.pre = {"Quad", BuildUnlockTile};
    tiles.maxWidth = cardWidth;
    // The width stays zero here because ImageQuadUnlock::Init sets it to the width of the finished
    // row.
    tiles.rectImageShadow = Pill(tiles.node(), "ImageShadow", style::shade).Size(0, 26).At(0, -96);
    // The order matters in both arrays: they are indexed with the lit flag, so plain comes first
    // and lit second.
    tiles.quadSprites = {ThemeSprite("tile"), ThemeSprite("tile_selected")};
    tiles.letterColors = {style::ink, style::white};
    preview.quadUnlock = tiles;

    const auto button = WideButton(root, "ButtonUnlock", Tone::Primary)
                            .Size(560, 180)
                            .At(0, -450)
                            .ClickSound()
                            .OnClick(preview, &CanvasThemePreview::OnClickUnlockButton);
    AddLightSweep(button, 560, 56, {0, 0, 0, 14});
    preview.textPrice = AddCoinPrice(button, style::bigCaption.size);
}

void BuildCanvasTheme(Node& root) {
    GameCanvas& overlay = MakeOverlay(root, style::order::overlay);
    overlay.EnableBlackBackground = true;
    overlay.BlackBackgroundAlpha = dimming;

    auto& screen = root.Add<CanvasTheme>();
    screen.gameCanvas = overlay;
    // These names equal the last part of the paths registered below, so rename them together.
    screen.preThemeContentName = "Pre_ThemeContent";
    screen.preThemePreviewName = "Pre_ThemePreview";
    screen.artwork = Thumbnails();
    Answer(overlay.OnShow, screen, &CanvasTheme::Show);
    Answer(overlay.OnShowComplete, screen, &CanvasTheme::ShowComplete);
    Answer(overlay.OnHide, screen, &CanvasTheme::Hide);
    Answer(overlay.OnHideComplete, screen, &CanvasTheme::HideComplete);
    Answer(overlay.OnShowContent, screen, &CanvasTheme::ShowContent);
    Answer(overlay.OnShowContentComplete, screen, &CanvasTheme::ShowContentComplete);
    Answer(overlay.OnHideContent, screen, &CanvasTheme::HideContent);
    Answer(overlay.OnHideContentComplete, screen, &CanvasTheme::HideContentComplete);
    // Escape is answered by closing the preview, not by one of the show and hide steps wired
    // above.
    Answer(overlay.OnEscape, screen, &CanvasTheme::HidePreview);
}

// Initialising these two constants does the registering; they are not read afterwards.
const auto themeContent = Prefab::Register("Prefabs/CanvasContent/Pre_ThemeContent", BuildThemeContent);
const auto themePreview = Prefab::Register("Prefabs/CanvasContent/Pre_ThemePreview", BuildThemePreview);

}  // namespace

const Prefab CanvasTheme::prefab{"CanvasTheme", BuildCanvasTheme};

}  // namespace Quillmoor
