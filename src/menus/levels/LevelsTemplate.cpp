/*
 * Builds the node trees of the level screen: the overlay, the list with its banner mask and glow,
 * and both kinds of chapter cell. MakeChapterCard makes the card and header that the two cells
 * share, and each builder then adds its own rows and hands the parts to its component. Some parts
 * are found later by node name, so the names here and the lookups in the cells must agree. The
 * overlay's four events drive CanvasLevel from opening to removal.
 */
#include "config/GameConfig.h"
#include "menus/MenuKit.h"
#include "menus/levels/CanvasLevel.h"
#include "menus/levels/CanvasLevelContent.h"
#include "menus/levels/LevelItem.h"
#include "menus/levels/PicLevelItem.h"
#include "ui/widgets/NestedScrollRectListener.h"

namespace Quillmoor {
namespace {

using namespace kit;

constexpr float lip = 16;
// 210 - 16 = 194: header and lip together make up a collapsed cell.
constexpr float headerHeight = CanvasLevelContent::CollapseHeight - lip;
/// What an expanded chapter has for its rows.
constexpr Vec2 rowArea{cardWidth - 56, CanvasLevelContent::ExpandHeight - CanvasLevelContent::CollapseHeight - 24};
constexpr float lineHeight = 4;

/// The card and its header. Answers the masked area that the rows go in.
Node& MakeChapterCard(ChapterCell& cell) {
    // The pivot is at the top edge, so the card hangs from there as its height changes. Cells
    // start collapsed.
    Shape(cell.node()).Pivot(0.5f, 1).Prefer(cardWidth, CanvasLevelContent::CollapseHeight);
    const auto card = Panel(cell.node(), "Item").Fill();
    // ShowAnimationInit and PlayShowAnimation fade the card through this group.
    card.Add<CanvasGroup>();
    cell.rectItem = card;

    const auto header = Box(card, "ButtonChapter").Dock(Anchor::UpperCenter).FillWidth(headerHeight);
    Tappable(header).ClickSound().OnClick(cell, &ChapterCell::OnClickChapter);
    const auto emblem = Themed(header, "ImageEmblem", "button_round").Size(124).From(Anchor::MiddleLeft, 104, 0);
    Icon(emblem, "ImageIcon", "book-open").Size(66).At(0, 4);
    Label(header, "TextChapter", style::heading).Size(560, 90).At(-10, 26).Align(Anchor::MiddleLeft);
    Label(header, "TextChapterLevel", style::small).FontSize(44).Size(560, 60).At(-10, -42).Align(Anchor::MiddleLeft);
    cell.imageMedal = Art(header, "ImageMedal", "trophy").Size(136).From(Anchor::MiddleRight, -112, 0);
    // Shares its place with the medal. The two are never shown together, because a passed last
    // level means that the first one is unlocked.
    cell.imageChapterUnlock = Art(header, "ImageChapterUnlock", "padlock").Size(104).From(Anchor::MiddleRight, -112, 0);

    // In a collapsed cell this leaves 210 - 194 - 16 = 0 of height, so the mask hides all rows.
    // Expanded, it leaves 1070, of which rowArea takes 1046.
    const auto rows = Box(card, "Rows").Fill({0, headerHeight, 0, lip});
    rows.Add<Mask>();
    return rows;
}

ButtonPiece LevelButton(Node& parent, float height) {
    const auto button = Tappable(Box(parent, "ButtonLevel").Size(rowArea.x, height)).ClickSound();
    // The plate is the button's target image, which LevelItem also gives to the glow to cover.
    button->targetImage = Pill(button, "ImagePlate", style::cream).Radius(36).Fill(4);
    return button;
}

Node& Line(Node& parent) {
    return Pill(parent, "ImageLine", style::sand).Size(rowArea.x - 48, lineHeight);
}

// One row of the picture strip. PicLevelItem::LevelButton looks up these nodes by name, so a
// renamed node has to be renamed there too.
void BuildLevelRow(Node& root) {
    root.Add<LinearLayout>();
    // Five rows fill the strip: 1046 / 5 is 209.2 for each, of which the line takes 4 and the
    // button 205.2.
    const auto button = LevelButton(root, rowArea.y / 5 - lineHeight);
    const auto frame =
        Art(button, "ImagePictureBoard", "picture_frame").Radius(40).Size(280, 170).From(Anchor::MiddleLeft, 162, 0);
    Icon(frame, "ImageUnknown", "question").Size(84).At(0, 3).Tint(style::cream);
    Picture(frame, "ImagePicture").Fill({9, 9, 9, 15}).Fit(Image::Fit::Cover).Radius(20);
    Label(button, "TextLevel", style::body).FontSize(58).Size(420, 90).At(92, 0).Align(Anchor::MiddleLeft);
    // Given no size here, because ShowTitlesAndRows sets the native size of whichever sprite it
    // picks; the scale then shrinks it.
    Picture(button, "ImageLevelUnlock").From(Anchor::MiddleRight, -84, 0).Scale(0.66f);
    Line(root);
}

void BuildPicLevelItem(Node& root) {
    auto& cell = root.Add<PicLevelItem>();
    Node& rows = MakeChapterCard(cell);
    cell.textChapter = root.Find("TextChapter")->Get<Text>();
    cell.textChapterLevel = root.Find("TextChapterLevel")->Get<Text>();
    // Only the recipe for a row. The cell makes its rows when it is first bound, as many as a
    // chapter has levels.
    cell.preLevelButton = {"Pre_LevelButton", BuildLevelRow};
    // In both pairs the first sprite is for an unlocked level and the second for a locked one.
    cell.pictureUnlockSprites = {ArtSprite("picture_frame"), ArtSprite("picture_frame_locked")};
    cell.unlockSprites = {ArtSprite("star"), ArtSprite("padlock")};

    // Has the full height of the open rows from the start; the mask around it uncovers it as the
    // card grows.
    const auto window = Box(rows, "Strip").Size(rowArea.x, rowArea.y).Dock(Anchor::UpperCenter);
    window.Add<Mask>();
    auto& view = window.Add<ScrollView>();
    view.elastic = false;
    view.content = cell.levelButtonsTransform = AddScrollPlane(window, 0, {});
    window.Add<NestedScrollRectListener>();
}

void BuildLevelItem(Node& root) {
    auto& cell = root.Add<LevelItem>();
    Node& rows = MakeChapterCard(cell);
    // LevelItem takes the title and the range as the first two texts in here, so the order of the
    // labels in MakeChapterCard matters.
    cell.rectTitle = root.Find("ButtonChapter");
    cell.mask = rows.Get<Mask>();

    const int count = GameConfig::Current().general.chapterLevelCount;
    const auto column = Column(rows, "LevelButtons", 0).Size(rowArea.x, rowArea.y).Dock(Anchor::UpperCenter);
    for (int i = 0; i < count; ++i) {
        // Lines go between rows, one fewer than there are buttons.
        if (i > 0) cell.lines.push_back(Line(column));
        // Ten levels give 1046 / 10 - 4 = 100.6 for each button. With a count of zero the loop
        // never gets to the division.
        const auto button = LevelButton(column, rowArea.y / count - lineHeight);
        Art(button, "ImageLevelUnlock", "padlock").Size(64);
        Label(button, "TextLevel", style::body);
        // The position in this list is the level's place within the chapter, which the click
        // handler passes on.
        cell.levelButtons.push_back(button);
    }
}

void BuildLevelContent(Node& root) {
    auto& content = Shape(root).Fill().Add<CanvasLevelContent>();
    content.contentBannerMask = AddContentBannerMask(root);

    const auto viewport = Box(content.contentBannerMask->scrollMask->node(), "ChapterList").Fill();
    // CanvasLevelContent::Awake takes this group from the viewport and uses it to turn input on
    // and off.
    viewport.Add<CanvasGroup>();
    content.scrollRect = viewport.Add<RecyclingList>();
    content.scrollRect->viewport = viewport;
    content.scrollRect->content = AddScrollPlane(viewport, 22, {0, 22, 0, 44});
    content.scrollRect->cellPrefab = {"Pre_PicLevelItem", BuildPicLevelItem};

    // Starts inactive under the root, which is where it also returns when no cell hosts it.
    content.imageLight = Art(root, "ImageLight", "highlight").Fill().Inactive();
    AddTitle(root, "Levels");
}

void BuildCanvasLevel(Node& root) {
    GameCanvas& overlay = MakeOverlay(root, style::order::overlay);
    overlay.EnableQuit = true;
    auto& screen = root.Add<CanvasLevel>();
    screen.gameCanvas = overlay;
    Answer(overlay.OnShow, screen, &CanvasLevel::Show);
    Answer(overlay.OnShowComplete, screen, &CanvasLevel::ShowComplete);
    Answer(overlay.OnHide, screen, &CanvasLevel::Hide);
    Answer(overlay.OnHideComplete, screen, &CanvasLevel::HideComplete);
}

// CanvasLevel loads this by name, so the last part of the path has to match preLevelContentName.
const auto levelContent = Prefab::Register("Prefabs/CanvasContent/Pre_LevelContent", BuildLevelContent);

}  // namespace

const Prefab LevelItem::prefab{"Pre_LevelItem", BuildLevelItem};
const Prefab CanvasLevel::prefab{"CanvasLevel", BuildCanvasLevel};

}  // namespace Quillmoor
