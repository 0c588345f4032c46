#pragma once

#include <string>
#include <vector>

#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Quillmoor {

/// A button that shows one of several options, and opens the list of them all.
class Dropdown : public Button {
public:
    Event<int> onValueChanged;
    Ref<Text> caption;
    /// A descendant that is active while the list is open. A click anywhere on it closes it, so give it a
    /// touch-catching backdrop as large as the screen.
    Ref<Node> popup;
    /// Inside the popup: the parent of the items.
    Ref<Node> list;
    /// A button with a text. Its child "Chosen", if it has one, is active only for the present option.
    Prefab itemPrefab;

    const std::vector<std::string>& Options() const { return options; }
    /// Chooses the first of them, and tells nobody.
    void SetOptions(std::vector<std::string> newOptions);
    int Value() const { return value; }
    void SetValue(int index);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void Open();
    void Close();

    std::vector<std::string> options;
    int value = 0;
};

}  // namespace Quillmoor
