/*
 * Builds the node trees for a Bible verse panel, the blank over a word and a single letter, and
 * wires their parts into the component fields. The three are nested through prefabs: the panel
 * holds the recipe for its blanks, and a blank the recipe for its letters, so nothing below the
 * panel exists until the components instantiate it. Sizes set here are read back at run time as
 * reference measures.
 */
#include "play/panel/BibleTextArea.h"
#include "play/panel/BibleTextTips.h"
#include "play/panel/BibleToolTips.h"
#include "services/look/Kit.h"
#include "ui/widgets/GroupItem.h"

namespace Quillmoor {
namespace {

using namespace kit;

// Serves both as the verse's font size and as the template height of a blank, so a blank over text
// of this size needs no scaling.
constexpr int verseSize = 54;

void BuildLetter(Node& root) {
    auto& letter = Shape(root).From(Anchor::MiddleLeft, 0, 0).Add<BibleTextTips>();
    letter.hintColr = style::night;
    letter.completeColor = style::orange;
    // From the left, as in the verse: kerning can leave a letter less room than it takes.
    letter.text = Label(root, "Text", style::body)
                      .NoShrink()
                      .Align(Anchor::MiddleLeft)
                      .Tint(letter.hintColr.WithAlpha(0))
                      .Fill({0, -20, -40, -20});
}

void BuildToolTips(Node& root) {
    auto& tip = Shape(root).Size(verseSize).Add<BibleToolTips>();
    tip.group = root.Add<CanvasGroup>();
    // A blank starts invisible, because its place is not known until BibleToolTips::Init has run
    // and called Show.
    tip.group->alpha = 0;
    tip.preText = {"Letter", BuildLetter};
    tip.tipsColor = style::gold;
    tip.normalColor = style::stone.WithAlpha(0.6f);
    tip.hideColor = style::gold.WithAlpha(0);

    // The 10 units beyond verseSize are the rim: BibleToolTips::Init subtracts the tip's height
    // from the box's, 64 - 54 = 10, to learn it.
    const auto box = Pill(root, "Blank", tip.normalColor).Size(verseSize + 10).Radius(16);
    tip.rectButton = box;
    tip.imageCanRemove = box;
    tip.button = Tappable(box).OnClick(tip, &BibleToolTips::OnButtonClick);

    const auto badge = Art(box, "ImageLength", "circle").Size(38).Tint(style::blue).From(Anchor::UpperRight, -2, -4);
    tip.imageLengthGroup = badge.Add<CanvasGroup>();
    tip.imageLengthGroup->alpha = 0;
    tip.textLength = Label(badge, "TextLength", style::caption).FontSize(27).Fill(1);
    tip.rectTexts = Box(root, "Letters").Fill();
}

void BuildBibleTextArea(Node& root) {
    auto& area = Shape(root).Size(990, 400).Dock(Anchor::UpperCenter, 0, -206).Add<BibleTextArea>();
    root.Add<CanvasGroup>();
    root.Add<GroupItem>();
    area.preToolTips = {"BibleToolTips", BuildToolTips};
    Panel(root, "Plate").Fill();
    area.text = Label(root, "TextVerse", style::body).FontSize(verseSize).Wrap().NoShrink().Fill({44, 32, 44, 44});
    area.text->format.lineHeight = 1.4f;
}

}  // namespace

const Prefab BibleTextArea::prefab{"BibleTextArea", BuildBibleTextArea};

}  // namespace Quillmoor
