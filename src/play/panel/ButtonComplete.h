#pragma once

#include "base/Event.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Quillmoor {

/// A button for a found word, for templates that move it with an animator by the flags "Before" and "Show".
/// Its label is the child "TextButtonComplete".
class ButtonComplete : public Component {
public:
    Event<const std::string&> OnButtonShow;
    Event<const std::string&> OnButtonClick;
    bool IsShow = false;

    void SetText(std::string_view s);
    void SetNo(int n) { no = n; }
    void SetButtonEnable(bool flag) { buttonEnable = flag; }
    /// Appears when the word's tiles have flown in.
    void Show();
    void ShowNow();
    void Hide();
    void ToNormal();
    void DisableQuadRemoved();

protected:
    void Awake() override;

private:
    void Init();
    void Update() override;

    Ref<Text> text;
    Ref<CanvasGroup> group;
    Ref<Animator> anim;
    std::string word;
    int no = -1;
    bool buttonEnable = true;
    float targetAlpha = 0;
    float velocity = 0;
    float smoothTime = 0.1f;
};

}  // namespace Quillmoor
