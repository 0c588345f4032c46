/*
 * Gives the editor's tests a small data folder and the means to work the editor as a user would.
 * Launch starts the app under a driver; the gestures look nodes up by name in the running scene,
 * act at their centres and wait for the motion to settle. Gestures and IsDirty therefore need a
 * Launch first, while files can be put and read without one.
 */
#include "editor/EditorTest.h"

#include "apps/EditorApp.h"
#include "base/Disk.h"
#include "base/LogManager.h"
#include "base/Strings.h"
#include "editor/LevelEditorController.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace Quillmoor::LevelEditor {

EditorTest::EditorTest() {
    Put("Levels/Normal/English.txt", "0_CAT;1_DOG---farm\n0_ant---hill\n0_SUN---sky");
    Put("Levels/Normal/French.txt", "0_CHAT---farm");
    Bitmap farm(128, 71, {0, 0, 255, 255});
    // The bitmap starts all blue, and the first 64 of each row's 128 pixels are painted red.
    for (int y = 0; y < farm.height; ++y) std::fill_n(&farm.At(0, y), farm.width / 2, Pixel{255, 0, 0, 255});
    Put("Pictures/farm.jpg", EncodeJpg(farm, 95));
    // This setting is shared by the whole process, so each test points it at its own folder anew,
    // even if it never launches the editor.
    UtilityTools::SetDataFolder(data.path());
}

void EditorTest::Launch(std::vector<std::string> arguments) {
    // The old editor must be gone before the new one is built; the assignment below would build
    // first and destroy after.
    driver.reset();
    messagesSeen = 0;
    const EditorOptions options{.dataFolder = data.path(), .settingsFolder = settings.path(), .arguments = arguments};
    driver = std::make_unique<playtest::Driver>([&] { return std::make_unique<EditorApp>(options); });
    Settle();
}

void EditorTest::Put(std::string_view file, std::string_view bytes) {
    ASSERT_TRUE(Disk::Write(data / file, bytes));
}

std::string EditorTest::Get(std::string_view file) const {
    // A missing file gives a text that no test file holds, so a comparison fails with a readable
    // message.
    return Disk::Read(data / file).value_or("(missing)");
}

Node& EditorTest::Find(std::string_view path) {
    Node* node = &Scene::Root();
    for (const std::string_view name : Split(path, "/")) {
        node = node->Find(name);
        // The error names the whole path, because a single missing name says little about where
        // the search was.
        if (!node) throw std::invalid_argument(fmt::format("there is no node {}", path));
    }
    return *node;
}

std::string EditorTest::TextOf(std::string_view path) {
    return Find(path).GetInChildren<Text>()->text;
}

void EditorTest::Tap(std::string_view path) {
    driver->Tap(Centre(path));
    Settle();
}

void EditorTest::Drag(std::string_view from, Vec2 to) {
    driver->Drag(Centre(from), to);
    Settle();
}

void EditorTest::MovePin(const std::string& word, Vec2 pixel) {
    const std::string head = "Pin" + word + "/ImageHead";
    // The pin is held by its head but has to land with its point, so the distance between them is
    // added to the target. If the head's centre is 30 above the point, the drop is 30 above the
    // pixel.
    Drag(head, OnPicture(pixel) + Centre(head) - Find("Pin" + word).WorldPosition());
}

void EditorTest::Key(std::string_view key) {
    driver->PressKey(key);
    Settle();
}

void EditorTest::Enter(std::string_view field, std::string_view text) {
    Tap(field);
    // One Backspace is enough only if the tap has selected all of the old text. Return then
    // confirms the new one.
    Input::Current().PressKey("Backspace");
    Input::Current().Type(text);
    Key("Return");
}

void EditorTest::Choose(std::string_view dropdown, const std::string& option) {
    Tap(dropdown);
    Tap("Option" + option);
}

std::vector<std::string> EditorTest::Messages() {
    std::vector<std::string> texts;
    // The counter is a member and stays where the loop ends, so the next call goes on from there.
    // Launch sets it back to 0.
    for (const auto all = LogManager::GetMessageList(); messagesSeen < all.size(); ++messagesSeen) {
        texts.push_back(all[messagesSeen].text);
    }
    return texts;
}

bool EditorTest::IsDirty() {
    return LevelEditorController::instance->IsDirty();
}

}  // namespace Quillmoor::LevelEditor
