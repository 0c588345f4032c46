/*
 * Places single widgets on a canvas of the running reef level and drives each through its public
 * calls, since no screen would do it. Three are built here from the kit with just the parts they
 * need, and two come from the prefabs of the game. The checks read the widgets' own fields after
 * timed waits, or tap a widget and look at which dialog answers.
 */
#include "ads/ControlAds.h"
#include "engine/motion/Animator.h"
#include "journeys/LevelJourney.h"
#include "play/bonus/ButtonBonusWord.h"
#include "play/complete/ImageComplete.h"
#include "play/complete/NativeAdArea.h"
#include "play/panel/ButtonComplete.h"
#include "play/panel/CanvasGameText.h"
#include "play/panel/ImageCanRemove.h"
#include "services/look/Kit.h"

namespace Quillmoor {
namespace {

/// The widgets that a template may carry, but that no screen of the game has at present.
struct LooseWidgets : LevelJourney {
    void SetUp() override { EnterReef(stacked); }

    static Node& Place(const Prefab& prefab) { return prefab.Instantiate(*level().canvasAnimation2); }

    /// Answers the dialog that a tap on the node opens, and closes it again.
    Json DialogOfTap(const Node& node) {
        driver().Tap(node.WorldPosition());
        const Json dialog = Do("wait 1; state")["dialog"];
        // Back is pressed only if a dialog is open, because without one it would leave the level.
        if (!dialog.is_null()) Do("back; wait 1");
        return dialog;
    }
};

void BuildButtonComplete(Node& root) {
    kit::Tappable(kit::Shape(root).Size(300, 90));
    kit::Label(root, "TextButtonComplete", style::body).Fill();
    // Starts invisible, so that the test can see the fade that Show brings.
    root.Add<CanvasGroup>().alpha = 0;
    root.Add<ButtonComplete>();
}

void BuildImageCanRemove(Node& root) {
    kit::Tappable(kit::Shape(root).Size(90)).OnClick(root.Add<ImageCanRemove>(), &ImageCanRemove::OnClick);
}

void BuildImageComplete(Node& root) {
    const auto label = kit::Label(root, "TextComplete", style::body).Size(300, 90);
    // The clip lasts 0.5 s and its t runs from 0 to 1, so the label ends at scale 2. The clip
    // belongs to the very node it refers to, so the reference cannot outlive that node.
    label.Add<ClipPlayer>().clips["TextComplete"] = {0.5f, [&node = label.node()](float t) { node.SetScale(1 + t); }};
    root.Add<ImageComplete>().textComplete = label;
}

TEST_F(LooseWidgets, AFoundWordsButtonWaitsForItsTilesAndOpensTheDictionary) {
    Node& node = Place({"ButtonComplete", BuildButtonComplete});
    auto& button = *node.Get<ButtonComplete>();
    button.SetText("ORCA");
    button.Hide();
    button.Show();
    // Show is delayed: after 0.5 s the button is still invisible, and after 1.5 s it has faded in.
    Do("wait 0.5");
    EXPECT_EQ(node.Get<CanvasGroup>()->alpha, 0);
    Do("wait 1");
    EXPECT_NEAR(node.Get<CanvasGroup>()->alpha, 1, 0.01f);
    EXPECT_TRUE(node.Get<Animator>()->GetBool("Show"));
    EXPECT_EQ(DialogOfTap(node), nullptr) << "its animation has not handed it back yet";
    // Stands in for the call at the end of the button's animation, without which a tap opens
    // nothing.
    button.ToNormal();
    EXPECT_EQ(DialogOfTap(node), "Dictionary");
}

TEST_F(LooseWidgets, AMarkerOffersItsWordsMeaningWhileItShows) {
    Node& node = Place({"ImageCanRemove", BuildImageCanRemove});
    auto& marker = *node.Get<ImageCanRemove>();
    marker.SetWord("CORAL");
    marker.SetButtonEnable(true, false);
    marker.Show();
    EXPECT_EQ(DialogOfTap(node), "AskMean");
    EXPECT_EQ(CanvasGameText::Instance->AskMeanWord, "CORAL");
    marker.Hide();
    // Rules out only the marker's own dialog, as the tap may now reach something beneath it.
    EXPECT_NE(DialogOfTap(node), "AskMean");
}

TEST_F(LooseWidgets, TheCompleteLabelPlaysItsClipAndOutlivesItsText) {
    auto& label = *Place({"ImageComplete", BuildImageComplete}).Get<ImageComplete>();
    label.Init();
    EXPECT_FALSE(label.node().IsActiveInHierarchy() || label.HasText());
    // Init has switched the label off, so it has to be active again before its clip can be seen to
    // play.
    label.node().SetActive(true);
    label.SetTextComplete("VASE");
    Do("wait 1");
    EXPECT_TRUE(label.HasText());
    EXPECT_EQ(label.textComplete->node().scale.x, 2);
    // Removes the text but not the label, which can still be asked about it afterwards.
    label.DestroyCompelete();
    Do("wait 0.1");
    EXPECT_FALSE(label.HasText());
}

TEST_F(LooseWidgets, TheClipBonusButtonLetsNoPulseInterruptItsReward) {
    auto& bonus = *Place(ButtonBonusWord::prefab).Get<ButtonBonusWord>();
    bonus.Display();
    bonus.SetTarget(0.4f);
    bonus.PlayAnimationBonus();
    Do("wait 1");
    // At 1 s the reward clip is still running, so this pulse must be ignored. After another 0.3 s
    // the same call is obeyed.
    bonus.PlayAnimation();
    EXPECT_TRUE(bonus.buttonAnimation->IsPlaying("Bonus"));
    EXPECT_EQ(bonus.group->alpha, 1);
    EXPECT_EQ(bonus.imageProgress->fillAmount, 0.4f);
    Do("wait 0.3");
    bonus.PlayAnimation();
    EXPECT_TRUE(bonus.buttonAnimation->IsPlaying("PingPong"));
}

TEST_F(LooseWidgets, ANativeAdvertStepsAsideForTheDictionaryAndRemovesItself) {
    // The Ref turns false once the area is destroyed, which the last check relies on.
    const Ref<NativeAdArea> area = Place(NativeAdArea::prefab).Get<NativeAdArea>();
    area->Init(nullptr);
    area->Show();
    // One letter over the limit: 21 are cut to 20 and three dots, so the result is longer than the
    // name was.
    area->textAdName->text = std::string(21, 'n');
    area->CheckAdNameLength();
    EXPECT_EQ(area->textAdName->text, std::string(20, 'n') + "...");
    Do("wait 0.5");
    // Reports an advert as shown without one being loaded, which takes the loading sign away.
    ControlAds::Instance->OnNativeAdShow.Raise();
    Do("wait 0.1");
    EXPECT_FALSE(area->rectLoading);

    CanvasGameText::Instance->ClickWordButton("ORCA", true);
    Do("wait 1");
    EXPECT_FALSE(area->content->IsActiveInHierarchy());
    Do("back; wait 1");
    EXPECT_TRUE(area->content->IsActiveInHierarchy());

    area->Hide();
    Do("wait 0.3");
    EXPECT_FALSE(area);
}

}  // namespace
}  // namespace Quillmoor
