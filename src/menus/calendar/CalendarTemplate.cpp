/*
 * Lays out the calendar's prefabs: the overlay, the content for one month, a day's tile, a
 * particle burst and the face of a paid replay. The builders create nodes and hand references to
 * the components; CanvasCalendarContent later fills in the texts, stars and rewards. It finds some
 * nodes by order or by name, such as the day slots and each marker's "ImageGold", so these must
 * change on both sides together.
 */
#include "engine/motion/ParticleSystem.h"
#include "menus/MenuKit.h"
#include "menus/calendar/CanvasCalendarContent.h"
#include "menus/calendar/DailyItem.h"
#include "ui/widgets/ButtonNormal.h"
#include "ui/widgets/GroupItem.h"

namespace Quillmoor {
namespace {

using namespace kit;

constexpr float dayPitch = 128;
constexpr int daysInWeek = 7;
// A month of 31 days that begins in the last column needs 6 + 31 = 37 slots, more than the 35 of
// five weeks.
constexpr int mostWeeks = 6;
constexpr Vec2 barSize{640, 52};
constexpr Vec2 barPosition{90, -462};

void BuildDailyItem(Node& root) {
    auto& item = Shape(root).Size(264).Add<DailyItem>();
    Tappable(root);
    // The negative inset lets the border reach 14 beyond the board on each side, and its radius is
    // larger by the same 14, so the corners run parallel.
    item.imageBorder = Pill(root, "ImageBorder", style::gold).Radius(74).Fill(-14);
    item.imageBoard = Pill(root, "ImageBoard", style::sand).Radius(60).Fill();
    item.imageStarBottom = Art(root, "ImageStarBottom", "star_empty").Size(132).At(0, -52);
    // Lies as a child on the empty star and starts out transparent, so a new tile shows the empty
    // one.
    item.imageStar = Art(item.imageStarBottom->node(), "ImageStar", "star").Size(132).Alpha(0);
    item.textDay = Label(root, "TextDay", style::heading).FontSize(96).Size(220, 124).At(0, 62);
    item.colorFuture = style::softInk.WithAlpha(0.7f);
}

void BuildDailyParticle(Node& root) {
    Shape(root).Size(20).Add<ParticleSystem>().settings = {.sprite = ArtSprite("sparkle"),
                                                           .duration = 0.1f,
                                                           .startLifetime = 0.9f,
                                                           .burst = 22,
                                                           .speed = {180, 420},
                                                           .size = {18, 44},
                                                           .spin = {-200, 200},
                                                           .drag = 2,
                                                           .colors = {style::gold, style::white, style::orange}};
}

void AddDate(CanvasCalendarContent& content, Node& page) {
    const auto tile = Themed(page, "ImageDay", "tile_selected").Size(140).From(Anchor::UpperLeft, 122, -116);
    content.textDay = Label(tile, "TextDay", style::bigCaption).Fill({12, 8, 12, 18});

    // The name docks to the left end of this row and the line to the right, so GenerateMonthText
    // can change both widths without opening a gap at either end. The widths given here, 220 and
    // 300, already make up the 520.
    content.rectMonth = Box(page, "Month").Size(520, 110).Dock(Anchor::UpperLeft, 222, -60);
    content.textMonth = Label(*content.rectMonth, "TextMonth", style::heading)
                            .FontSize(80)
                            .Size(220, 110)
                            .Dock(Anchor::MiddleLeft)
                            .Align(Anchor::MiddleLeft);
    content.rectLine = Pill(*content.rectMonth, "Line", style::sand).Size(300, 10).Dock(Anchor::MiddleRight);
    content.textYear =
        Label(page, "TextYear", style::heading).Tint(style::softInk).Size(180, 110).Dock(Anchor::UpperRight, -46, -60);
}

void AddDays(CanvasCalendarContent& content, Node& page) {
    // The offsets run from -3 * 128 = -384 through 0 to 384. Those are the centres of the grid's
    // columns below, since the grid is 896 wide and centred as well.
    for (int day = 0; day < daysInWeek; ++day) {
        Label(page, "TextWeekday", style::small)
            .Key("Weekday" + std::to_string(day))
            .Size(dayPitch - 14, 56)
            .From(Anchor::UpperCenter, (day - daysInWeek / 2) * dayPitch, -232);
    }

    const auto plane =
        Box(page, "DailyPlane").Size(daysInWeek * dayPitch, mostWeeks * dayPitch).Dock(Anchor::UpperCenter, 0, -268);
    auto& grid = plane.Add<GridLayout>();
    grid.columns = daysInWeek;
    grid.cellSize = {dayPitch, dayPitch};
    // GenerateDailyItems picks a day's slot by its index among the plane's children, so the slots
    // must stay in this order with nothing added before them. Slots without a day keep their empty
    // well.
    for (int slot = 0; slot < daysInWeek * mostWeeks; ++slot) {
        Pill(Box(plane, "Slot"), "ImageWell", style::sand.WithAlpha(0.3f)).Radius(26).Fill(6);
    }
    content.rectDailyPlane = plane;
}

void AddProgress(CanvasCalendarContent& content, Node& root) {
    Art(root, "ImageStar", "star").Size(84).At(-446, barPosition.y + 4);
    content.textProgress = Label(root, "TextProgress", style::note).FontSize(52).Size(166, 80).At(-320, barPosition.y);
    content.rectProgress = Box(root, "Progress").Size(barSize.x, barSize.y).At(barPosition.x, barPosition.y);

    // Has the same size and place as the bar, so a distance from its left edge is also a length
    // along the bar.
    const auto markers = Box(root, "Rewards").Size(barSize.x, barSize.y).At(barPosition.x, barPosition.y);
    // Three rewards are the most that get a marker; GenerateCollectProgress hides the markers that
    // have no reward configured.
    for (int i = 0; i < 3; ++i) {
        // Starts at the bar's right end. The marker for a whole month stays there, while the
        // others are moved to their share of the width.
        const auto marker = Box(markers, "Reward").From(Anchor::MiddleLeft, barSize.x, 0);
        Art(marker, "ImagePointer", "triangle").Size(36, 24).At(0, 46).Rotate(180).Tint(style::cream);
        const auto bubble = Pill(marker, "ImageBubble", style::cream).Size(156, 70).At(0, 88);
        Art(bubble, "ImageGold", "coin").Size(52).At(-44, 0);
        Label(bubble, "Text", style::body).FontSize(38).Size(80, 56).At(26, 0);
        content.rectCollectRewards.push_back(marker);
    }
    // Its place here does not matter: OnProgressComplete moves it onto the coin of the reward that
    // was reached.
    content.rectCoinSpawner = Box(root, "CoinSpawner");
}

void BuildReplayPrice(Node& root) {
    // Shows the same constant that StartDailyChallenge charges, so the price on the button and the
    // price paid cannot differ.
    AddCoinPrice(Shape(root).Fill(), 64).Literal(std::to_string(CanvasCalendarContent::replayPrice));
}

void BuildCalendarContent(Node& root) {
    auto& content = Shape(root).Fill().Add<CanvasCalendarContent>();
    content.rectTitle = TitleSlot(root);

    const auto page = Panel(root, "Page").Size(cardWidth, 1084).At(0, 238);
    AddDate(content, page);
    AddDays(content, page);
    AddProgress(content, root);

    const auto tips = Row(root, "ImageTips", 14).Size(cardWidth, 64).At(0, -552);
    Icon(tips, "ImageIcon", "clock").Size(52);
    Label(tips, "Text", style::note).Key("Come back tomorrow");
    content.imageTips = tips;

    content.groupButton = Box(root, "GroupButton").Size(520, 150).At(0, -650).Add<GroupItem>();
    content.groupButton->isDefaultHide = content.groupButton->interactable = content.groupButton->blocksRaycasts = true;
    content.preButtonNormal = ButtonNormal::prefab;
    content.preButtonContent = {"ReplayPrice", BuildReplayPrice};
}

void BuildCanvasCalendar(Node& root) {
    GameCanvas& overlay = MakeOverlay(root, style::order::overlay);
    auto& calendar = root.Add<CanvasCalendar>();
    calendar.gameCanvas = overlay;
    // These notifications drive the calendar: OnShow builds a new content, OnHideComplete destroys
    // it, and OnEscape leads back to the main canvas.
    Answer(overlay.OnShow, calendar, &CanvasCalendar::Show);
    Answer(overlay.OnHideComplete, calendar, &CanvasCalendar::HideComplete);
    Answer(overlay.OnEscape, calendar, &CanvasCalendar::Escape);
}

// The last part of this path equals `CanvasCalendar::preCalendarContentName`, by which PreLoad
// loads the prefab, so the two must change together.
const auto calendarContent = Prefab::Register("Prefabs/CanvasContent/Pre_CalendarContent", BuildCalendarContent);
const auto dailyParticle = Prefab::Register("Prefabs/Particle/Pre_DailyParticle", BuildDailyParticle);

}  // namespace

const Prefab DailyItem::prefab = Prefab::Register("Prefabs/Common/Pre_DailyItem", BuildDailyItem);
const Prefab CanvasCalendar::prefab{"CanvasCalendar", BuildCanvasCalendar};

}  // namespace Quillmoor
