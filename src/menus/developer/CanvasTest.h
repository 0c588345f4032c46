#pragma once

#include "config/GameMode.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Quillmoor {

class DragTestPlane;
class TextField;

/// The developers' overlay: frame rate, message log, cheats, and fields that unlock levels.
/// On its drag plane a tap hides or shows it all, a swipe to the right the log, and any other swipe the buttons.
class CanvasTest : public Component {
public:
    static const Prefab prefab;

    bool testShow = true;
    bool testPlaneShow = false;
    bool testButtonShow = true;

    /// These two move into the home screen and into the item bar.
    Ref<Node> rectMain;
    Ref<Node> rectGame;
    Ref<Node> imageFps;
    Ref<Text> textFps;
    Ref<Text> textVersion;
    /// Coins, next level, solve a word, bonus word, coins, skip.
    Ref<Button> buttonTest1, buttonTest2, buttonTest3, buttonTest4, buttonTest5, buttonTest6;
    Ref<DragTestPlane> dragTestPlane;
    /// For the normal and the Bible mode.
    Ref<TextField> inputFieldTest1, inputFieldTest2;
    Ref<Node> groupLog;
    Ref<Text> textLog;

    void UpdateLogText();
    void UpdateTestPlane();

protected:
    void Start() override;

private:
    void Update() override;
    void BindButtons();
    void BindGestures();
    static void NextLevel();
    void SolveWord();
    static void UnlockLevel(std::string_view text, GameMode mode);

    int frame = 0;
    float time = 0;
};

}  // namespace Quillmoor
