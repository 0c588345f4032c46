/*
 * Edits one line of text, kept as UTF-16 units with a caret index and a flag for having all of it
 * selected. The static `editing` holds the field that has the keyboard; a press sets it, and
 * Update then feeds each frame's keys and typed text into the letters before it looks for what
 * ends the editing. Show carries this state over to the label, placeholder and cursor, so a change
 * is seen after the next Show.
 */
#include "engine/ui/controls/TextField.h"

#include "base/Unicode.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Quillmoor {
namespace {

constexpr float caretWidth = 3;

// The later half of a surrogate pair. An emoji takes two units, and the caret must not stop
// between them.
bool IsSecondHalf(char16_t unit) {
    return unit >= 0xdc00 && unit <= 0xdfff;
}

}  // namespace

void TextField::Awake() {
    CatchTouches(node());
    label->format.richText = false;
    label->format.wrap = false;
    Show();
}

std::string TextField::GetText() const {
    return ToUtf8(letters);
}

void TextField::SetText(std::string_view text) {
    beforeEdit = letters = ToUtf16(text);
    caret = static_cast<int>(letters.size());
    Show();
}

bool TextField::IsTappable() const {
    return CanvasGroup::Allows(node());
}

void TextField::OnPointerDown(const PointerEvent&) {
    if (!IsTappable()) return;
    // A further press on the same field selects everything again but leaves `beforeEdit` alone, so
    // Escape still undoes the whole editing.
    if (editing != this) {
        if (editing) editing->EndEdit();
        editing = this;
        beforeEdit = letters;
    }
    allSelected = true;
    caret = static_cast<int>(letters.size());
}

void TextField::Update() {
    if (editing != this) return;
    // Comes before the test for Return, so letters typed in the same frame are still in the text
    // that EndEdit reports.
    ReadKeyboard();
    Show();

    const auto touch = Input::FirstTouch();
    const bool pressedElsewhere = touch && touch->phase == TouchPhase::Began &&
                                  !node().WorldBounds().Contains(Camera::Current().ScreenToWorld(touch->position));
    if (Input::WasPressed("Escape")) {
        letters = beforeEdit;
        editing = nullptr;
        Show();
    } else if (pressedElsewhere ||
               std::ranges::any_of(std::array{"Return", "Keypad Enter", "Tab"}, Input::WasPressed)) {
        EndEdit();
    }
}

void TextField::OnDisable() {
    if (editing == this) editing = nullptr;
}

void TextField::ReadKeyboard() {
    for (const std::string& key : Input::PressedKeys()) Edit(key);
    if (!Input::TypedText().empty()) Insert(ToUtf16(Input::TypedText()));
}

void TextField::Edit(std::string_view key) {
    if (key == "Backspace" || key == "Delete") {
        if (allSelected) return EraseSelection();
        // With the caret at 3, Backspace gets 2 and erases one unit, or gets 1 and erases both
        // halves of a pair. At the end of the text in that direction `other` equals `caret`, and
        // nothing goes.
        const int other = Neighbour(key == "Delete" ? 1 : -1);
        letters.erase(std::min(caret, other), std::abs(caret - other));
        caret = std::min(caret, other);
    } else if (key == "Left" || key == "Home") {
        caret = std::exchange(allSelected, false) || key == "Home" ? 0 : Neighbour(-1);
    } else if (key == "Right" || key == "End") {
        caret = std::exchange(allSelected, false) || key == "End" ? static_cast<int>(letters.size()) : Neighbour(1);
    }
}

void TextField::Insert(std::u16string_view typed) {
    if (allSelected) EraseSelection();
    std::size_t room = std::max<std::ptrdiff_t>(characterLimit - std::ssize(letters), 0);
    // If the cut would split a pair, its first half stays out too: an emoji typed with room for
    // one unit adds nothing.
    if (room > 0 && room < typed.size() && IsSecondHalf(typed[room])) --room;
    typed = typed.substr(0, room);
    letters.insert(caret, typed);
    caret += static_cast<int>(typed.size());
}

void TextField::EraseSelection() {
    letters.clear();
    caret = 0;
    allSelected = false;
}

int TextField::Neighbour(int step) const {
    const int length = static_cast<int>(letters.size());
    const int next = std::clamp(caret + step, 0, length);
    return next > 0 && next < length && IsSecondHalf(letters[next]) ? next + step : next;
}

void TextField::EndEdit() {
    editing = nullptr;
    Show();
    onEndEdit.Raise(GetText());
}

void TextField::Show() {
    const bool isEditing = editing == this;
    label->text = GetText();
    if (placeholder) placeholder->SetActive(letters.empty() && !isEditing);
    if (!cursor) return;
    cursor->SetActive(isEditing);
    if (!isEditing) return;

    const std::vector<Rect>& boxes = label->Layout().characters;
    const auto edge = [&](int index) {
        if (boxes.empty()) return label->node().LocalRect().PointAt(FractionOf(label->format.alignment)).x;
        return index < std::ssize(boxes) ? boxes[index].min.x : boxes.back().max.x;
    };
    // Selecting all puts the caret at the end, so the two edges then span the whole text;
    // otherwise they coincide and only `caretWidth` remains.
    const float left = edge(allSelected ? 0 : caret), right = edge(caret);
    cursor->SetSize(0, right - left + caretWidth);
    cursor->SetLocalPosition({(left + right) / 2, cursor->LocalPosition().y});
}

}  // namespace Quillmoor
