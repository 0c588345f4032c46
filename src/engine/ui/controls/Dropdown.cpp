/*
 * Keeps a chosen index and its caption in step, and builds the list's items anew at each opening.
 * Open makes a button for each option, whose click closes the list and then sets the value; Close
 * hides the popup and destroys the items.
 */
#include "engine/ui/controls/Dropdown.h"

namespace Quillmoor {

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    // Open items hold indices into the old options, so they go first.
    Close();
    options = std::move(newOptions);
    value = 0;
    caption->text = options.empty() ? "" : options.front();
}

void Dropdown::SetValue(int index) {
    if (index == value || index < 0 || index >= std::ssize(options)) return;
    value = index;
    caption->text = options[index];
    onValueChanged.Raise(index);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    // Closing does not ask IsTappable, so an open list can still be closed after the dropdown is
    // disabled.
    if (popup->IsActive()) {
        Close();
    } else if (IsTappable() && !options.empty()) {
        Open();
    }
}

void Dropdown::Open() {
    for (int index = 0; index < std::ssize(options); ++index) {
        auto& item = itemPrefab.Instantiate<Button>(*list);
        item.node().name = "Option" + options[index];
        item.node().GetInChildren<Text>()->text = options[index];
        if (Node* mark = item.node().Find("Chosen")) mark->SetActive(index == value);
        item.onClick.Subscribe(*this, [this, index] {
            Close();
            SetValue(index);
        });
    }
    popup->SetActive(true);
}

void Dropdown::Close() {
    popup->SetActive(false);
    for (Node* item : list->Children()) item->Destroy();
}

}  // namespace Quillmoor
