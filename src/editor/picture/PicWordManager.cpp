/*
 * Builds a row and a pin for each word, keeps track of which pins are placed, and turns those into
 * the picture data to be saved. Init creates the entries, places the pins that the data knows and
 * then scales the list to its parent. Afterwards the pins report back through LinkPicWord and
 * UnlinkPicWord, which move them between picture and row, update the set of placed pins and
 * refresh the counter and progress bar. The pins and the manager thus call each other, and
 * picWords has to hold a pin before it is linked.
 */
#include "editor/picture/PicWordManager.h"

#include "base/Unicode.h"
#include "editor/EditorControllerBase.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Layout.h"

namespace Quillmoor::LevelEditor {
namespace {

constexpr Vec2 listPosition{0, -200};
constexpr float largestListScale = 1.4f;
/// What the outermost labels need beyond their pins.
constexpr Vec2 labelRoom{110, 24};
constexpr float progressMargin = 10;

/// The rows stand side by side, so each label starts a step higher than its neighbour's.
float LabelHeight(int wordNumber) {
    // Word 0 gets 200 and word 3 gets 350. FitIntoParent uses the same formula for the tallest
    // label, so it expects the numbers to run from 0 to one less than the word count.
    return 200 + 50.0f * wordNumber;
}

}  // namespace

void PicWordManager::Awake() {
    const Node& pictureArea = SceneNode("PictureArea");
    const Node* backgroundUI = pictureArea.Find("ImageBackground");
    picWordArea = SceneNode("PicWordArea");
    previewUI = pictureArea.Find("PreviewUI");
    progress1UI = backgroundUI->Find("ImageProgress");
    progress2UI = progress1UI->Find("ImageProgress");
}

void PicWordManager::Init(const std::vector<Word>& words, const PictureData& data) {
    for (const Word& word : words) AddWord(word, data);
    node().anchoredPosition = listPosition;
    FitIntoParent(static_cast<int>(words.size()));
}

void PicWordManager::AddWord(const Word& word, const PictureData& data) {
    auto& row = preContent.Instantiate<PicWordManagerContent>(node());
    auto& pin = prePicWord.Instantiate<PicWord>(row.node());
    pin.InitHeight(LabelHeight(word.no));
    pin.SetWord(ToUtf8(word.word)).SetManager(*this).UpdatePicWord();
    row.node().name = "Row" + pin.Word();
    pin.node().name = "Pin" + pin.Word();
    row.outline->SetSize(1, LabelHeight(word.no));
    row.textWord->text = pin.Word();
    // This has to come before Link below: UnlinkPicWord finds a pin's row here, and the panel that
    // Link refreshes takes its total from this list.
    picWords.push_back({pin, row});
    row.AddWordTypeAction(pin, [&pin](bool isSpecial) { pin.UpdateWordType(isSpecial); });

    // The key is in capitals, as GetPictureData writes it; the two must agree or saved pins would
    // not be found. A word without an entry stays in its row.
    const auto saved = data.wordDatas.find(ToUpper(pin.Word()));
    if (saved == data.wordDatas.end()) return;
    pin.Link(saved->second.body.ToVector2(), saved->second.word.ToVector2());
    row.SetSpecial(saved->second.type == PictureData::WordType::Special);
}

void PicWordManager::FitIntoParent(int wordCount) {
    const Vec2 room = node().Parent()->Size();
    const Vec2 needed = Vec2{PreferredSize(node(), 0), LabelHeight(wordCount - 1)} + labelRoom;
    // The smallest of the three limits wins. The list starts 200 below the parent's middle, so a
    // parent 1000 high leaves 700 above it; ten words need 200 + 450 + 24 = 674, which allows a
    // scale of 1.04. A single word would allow more than 3 and is held at 1.4.
    node().SetScale(std::min({room.x / needed.x, (room.y / 2 - listPosition.y) / needed.y, largestListScale}));
}

void PicWordManager::Preview(bool preview) {
    isPreview = preview;
    for (const Entry& entry : picWords) entry.pin->Preview(preview);
    UpdatePicturePanel();
}

void PicWordManager::Enable(bool enable) {
    for (const Entry& entry : picWords) entry.pin->node().SetActive(enable);
}

void PicWordManager::LinkPicWord(PicWord& picWord) {
    picWord.node().SetParent(*picWordArea);
    // A placed pin that is dragged and dropped again comes through here once more, and the set
    // still counts it once.
    linkedPicwords.insert(&picWord);
    UpdatePicturePanel();
}

void PicWordManager::UnlinkPicWord(PicWord& picWord) {
    for (const auto& [pin, row] : picWords) {
        if (pin == &picWord) picWord.node().SetParent(row->node());
    }
    // Unlink also comes here for pins that were never placed; erasing an absent one does nothing.
    linkedPicwords.erase(&picWord);
    UpdatePicturePanel();
}

void PicWordManager::HideOtherTarget(const PicWord& picWord, bool hide) {
    for (const Entry& entry : picWords) {
        if (entry.pin != &picWord) entry.pin->DoFade(hide);
    }
}

PictureData PicWordManager::GetPictureData() const {
    using enum PictureData::WordType;
    PictureData data;
    for (const auto& [pin, row] : picWords) {
        if (!linkedPicwords.contains(pin.get())) continue;
        const auto [body, word] = pin->GetWordPosData();
        // Words that differ only in case share a key, and the later row replaces the earlier one.
        data.wordDatas[ToUpper(pin->Word())] = {body, word, row->IsSpecial() ? Special : Normal};
    }
    return data;
}

void PicWordManager::UpdatePicturePanel() {
    FadeTo(*previewUI->Get<CanvasGroup>(), isPreview ? 1 : 0, tweenTime);
    previewUI->GetInChildren<Text>()->text = fmt::format("{}/{}", linkedPicwords.size(), picWords.size());
    // Without words the division would be 0 by 0.
    const float share = picWords.empty() ? 0 : static_cast<float>(linkedPicwords.size()) / picWords.size();
    KillTweens(*progress2UI);
    // The bar grows from its present width, so a change during a tween goes on from there. With 3
    // of 4 pins placed and a frame 210 wide, it ends at 0.75 * 200 = 150.
    ValueTo(*progress2UI, progress2UI->sizeDelta.x, share * (progress1UI->Size().x - progressMargin), tweenTime);
}

void PicWordManager::DestroySelf() {
    // Placed pins are children of the picture area, not of this node, so destroying the list alone
    // would leave them behind. The entries are taken out of picWords before the first pin is
    // destroyed.
    for (const Entry& entry : std::exchange(picWords, {})) entry.pin->node().Destroy();
    node().Destroy();
}

}  // namespace Quillmoor::LevelEditor
