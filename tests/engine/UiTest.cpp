/*
 * Checks the user interface through what a player would notice: which button a tap reaches, where
 * layouts put their children, how a list scrolls, where text breaks and which colours end up in
 * the picture. Clicks gather in one string that ClicksAt empties, so an empty result means that no
 * button reacted. Positions are world units with the origin in the middle and y pointing up. The
 * expected numbers rely on nodes being 100 by 100 unless sized otherwise. Layouts and scrolling
 * need frames to pass before they can be read.
 */
#include "engine/EngineTest.h"
#include "engine/input/EventSystem.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"

namespace Quillmoor {
namespace {

class UiTest : public EngineTest {
protected:
    std::string clicks;

    Button& AddButton(std::string_view name, Node& parent = Scene::Root()) {
        auto& button = Add(name, parent).Add<Button>();
        button.onClick.Subscribe(button, [this, &button] { clicks += button.node().name; });
        return button;
    }

    std::string ClicksAt(Vec2 point) {
        Tap(point);
        return std::exchange(clicks, "");
    }

    static Image& AddSquare(Color color, Node& parent = Scene::Root()) {
        auto& image = Add("Square", parent).Add<Image>();
        image.sprite = Sprite::Solid();
        image.color = color;
        return image;
    }
};

struct Cell : Component, ListCell {
    // Counts the cells ever created, across tests, so a test that uses it sets it to 0 first.
    static inline int made = 0;
    int index = -1;

