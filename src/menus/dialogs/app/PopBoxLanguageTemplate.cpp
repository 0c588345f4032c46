/*
 * Builds the language dialog and, as a separate template, the row that PopBoxLanguage makes once
 * for each language. The dialog itself holds only the scrolling list and the marker, which is a
 * child of the list's content and so scrolls with the rows.
 */
#include "engine/assets/Resources.h"
#include "menus/dialogs/DialogKit.h"
#include "menus/dialogs/app/LanguageButton.h"
#include "menus/dialogs/app/PopBoxLanguage.h"
#include "services/ImageTheme.h"
#include "ui/widgets/ScrollUIAutoActive.h"

namespace Quillmoor {
namespace {

using namespace kit;

constexpr Vec2 rowSize{700, 132};

void BuildLanguageButton(Node& root) {
    auto& button = Shape(root).Size(rowSize.x, rowSize.y).Add<LanguageButton>();
    const auto face = Themed(root, "ButtonLanguage", "button_secondary").Fill();
    Tappable(face).OnClick(button, &LanguageButton::OnClick);
    // LanguageButton picks from these with its current flag as the index, so the plain face must
    // come first; it is also the one the row starts with.
    button.sprites = {face->sprite, ThemeSprite("button_accent")};
    button.imageButton = face.node().Get<ImageTheme>();

    const auto rim = Art(face, "Rim", "circle").Size(92).From(Anchor::MiddleLeft, 76, 6);
    button.imageFlag = Picture(rim, "ImageFlag").Fill(5);
    button.textLanguage = Label(face, "TextLanguage", style::caption).Fill({140, 8, 140, 20});
    button.autoActive = root.Add<ScrollUIAutoActive>();
    button.autoActive->Content = face;
}

void BuildLanguage(Node& root) {
    auto& dialog = MakeDialog<PopBoxLanguage>(root, "Language", 1290);
    dialog.preButtonLanguage = {"LanguageButton", BuildLanguageButton};
    // The dialog takes a flag by the language's index, so the order of the sprites matters.
    dialog.LanguageFlags = Resources::LoadSprites("Flags");

    auto& list = Box(root, "List").Fill().Add<ScrollView>();
    BuildScrollColumn(list, 24, {0, 8, 0, 24});
    dialog.rectLanguagePlane = list.viewport;
    dialog.rectLanguages = list.content;

    // Outside the layout the marker takes up no row, and the column doesn't pull it back while it
    // moves.
    const auto marker = Box(*list.content, "Current").From(Anchor::UpperCenter, 0, 0).OutsideLayout();
    // The disc stands 700 / 2 - 76 = 274 right of the row's middle, the mirror image of the flag,
    // which is 76 from the left edge.
    const auto disc = Art(marker, "Disc", "circle").Size(80).At(rowSize.x / 2 - 76, 6);
    dialog.rectCurrent = marker;
    dialog.imageTick = Icon(disc, "ImageTick", "check").Size(54).Tint(style::green);
}

const auto language = Prefab::Register("Prefabs/CanvasContent/PopBox/Pre_PopBoxLanguage", BuildLanguage);

}  // namespace
}  // namespace Quillmoor
