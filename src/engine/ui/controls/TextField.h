#pragma once

#include "base/Event.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Text.h"

namespace Quillmoor {

/// One short line of typed text. A press starts the editing with everything selected; Return, Tab or a press
/// elsewhere ends it, and Escape takes it back.
class TextField : public Component, public PressHandler {
public:
    Event<const std::string&> onEndEdit;
    int characterLimit = 32;
    Ref<Text> label;
    /// Optional: active while the field is empty and idle.
    Ref<Node> placeholder;
    /// Optional: a child of the label, stretched over the selection or narrowed to a caret.
    Ref<Node> cursor;

    /// Whether some field has the keyboard.
    static bool IsAnyEditing() { return static_cast<bool>(editing); }

    std::string GetText() const;
    /// Tells nobody.
    void SetText(std::string_view text);

    bool IsTappable() const override;
    void OnPointerDown(const PointerEvent& event) override;

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void ReadKeyboard();
    void Edit(std::string_view key);
    void Insert(std::u16string_view typed);
    void EraseSelection();
    /// The caret's place one character to the left (-1) or the right (1).
    int Neighbour(int step) const;
    void EndEdit();
    void Show();

    static inline Ref<TextField> editing;

    std::u16string letters;
    std::u16string beforeEdit;
    int caret = 0;
    bool allSelected = false;
};

}  // namespace Quillmoor