    void Awake() override { ++made; }
    void ScrollCellIndex(int bound) override { index = bound; }
    // An index of -1 marks a cell that shows nothing at present, and CellAt skips it.
    void ScrollCellReturn() override { index = -1; }
};

/// 100 cells of 100 units in a viewport of 400.
RecyclingList& AddList(Node& node) {
    node.sizeDelta = {400, 400};
    auto& list = node.Add<RecyclingList>();
    list.content = node.AddChild("Content");
    // Hung from its top edge, the content grows downwards as cells are added.
    list.content->anchorMin = list.content->anchorMax = list.content->pivot = {0.5f, 1};
    list.content->Add<LinearLayout>();
    list.content->Add<SizeFitter>().fitHeight = true;
    list.cellPrefab = {"Cell", [](Node& root) { root.Add<Cell>(); }};
    list.totalCount = 100;
    return list;
}

int CellAt(const RecyclingList& list, float y) {
    for (const Cell* cell : list.content->GetAllInChildren<Cell>()) {
        if (cell->index >= 0 && cell->node().WorldBounds().Contains({0, y})) return cell->index;
    }
    return -1;
}

TEST_F(UiTest, ATapGoesToTheTopmostThingThatCatchesIt) {
    AddButton("low");
    Node& layer = Add("Layer");
    auto& group = layer.Add<CanvasGroup>();
    AddButton("high", layer);
    EXPECT_EQ(ClicksAt({}), "high");
    // The buttons reach 50 to each side, so 60 misses both.
    EXPECT_EQ(ClicksAt({60, 0}), "");

    group.interactable = false;
    // A group that is not interactable still catches the tap, so the button below gets nothing.
    // Only when it stops blocking raycasts does the tap fall through.
    EXPECT_EQ(ClicksAt({}), "");
    group.blocksRaycasts = false;
    EXPECT_EQ(ClicksAt({}), "low");

    group.interactable = group.blocksRaycasts = true;
    layer.Add<Mask>();
    layer.sizeDelta = {20, 20};
    // The upper button would reach this point by its own size, but the mask of 20 by 20 cuts it
    // off at 10.
    EXPECT_EQ(ClicksAt({30, 0}), "low");
    layer.Add<Canvas>().sortingOrder = -1;
    EXPECT_EQ(ClicksAt({}), "low");

    // Pressing on a button and letting go outside it is no click.
    Drag({}, {200, 0});
    EXPECT_EQ(clicks, "");
}

TEST_F(UiTest, OnlyTheDevicesLayerReactsWhileInputIsOffOrTheGameIsCovered) {
    AddButton("game");
    AddButton("device", Scene::SystemLayer()).node().anchoredPosition = {200, 0};
    // Switching input off and covering the game are tested apart, and neither may silence the
    // system layer.
    EventSystem::Current().enabled = false;
    EXPECT_EQ(ClicksAt({}), "");
    EXPECT_EQ(ClicksAt({200, 0}), "device");

    EventSystem::Current().enabled = true;
    engine.SetPaused(Engine::PauseReason::Covered, true);
    EXPECT_EQ(ClicksAt({}), "");
    EXPECT_EQ(ClicksAt({200, 0}), "device");
}

TEST_F(UiTest, AFlickWithinOneFrameIsSeenWhole) {
    Input& input = Input::Current();
    input.PressAt({1, 1});
    input.MoveTo({2, 2});
    input.MoveTo({3, 3});
    input.ReleaseAt({3, 3});
    // Four inputs arrive before a single frame. They are handed out one phase a frame, with both
    // moves merged into the last position, so the tap's beginning and end are not lost.
    for (const auto& [phase, x] : {std::pair{TouchPhase::Began, 1}, {TouchPhase::Moved, 3}, {TouchPhase::Ended, 3}}) {
        Frames(1);
        ASSERT_TRUE(Input::FirstTouch());
        EXPECT_EQ(Input::FirstTouch()->phase, phase);
        EXPECT_EQ(Input::FirstTouch()->position.x, x);
    }
    Frames(1);
    EXPECT_FALSE(Input::FirstTouch());
}

TEST_F(UiTest, NestedLayoutsSizeThemselvesFromTheirChildren) {
    Node& column = Add("Column");
    auto& layout = column.Add<LinearLayout>();
    layout.spacing = 10;
    layout.padding = Insets::All(5);
    column.Add<SizeFitter>().fitHeight = true;
    Node& first = Add("First", column);
    first.Add<LayoutElement>().preferredHeight = 40;
    Add("Hidden", column).SetActive(false);
    Node& grid = Add("Grid", column);
    grid.Add<GridLayout>().columns = 2;
    Node* last = nullptr;
    for (int i = 0; i < 3; ++i) last = &Add("Cell", grid);
    Frames(1);

    // The terms are padding, first child, spacing, grid and padding, 260 in all. Three cells in
    // two columns make two rows of 100, and the hidden child adds neither height nor spacing.
    EXPECT_EQ(column.Size().y, 5 + 40 + 10 + 200 + 5);
    EXPECT_THAT(first.WorldPosition(), IsNear(Vec2{0, 105}));
    // The column's top is at 130. Less 5, 40 and 10, the grid starts at 75, so its second row is
    // centred at -75, and the third cell sits in the left column.
    EXPECT_THAT(last->WorldPosition(), IsNear(Vec2{-50, -75}));
}

TEST_F(UiTest, ARecyclingListCoversItsViewportWithFewCellsAndSpringsBackAtItsEnds) {
    Cell::made = 0;
    auto& list = AddList(Add("List"));
    list.RefillCells(50);
    // Lies in the content without being laid out, and is there to show that dragging across a
    // button does not click it.
    AddButton("inside", *list.content).node().Add<LayoutElement>().ignoreLayout = true;
    Frames(1);
    EXPECT_EQ(CellAt(list, 190), 50);

    Drag({0, -190}, {0, 190});
    const int released = CellAt(list, 190);
    Frames(240);
    EXPECT_GT(CellAt(list, 190), released + 2) << "it should glide on";

    // The comma keeps both calls in the loop. Short, fast drags carry the list past its end, and
    // the frames after them let it spring back.
    for (int flick = 0; flick < 20; ++flick) Drag({0, -190}, {0, 190}, 3), Frames(20);
    Frames(120);
    EXPECT_NEAR(list.content->WorldBounds().min.y, -200, 0.5f);
    EXPECT_EQ(CellAt(list, -190), 99);

    // The pointer must be over the list for the wheel to reach it.
    Input::Current().MoveTo(Camera::Current().WorldToScreen({}));
    for (int notch = 0; notch < 80; ++notch) Input::Current().TurnWheel(1), Frames(6);
    Frames(60);
    EXPECT_EQ(CellAt(list, 190), 0);
    EXPECT_NEAR(list.content->WorldBounds().max.y, 200, 0.5f);
    // About five cells fill the view, so 100 entries must be served by reusing cells.
    EXPECT_LT(Cell::made, 20);
    EXPECT_EQ(clicks, "");
}

TEST_F(UiTest, TextWrapsOnlyWhereItsLanguageAllows) {
    auto& text = Add("Text").Add<Text>();
    const std::tuple<std::string, float, std::size_t> cases[] = {
        // The text, the width, and the letter that starts the second line.
        {"swipe the words", 200, 10},
        {"ยินดีด้วยคุณได้รับเหรียญ", 170, 9},
        {"ねこがいる。はい", 210, 4},
        {"단어를 찾으세요", 200, 4},
    };
    for (const auto& [words, width, secondLine] : cases) {
        text.text = words;
        text.node().sizeDelta = {width, 400};
        const auto& boxes = text.Layout().characters;
        // Finds the first letter that sits lower than the opening one. In "swipe the words" that
        // is the w at index 10. Thai breaks between words without spaces, and in the Japanese line
        // る goes down with the full stop, which does not start a line.
        const auto lower = std::ranges::find_if(boxes, [&](const Rect& box) { return box.min.y < boxes[0].min.y; });
        EXPECT_EQ(lower - boxes.begin(), secondLine) << words;
        EXPECT_FALSE(text.Layout().overflows) << words;
    }
}

TEST_F(UiTest, BestFitTakesTheLargestSizeThatBreaksNoWord) {
    auto& text = Add("Text").Add<Text>();
    text.text = "Benachrichtigungen";
    text.node().sizeDelta = {200, 400};
    EXPECT_TRUE(text.Layout().overflows);

    text.format.bestFit = true;
    const int chosen = text.Layout().fontSize;
    EXPECT_EQ(text.Layout().lineCount, 1);
    // Replacing the whole format also turns best fit off. One size larger has to overflow, which
    // proves that the chosen size was the largest.
    text.format = {.fontSize = chosen + 1};
    EXPECT_TRUE(text.Layout().overflows);
}

TEST_F(UiTest, TagsStyleTheTextAndAnythingElseIsShownAsItStands) {
    const auto styled = StyledText::Parse("a<b>b<size=70>c</size></b><color=\"#0000\">d</color> 1<2 </b><color=zz>");
    // The closing tag without an opening one and the colour that cannot be read remain as plain
    // text, and the styles are indexed by the letters that are left.
    EXPECT_EQ(styled.letters, u"abcd 1<2 </b><color=zz>");
    EXPECT_EQ(styled.styles[2], (CharStyle{.bold = true, .size = 70}));
    EXPECT_EQ(styled.styles[3].color, (Color{0, 0, 0, 0}));
    EXPECT_EQ(styled.styles[4], CharStyle{});
}

TEST_F(UiTest, DrawingHonoursOrderMasksFadesAndFills) {
    constexpr Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    Node& masked = Add("Masked");
    masked.Add<Canvas>().sortingOrder = 1;
    masked.Add<Mask>().cornerRadius = 50;
    AddSquare(red, masked).node().sizeDelta = {180, 180};
    Image& behind = AddSquare(blue);
    behind.node().sizeDelta = {200, 200};
    behind.node().Add<CanvasGroup>().alpha = 0.5f;
    behind.fill = Image::Fill::Radial;
    behind.fillAmount = 0.75f;
    auto& text = Add("Text").Add<Text>();
    text.text = "A ก あ 가";
    text.node().anchoredPosition.y = 400;
    Frames(1);

    const auto picture = engine.Capture(Rect::Around({}, {200, 200}), 200, 200);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->At(100, 100), (Pixel{255, 0, 0, 255}));
    // The point is 45 from the centre both ways: inside the mask's square, but about 64 away and
    // so beyond its radius of 50. What shows is blue at half alpha over black, about 128.
    EXPECT_NEAR(picture->At(145, 145).b, 128, 2) << "outside the round mask";
    EXPECT_EQ(picture->At(20, 20), (Pixel{0, 0, 0, 255})) << "the unfilled quarter";

    const DrawList first = engine.Paint(960);
    // The mask, the fade, the radial fill and letters of four scripts must all fit into one batch.
    EXPECT_EQ(first.batches.size(), 1u);
    Frames(1);
    EXPECT_TRUE(first == engine.Paint(960)) << "a still frame must be recognised as such";
}

}  // namespace
}  // namespace Quillmoor
