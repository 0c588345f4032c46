/*
 * Fills the guide card and keeps it fitted to its message. The text and the button are created on
 * first use and reused afterwards, and the setters return the card so that calls can be chained.
 * Changing the width or the message refits the card before the setter returns, so callers can read
 * its size straight away.
 */
#include "play/tutorial/GuideMessageBox.h"

#include "engine/ui/Layout.h"
#include "ui/widgets/ButtonNormal.h"
#include "ui/widgets/PopBoxTextNormal.h"

namespace Quillmoor {
namespace {

constexpr int textSize = 50;

}  // namespace

GuideMessageBox& GuideMessageBox::SetTextWidth(float width) {
    rectMessage->Get<LayoutElement>()->preferredWidth = width;
    return FitToMessage();
}

GuideMessageBox& GuideMessageBox::SetMessage(std::string_view text) {
    Message().SetText(text);
    return FitToMessage();
}

GuideMessageBox& GuideMessageBox::SetMessageKey(std::string_view key) {
    Message().SetTextKey(key);
    return FitToMessage();
}

GuideMessageBox& GuideMessageBox::SetButton(std::string_view text, std::function<void()> onClick) {
    ButtonFor(std::move(onClick)).SetText(text);
    return *this;
}

GuideMessageBox& GuideMessageBox::SetButtonWithKey(std::string_view key, std::function<void()> onClick) {
    ButtonFor(std::move(onClick)).SetTextKey(key);
    return *this;
}

PopBoxTextNormal& GuideMessageBox::Message() {
    if (!message) {
        message = preTextNormal.Instantiate<PopBoxTextNormal>(*rectMessage).SetTextSize(textSize, false, 1, textSize);
    }
    return *message;
}

ButtonNormal& GuideMessageBox::ButtonFor(std::function<void()> onClick) {
    rectButton->SetActive(true);
    if (!button) button = preButtonNormal.Instantiate<ButtonNormal>(*rectButton);
    return button->SetOnClick(*this, std::move(onClick));
}

GuideMessageBox& GuideMessageBox::FitToMessage() {
    // The text's height follows from its width.
    RebuildLayout(node());
    // The first rebuild gives the text its width, this line takes the height from that, and the
    // second rebuild passes it on to the card. Without a message, as when the width is set first,
    // the height stays as it was.
    if (message) rectMessage->Get<LayoutElement>()->preferredHeight = message->text->PreferredHeight();
    RebuildLayout(node());
    return *this;
}

}  // namespace Quillmoor
