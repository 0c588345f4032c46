/*
 * Runs the developers' overlay inside the live game. Start binds the controls, hands the two
 * button columns to other screens and draws the first state. From then on handlers change the
 * three show flags, and UpdateTestPlane turns these into visible nodes, so whoever changes a flag
 * must call it afterwards. The cheats act on the ControlMain and ControlGame singletons.
 */
#include "menus/developer/CanvasTest.h"

#include "base/LogManager.h"
#include "base/Strings.h"
#include "config/LanguageInfo.h"
#include "engine/ui/controls/TextField.h"
#include "menus/developer/ControlTest.h"
#include "menus/developer/DragTestPlane.h"
#include "menus/home/CanvasMain.h"
#include "play/ControlGame.h"
#include "play/items/CanvasGameButton.h"
#include "services/ControlSound.h"
#include "shell/ControlMain.h"
#include "ui/GameCanvas.h"

namespace Quillmoor {

void CanvasTest::Start() {
    LogManager::OnValueChange.Subscribe(*this, [this] { UpdateLogText(); });
    BindButtons();
    BindGestures();
    // From here on the columns belong to other trees, so they are shown and hidden through their
    // own references and not through this node. Both target screens must exist by now.
    rectMain->SetParent(CanvasMain::Instance->node(), false);
    rectGame->SetParent(CanvasGameButton::Instance->node(), false);
    // Fetches the messages logged before the subscription above.
    UpdateLogText();
    UpdateTestPlane();
    textVersion->text = ControlTest::Version;
}

void CanvasTest::BindButtons() {
    constexpr int cheatCoins = 1000;
    for (Button* coins : {&*buttonTest1, &*buttonTest5})
        coins->onClick.Subscribe(*this, [] { ControlMain::Instance->Bonus(cheatCoins); });
    buttonTest2->onClick.Subscribe(*this, NextLevel);
    buttonTest3->onClick.Subscribe(*this, [this] { SolveWord(); });
    buttonTest4->onClick.Subscribe(*this, [] { ControlGame::Instance->FindBonus(); });
    buttonTest6->onClick.Subscribe(*this, [] { ControlGame::Instance->SkipLevel(); });
    inputFieldTest1->onEndEdit.Subscribe(*this, [](const auto& text) { UnlockLevel(text, GameMode::Normal); });
    inputFieldTest2->onEndEdit.Subscribe(*this, [](const auto& text) { UnlockLevel(text, GameMode::Bible); });
}

void CanvasTest::BindGestures() {
    dragTestPlane->onEndDrag.Subscribe(*this, [this](Vec2 swipe) {
        // A swipe flips its flag even while testShow hides everything; the change is then seen
        // after the next tap.
        bool& part = swipe.x > 0 ? testPlaneShow : testButtonShow;
        part = !part;
        UpdateTestPlane();
    });
    dragTestPlane->onClick.Subscribe(*this, [this] {
        // With both parts off, flipping testShow alone would show nothing, so the tap turns
        // everything on instead.
        if (testPlaneShow || testButtonShow) {
            testShow = !testShow;
        } else {
            testShow = testPlaneShow = testButtonShow = true;
        }
        UpdateTestPlane();
    });
}

void CanvasTest::UpdateLogText() {
    textLog->text = LogManager::GetMessageText();
}

void CanvasTest::UpdateTestPlane() {
    for (Node* part : {&*rectMain, &*rectGame, &*imageFps}) part->SetActive(testShow && testButtonShow);
    groupLog->SetActive(testShow && testPlaneShow);
}

void CanvasTest::Update() {
    ++frame;
    time += GameTime::Delta();
    // Gives the average over a little more than a second, then starts both counts again: 61 frames
    // in 1.02 seconds read 59.80.
    if (time > 1) textFps->text = fmt::format("{:.2f}", std::exchange(frame, 0) / std::exchange(time, 0));
}

void CanvasTest::NextLevel() {
    // The daily challenge is left alone, as this cheat moves on by level.
    if (ControlMain::Instance->GameModeInfo() == GameMode::DailyChallenge) return;
    ControlGame& game = *ControlGame::Instance;
    game.GameStop();
    game.GameLevelUp();
    game.GameNext();
    CanvasGameButton::Instance->gameCanvas->HideContent();
}

void CanvasTest::SolveWord() {
    constexpr float restTime = 1.5f;
    ControlSound::Instance->PlayItemMagnifier();
    ControlGame::Instance->AutoRemoveWord();
    // The button rests for 1.5 seconds, so quick taps can't solve several words at once.
    buttonTest3->interactable = false;
    Invoke("EnableSolve", restTime, [this] { buttonTest3->interactable = true; });
}

// Typed levels count from 1 and stored ones from 0, so "12" sets both the unlock and the level to
// 11. Text that is no number becomes 0 and is ignored, as is a number beyond the mode's last
// chapter.
void CanvasTest::UnlockLevel(std::string_view text, GameMode mode) {
    ControlMain& main = *ControlMain::Instance;
    const int number = ParseInt(text).value_or(0);
    if (number < 1 || number > LanguageInfo::levelsPerChapter * main.GetChapter(mode)) return;
    main.SetUnlock(mode, number - 1);
    main.SetLevel(mode, number - 1);
    // The editing also ends through a tap that has just left the home screen.
    if (main.CanvasState() == ControlCanvasState::Main) main.DisplayCanvasMain(false);
}

}  // namespace Quillmoor
