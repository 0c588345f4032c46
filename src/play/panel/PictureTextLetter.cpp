/*
 * Shows one letter of a word's label, either hidden, clear and shrunk, or white at full size. The
 * fade runs on the text and the scaling on the node, so stopping both takes two calls.
 */
#include "play/panel/PictureTextLetter.h"

#include "base/Unicode.h"
#include "play/panel/PanelLetters.h"
#include "play/panel/Script.h"

namespace Quillmoor {

void PictureTextLetter::Init(std::u16string_view cluster, std::size_t index) {
    if (IsThai()) text->format.fontSize -= 5;
    // For index 1 of three, the first and third are wrapped in `Unseen`, but still take part in
    // the shaping.
    text->text =
        Unseen(ToUtf8(cluster.substr(0, index))) + ToUtf8(cluster[index]) + Unseen(ToUtf8(cluster.substr(index + 1)));
    text->color = Color::Clear();
    node().sizeDelta.x = text->PreferredWidth();
    node().SetScale(collapsedScale);
}

Vec2 PictureTextLetter::Hint(float fadeTime) {
    KillTweens(*text);
    // The pop waits for the fade: a `fadeTime` of 0.5 gives 0.75 seconds.
    FadeTo(*text, 1, fadeTime * 1.5f).OnComplete(*this, [this] { PopLetter(node()); });
    return node().WorldPosition();
}

Vec2 PictureTextLetter::ShowLetter() {
    // First, or a running hint could overwrite the values set below.
    StopTweens();
    text->color = Color::White();
    node().SetScale(1);
    return node().WorldPosition();
}

void PictureTextLetter::HideLetter() {
    constexpr float hideTime = 0.25f;
    StopTweens();
    FadeTo(*text, 0, hideTime);
    ScaleTo(node(), collapsedScale, hideTime);
}

std::pair<float, float> PictureTextLetter::GetVertsHeight() const {
    const Rect ink = text->Layout().ink;
    return {ink.min.y, ink.max.y};
}

void PictureTextLetter::StopTweens() {
    KillTweens(*text);
    KillTweens(node());
}

}  // namespace Quillmoor
