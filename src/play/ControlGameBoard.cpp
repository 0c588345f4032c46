/*
 * Turns the board model into tiles and shadows on screen, and keeps them in step as words leave
 * and letters fall. Building sizes the tiles to fit between floor and bubble, then takes one from
 * the pool for each filled cell. After that the model changes first and the view follows: a tile
 * looks up its own letter in game through CellOf and glides to the cell found. The sideways move
 * comes last, because the centring offset is read from the model after its columns have closed.
 * Gold and tutorial marks sit on the same tiles in quads.
 */
#include "base/Sources.h"
#include "base/Unicode.h"
#include "play/ControlGame.h"
#include "play/board/CanvasQuad.h"
#include "play/board/ImageQuad.h"
#include "play/board/ImageShadow.h"
#include "play/panel/CanvasGameText.h"
#include "services/ControlSound.h"
#include "shell/ControlMain.h"
#include "util/PlatformUtility.h"

namespace Quillmoor {
namespace {

constexpr int largestTile = 160;
constexpr int boardWidth = 1040;
/// Between the floor line and the bottom row, at the design size; and between the top row and the bubble.
constexpr float floorGap = 20;
constexpr float bubbleGap = 20;
/// How far the tiles sink into the floor.
constexpr float sinkDepth = 2;
/// The columns close up once the letters have fallen.
constexpr float fallTime = 0.5f;
constexpr int goldDraws = 101;

/// The cell that holds the tile's letter of its word, if that is on the board.
std::optional<Point> CellOf(const ImageQuad& tile, const GameCore& board) {
    // A tile is matched by its word and letter, not by its position, so the lookup also works on a
    // board whose letters have since moved. The scan stops at the first match.
    for (int i = 0; i < board.dataHeight; ++i) {
        for (int j = 0; j < board.dataWidth; ++j) {
            const Status& cell = board.data(i, j);
            if (!cell.IsEmpty() && cell.no == tile.GetNo() && cell.l == tile.GetL()) return Point{i, j};
        }
    }
    return {};
}

/// Whether a tile still stands on that board: it has not flown off, and its letter is there.
bool IsOnBoard(const ImageQuad& tile, const GameCore& board) {
    return tile.IsCanOperate() && CellOf(tile, board);
}

int DrawGoldCount() {
    const float chance = Sources::random().Value();
    // The bands are 33, 33 and 34 percent: a draw of 0.5 gives 5 gold tiles, and 0.66 or more
    // gives 6.
    return chance < 0.33f ? 4 : chance < 0.66f ? 5 : 6;
}

}  // namespace

// Building

void ControlGame::BuildBoardView() {
    height = game->dataHeight;
    width = game->dataWidth;
    // floorY records where this board was laid, while shadowY may move on with the banner.
    // OnBannerInvisibility works out the drop from the difference.
    floorY = shadowY;
    CalculateQuadScaleAndSize(height, width);
    MoveQuadToCenter(size.x);
    // The floor is measured from the bottom of the canvas and the tiles from its middle, so half
    // the canvas height comes off. quadOffset then lies half a board above the lower edge of the
    // tiles.
    const float bottom = floorY + floorGap * scale - sinkDepth - PlatformUtility::CanvasSize().y / 2;
    quadOffset = bottom + size.y * static_cast<float>(height) / 2;

    shadow2 = preShadow2.Instantiate<ImageShadow2>(canvasQuad->node());
    ResetShadow(false);
    CreateQuads();
}

void ControlGame::CalculateQuadScaleAndSize(int rows, int columns) {
    // The bubble is placed from the top of the screen.
    const float bubbleBottom = canvasGameText->GetImageSelectPosition().y - canvasGameText->GetImageSelectHeight() / 2;
    // The height left for the tiles and their floor gap, once the floor, the sink and the space
    // down to the bubble's lower edge are taken off.
    sizeOffset = PlatformUtility::CanvasSize().y - shadowY - sinkDepth + bubbleBottom - bubbleGap;
    // The floor gap scales with the tiles, so it counts as a fraction of a row: side * rows +
    // floorGap * side / designSize then fills sizeOffset exactly.
    const float byHeight = sizeOffset / (static_cast<float>(rows) + floorGap / ImageQuad::designSize);
    // The width limit is a whole number: 7 columns give 1040 / 7 = 148, while 6 give 173 and are
    // held to 160. The smaller of the height and width limits wins, so tiles stay square. There
    // must be at least one column.
    const float side = std::min(byHeight, static_cast<float>(std::min(largestTile, boardWidth / columns)));
    size = {side, side};
    scale = side / ImageQuad::designSize;
}

// The model's offset counts in half tiles here: an offset of 1 at a tile size of 148 shifts the
// board by 74.
void ControlGame::MoveQuadToCenter(float tileSize) {
    canvasQuadOffset = tileSize * static_cast<float>(game->GetHorizontalOffset()) / 2;
}

void ControlGame::CreateQuads() {
    // Rows are laid from the last to the first, which sets the order of the tiles in quads and
    // under the canvas.
    for (int i = height - 1; i >= 0; --i) {
        for (int j = 0; j < width; ++j) {
            const Status& cell = game->data(i, j);
            if (cell.IsEmpty()) continue;
            ImageQuad& tile = quadPool->GetObject();
            tile.node().SetParent(canvasQuad->node(), false);
            tile.SetHeight(height);
            tile.SetWidth(width);
            tile.SetDataPosition({i, j});
            tile.SetSize(size.x, size.y);
            tile.SetOffset(quadOffset);
            tile.SetHorizontalOffset(canvasQuadOffset);
            tile.SetNo(cell.no);
            tile.SetL(cell.l);
            tile.SetText(cell.c);
            // The target is worked out from the values just set on the tile, so this call has to
            // follow them.
            tile.CalculateTargetPosition();
            quads.emplace_back(tile);
        }
    }
    canvasQuad->ShowQuads(quads);
}

// The pointers are borrowed from quads. Tiles that have left the board stay in quads until
// GameStop, so code that means the standing tiles goes through this filter.
std::vector<ImageQuad*> ControlGame::OperableQuads() const {
    std::vector<ImageQuad*> tiles;
    for (const auto& tile : quads) {
        if (tile->IsCanOperate()) tiles.push_back(tile.get());
    }
    return tiles;
}

// Tiles that can no longer be operated are passed over: they may still carry the cell they left,
// and another tile may have fallen into it. Answers null if no tile stands there.
ImageQuad* ControlGame::QuadAt(Point cell) const {
    const auto found = std::ranges::find_if(
        quads, [&](const auto& tile) { return tile->IsCanOperate() && tile->GetDataPosition() == cell; });
    return found == quads.end() ? nullptr : found->get();
}

// Keeps the order of the cells, so the first and last tiles are the ends of a run. Cells without a
// tile are skipped, which can make the result shorter than the input.
std::vector<ImageQuad*> ControlGame::QuadsAt(const std::vector<Point>& cells) const {
    std::vector<ImageQuad*> tiles;
    for (const Point cell : cells) {
        if (ImageQuad* tile = QuadAt(cell)) tiles.push_back(tile);
    }
    return tiles;
}

void ControlGame::OnBannerInvisibility(float bannerHeight) {
    shadowY -= bannerHeight;
    // Before a start, the new shadowY is enough, since BuildBoardView reads it. A board already at
    // or below the new floor stays where it is.
    if (!isStart || floorY <= shadowY) return;
    // The exchange yields the old floor: with floorY at 300 and shadowY now at 200, drop is 100
    // and floorY becomes 200. Tiles and shadows all move by that same amount, and the tile size
    // stays.
    const float drop = std::exchange(floorY, shadowY) - shadowY;
    quadOffset -= drop;
    for (ImageQuad* tile : OperableQuads()) tile->ResetBottomButton(drop);
    if (shadow2) shadow2->ResetBottomButton(drop);
    for (const auto& shadow : shadows) shadow->ResetBottomButton(drop);
}

// Gold tiles

void ControlGame::RandomGoldQuad() {
    // The daily challenge aims at one gold tile for each word. Other modes draw 4 to 6.
    int wanted = Mode() == GameMode::DailyChallenge ? static_cast<int>(wordsNo.size()) : DrawGoldCount();
    std::set<int> wordsWithout;
    for (const Word& word : wordsNo) wordsWithout.insert(word.no);

    Random random(Now().Millisecond());
    // Draws may hit a word that has had its turn or a tile that is gold already, so the loop is
    // bounded. If the draws run out, the board simply has fewer gold tiles. Pick needs at least
    // one tile in quads.
    for (int draw = 0; draw < goldDraws && wanted > 0; ++draw) {
        ImageQuad& tile = *random.Pick(quads);
        // No word gets a second one before every word has its first.
        const bool isDue = wordsWithout.empty() || wordsWithout.erase(tile.GetNo()) > 0;
        if (!isDue || tile.IsGoldQuad()) continue;
        tile.SetGoldQuad(true);
        --wanted;
    }
}

// Presence of the cell in the map is what counts; the bool beside it is not read. Tiles whose cell
// is not listed lose their gold.
void ControlGame::CheckGoldQuad(const std::map<Point, bool>& goldQuadList) {
    for (const auto& tile : quads) tile->SetGoldQuad(goldQuadList.contains(tile->GetDataPosition()));
}

// Cells are those of the given board, which may differ from where the tiles stand now. Gold tiles
// whose letter is missing there are left out.
std::map<Point, bool> ControlGame::GoldCellsOn(const GameCore& board) const {
    std::map<Point, bool> cells;
    for (const ImageQuad* tile : OperableQuads()) {
        if (!tile->IsGoldQuad()) continue;
        if (const auto cell = CellOf(*tile, board)) cells[*cell] = true;
    }
    return cells;
}

void ControlGame::SendLeavingGold(const GameCore& saved) {
    for (const auto& tile : quads) {
        // A coin goes out for gold that the saved board no longer holds. IsGoldSent keeps a later
        // save from sending a second coin for the same tile.
        if (!tile->IsGoldQuad() || tile->IsGoldSent() || IsOnBoard(*tile, saved)) continue;
        tile->SendGoldCoin(GoldOnTheWay::Send(ImageQuad::goldValue));
    }
}

// Gold already sent is not paid again, only unmarked. Unsent gold still on the board stays for
// later, and unsent gold that has left it is paid at once. Clearing the mark keeps a repeated call
// from paying twice.
void ControlGame::PayWaitingGold() {
    for (const auto& tile : quads) {
        if (!tile->IsGoldQuad()) continue;
        const bool isSent = tile->IsGoldSent();
        if (!isSent && game && IsOnBoard(*tile, *game)) continue;
        if (!isSent) control->Bonus(ImageQuad::goldValue);
        tile->SetGoldQuad(false);
    }
}

// Removing and settling

void ControlGame::RemoveFromModel(int no) {
    game->CheckRemoveWord(no);
    // The tiles must take over their letters' identity after the check and before RemoveWord,
    // while their positions still match the cells. Later lookups by CellOf and the choice of tiles
    // in RemoveQuads depend on it.
    ResetQuadsData();
    game->RemoveWord();
    game->ClearStartAndEnd();
}

void ControlGame::ResetQuadsData() {
    for (ImageQuad* tile : OperableQuads()) {
        const Status& cell = game->data[tile->GetDataPosition()];
        tile->SetNo(cell.no);
        tile->SetL(cell.l);
    }
}

// Moves only the view: each tile of the word flies to the text slot at its own index, and at()
// throws if there is no such slot. The model gives up the word separately, in RemoveFromModel or
// through ToWin.
void ControlGame::RemoveQuads(int no) {
    controlSound->PlayRight();
    std::vector<Vec2> slots;
    const float letterSize = canvasGameText->GetCharPositionAndScale(no, slots);
    OnRemoveWord.Raise(no);
    for (ImageQuad* tile : OperableQuads()) {
        if (tile->GetNo() == no) tile->HideImageAndMove(slots.at(tile->GetL()), letterSize, Mode() == GameMode::Bible);
    }
    GameSave(false);
}

// Flown tiles are parked under the pool's node and switched off but remain in quads, so GameStop
// is still the one place that hands them back to the pool.
void ControlGame::DisableQuadRemoved(int no) {
    for (const auto& tile : quads) {
        if (tile->IsCanOperate() || tile->GetNo() != no) continue;
        tile->node().SetParent(*canvasQuadPool);
        tile->node().SetActive(false);
    }
}

// The model falls at once while the tiles glide. The sideways step waits half a second for them,
// or follows directly if nothing has to fall. PrepareItemTarget may run that pending step early.
void ControlGame::SettleAfterRemoval() {
    ResetShadow(false);
    if (!game->HasVerticalMove()) return GameHorizontalMove();
    game->GravityVerticalMove();
    MoveQuads(false);
    Invoke(horizontalMoveStep, fallTime, [this] { GameHorizontalMove(); });
}

void ControlGame::GameHorizontalMove() {
    game->GravityHorizontalMove();
    // The offset has to be read after the columns close and before MoveQuads and ResetShadow,
    // which both use it.
    MoveQuadToCenter(size.x);
    MoveQuads(true);
    ResetShadow(true);
    // The target may read straight only now that the columns have closed.
    if (!isAutoMove) RefreshShowQuadMagnifier();
}

void ControlGame::MoveQuads(bool isToCenter) {
    for (ImageQuad* tile : OperableQuads()) {
        const std::optional<Point> cell = CellOf(*tile, *game);
        // A letter that is no longer in the model has no cell to go to, so its tile keeps its
        // target.
        if (!cell) continue;
        tile->SetMoveMode(ImageQuad::MoveMode::Glide);
        if (isToCenter) tile->SetHorizontalOffset(canvasQuadOffset);
        tile->SetDataPosition(*cell);
        tile->CalculateTargetPosition();
    }
    canvasQuad->SortChildren();
}

void ControlGame::ResetMoveQuads() {
    MoveQuads(true);
    for (ImageQuad* tile : OperableQuads()) tile->ResetMove();
}

// Shadows

void ControlGame::ResetShadow(bool isToCenter) {
    int span = 0;
    int offset = 0;
    // The settled copy of the board decides which columns need a shadow, so shadows suit the board
    // as it will stand after the fall.
    std::vector<bool> needsShadow = GetGameNextStatus().HasBottomValue(span, offset);
    if (shadow2) shadow2->SetLength(span, offset, size.x, floorY, scale, canvasQuadOffset, isToCenter);

    std::vector<Ref<ImageShadow1>> kept;
    for (const auto& shadow : shadows) {
        if (!needsShadow[shadow->GetDataPosition()]) {
            shadow->Destroy();
            continue;
        }
        // Clearing the flag leaves just the columns still lacking a shadow for the loop below. If
        // columns 1 and 2 need one and 0 and 1 have one, 0 is destroyed, 1 kept and 2 created.
        needsShadow[shadow->GetDataPosition()] = false;
        shadow->ResetHorizontalOffset(width, size.x, floorY, canvasQuadOffset, isToCenter);
        kept.push_back(shadow);
    }
    for (int column = 0; column < width; ++column) {
        if (!needsShadow[column]) continue;
        auto& shadow = preShadow1.Instantiate<ImageShadow1>(canvasQuad->node());
        shadow.node().SetScale(scale);
        shadow.SetDataPosition(column, width, size.x, floorY, canvasQuadOffset);
        shadow.Display();
        kept.emplace_back(shadow);
    }
    shadows = std::move(kept);
}

void ControlGame::ClearShadows() {
    // The members are emptied before the nodes are destroyed, so a second call finds nothing to
    // do.
    if (const auto bar = std::exchange(shadow2, {})) bar->node().Destroy();
    for (const auto& shadow : std::exchange(shadows, {})) shadow->Destroy();
}

// The tutorial

void ControlGame::SetQuadGuide(const std::string& word) {
    // By the run that spells it: the tiles that were laid for the word may not be the ones that read straight.
    const std::vector<Point> cells = GuideCells(word);
    guidePoints = {cells.begin(), cells.end()};
    // The flag goes to the tiles outside the word; those that spell it have it cleared.
    for (ImageQuad* tile : OperableQuads()) tile->SetIsGuide(!guidePoints.contains(tile->GetDataPosition()));
}

void ControlGame::ClearQuadGuide() {
    guidePoints.clear();
    for (const auto& tile : quads) tile->SetIsGuide(false);
}

// Gives the target positions of the run's end tiles, not where they are in mid-glide. Both are
// zero when the answer is false.
bool ControlGame::GetGuidePosition(const std::string& word, Vec2& first, Vec2& last) const {
    const std::vector<ImageQuad*> tiles = QuadsAt(GuideCells(word));
    first = tiles.empty() ? Vec2{} : tiles.front()->GetTargetPosition();
    last = tiles.empty() ? Vec2{} : tiles.back()->GetTargetPosition();
    return !tiles.empty();
}

std::vector<Point> ControlGame::GuideCells(const std::string& word) const {
    // Without a game the number is -1 as well, so the next line does not touch game.
    const int no = game ? game->GetWordNo(ToUpper(ToUtf16(word))) : -1;
    return no == -1 ? std::vector<Point>() : game->GetCanRemovePoints(no);
}

}  // namespace Quillmoor
