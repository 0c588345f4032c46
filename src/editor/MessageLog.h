#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Quillmoor::LevelEditor {

/// Shows the newest lines of the `LogManager`. A click hides it, and another brings it back.
class MessageLog : public Component, public PressHandler {
public:
    Ref<CanvasGroup> group;
    Ref<Text> text;

    static std::string GetText();
    void UpdateText() { text->text = GetText(); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    static constexpr std::size_t lineCount = 5;

    void Start() override;

    bool showLog = false;
};

}  // namespace Quillmoor::LevelEditor
