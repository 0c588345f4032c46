/*
 * Builds in code the node trees for the tile, its flying letters, the two shadows, the board layer
 * and the level controller. Each builder receives a root node, adds the components and fills in
 * the references that they use later without looking them up. A Prefab pairs such a builder with a
 * name, and smaller prefabs are handed to the component that will spawn them. The tags and shadow
 * names set here are what CanvasQuad sorts its children by.
 */
#include "play/ControlGame.h"
#include "play/board/CanvasQuad.h"
#include "play/board/ImageQuad.h"
#include "play/board/ImageShadow.h"
#include "play/board/QuadText.h"
#include "play/bonus/TextBonus.h"
#include "play/complete/ImageGreat.h"
#include "play/complete/ImageUnbelievable.h"
#include "play/effects/ItemAnimation.h"
#include "play/effects/LetterParticle.h"
#include "play/entrance/LetterAnimation.h"
#include "services/ImageTheme.h"
#include "services/look/Kit.h"
#include "ui/effects/GoldCoin.h"
#include "ui/follow/FollowAlpha.h"
#include "ui/follow/FollowPosition.h"

namespace Quillmoor {
namespace {

using namespace kit;

constexpr float tileSize = ImageQuad::designSize;
constexpr style::TextStyle letter{.size = 95, .color = style::white};
/// Around a white letter that has no tile behind it.
constexpr Text::Effect flyingShadow{style::ink, 0.08f};

TextPiece Letter(Node& parent) {
    // The pivot lifts it to the middle of the face, which is above the lip, at any scale.
    return Label(parent, "TextLetter", letter).NoShrink().Size(tileSize).Pivot(0.5f, 0.47f);
}

void BuildQuadText(Node& root) {
    auto& quadText = root.Add<QuadText>();
    quadText.text = Label(root, "TextLetter", letter).NoShrink().Size(tileSize);
    quadText.text->outline = flyingShadow;
    quadText.colorComplete = style::orange;
}

void BuildTextBonus(Node& root) {
    auto& copy = root.Add<TextBonus>();
    copy.text = Letter(root).Tint(style::gold);
    copy.text->outline = flyingShadow;
}

void BuildQuad(Node& root) {
    auto& tile = Shape(root).Size(tileSize).Tag(ImageQuad::sortTag).Add<ImageQuad>();
    tile.group = root.Add<CanvasGroup>();
    tile.letterAnimation = root.Add<LetterAnimation>();
    // The group is shared, so the entrance can fade the whole tile, which ImageQuad::Init has left
    // at alpha 0.
    tile.letterAnimation->canvasGroup = tile.group;
    // The order is fixed by normalFace, selectedFace and hintFace, which index this array as 0, 1
    // and 2.
    tile.sprites = {{{ThemeSprite("tile"), style::ink},
                     {ThemeSprite("tile_selected"), style::white},
                     {ThemeSprite("tile_hint"), style::white}}};
    // Tiles stand a full tile size apart, so 126 in 130 leaves a gap of 4 between neighbours at
    // the design size.
    tile.image = Picture(root, "ImageTile", tile.sprites[0].sprite).Size(tileSize - 4);
    tile.text = Letter(root);
    // Kept aside instead of being set on the letter, since Init clears the letter's outline while
    // it lies on a tile.
    tile.textShadow = flyingShadow;
    // The position is provisional: ImageQuad::SetSize places the badge anew, scaled with the tile.
    tile.imageGold = Box(root, "ImageGold").From(Anchor::UpperRight, 0, 0).Size(50);
    Art(*tile.imageGold, "ImageCoin", "coin").Size(46).At(6, 6);
    tile.preQuadText = {"QuadText", BuildQuadText};
    tile.preTextBonus = {"TextBonus", BuildTextBonus};
    // The capture refers to the component, not to the local name, so it stays valid after this
    // function returns.
    root.Add<ImageTheme>().imageQuad.Subscribe(tile, [&tile] { tile.RefreshSprite(); });
}

void StandOnFloor(Node& root) {
    Shape(root).Tag(ImageShadow::sortTag).From(Anchor::LowerCenter, 0, 0).Add<UIPositionNew>();
}

void BuildColumnShadow(Node& root) {
    StandOnFloor(root);
    // 20 wider than the tile on either side. The pivot at a quarter of the height puts 14 below
    // the anchor and 42 above it. It starts fully transparent.
    auto& image = Shape(root).Size(tileSize + 40, 56).Pivot(0.5f, 0.25f).Add<Image>();
    image.sprite = ArtSprite("glow");
    image.stateTint = style::shade;
    image.color.a = 0;
    root.Add<UIAlpha>();
    root.Add<ImageShadow1>();
}

void BuildFloorBar(Node& root) {
    StandOnFloor(root);
    Pill(root, "ImageBar", style::glass).Fill({-2, 10, -2, 16});
    root.Add<ImageShadow2>();
}

void BuildCanvasQuad(Node& root) {
    // CanvasQuad fetches a CanvasAlpha from this same node without a check, so the layer must have
    // one before Display or Disappear is called.
    MakeFadingLayer(root, style::order::board);
    root.Add<CanvasQuad>();
}

void BuildControlGame(Node& root) {
    auto& game = root.Add<ControlGame>();
    game.canvasQuadPool = Box(root, "CanvasQuadPool");
    game.preQuad = ImageQuad::prefab;
    // CanvasQuad::CompareTransform looks for "Shadow1" and "Shadow2" in node names. Under another
    // name a shadow would be compared as a tile, and it has no ImageQuad to read a cell from.
    game.preShadow1 = {"ImageShadow1", BuildColumnShadow};
    game.preShadow2 = {"ImageShadow2", BuildFloorBar};
    game.preImageGreat = ImageGreat::prefab;
    game.preUnbelievable = ImageUnbelievable::prefab;
    game.preGoldCoin = GoldCoin::prefab;
    game.preItemAnimation = ItemAnimation::prefab;
    game.preLetterParticle = LetterParticle::prefab;
}

}  // namespace

const Prefab ImageQuad::prefab{"ImageQuad", BuildQuad};
const Prefab CanvasQuad::prefab{"CanvasQuad", BuildCanvasQuad};
const Prefab ControlGame::prefab{"ControlGame", BuildControlGame};

}  // namespace Quillmoor
