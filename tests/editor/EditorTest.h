#pragma once

#include <gmock/gmock.h>

#include "editor/files/UtilityTools.h"
#include "playtest/Driver.h"
#include "support/TempFolder.h"

namespace Quillmoor::LevelEditor {

/// The real editor on a small folder of its own. English has the levels CAT DOG (farm), ant (hill) and SUN (sky);
/// French has CHAT (farm). Only the farm has a picture, red on the left and blue on the right.
class EditorTest : public testing::Test {
protected:
    static constexpr SystemLanguage English = SystemLanguage::English;
    static constexpr SystemLanguage French = SystemLanguage::French;

    EditorTest();

    void Launch(std::vector<std::string> arguments = {});
    void Put(std::string_view file, std::string_view bytes);
    std::string Get(std::string_view file) const;

    /// By names joined with "/", each found somewhere below the one before.
    static Node& Find(std::string_view path);
    static Vec2 Centre(std::string_view path) { return Find(path).WorldBounds().Center(); }
    static std::string TextOf(std::string_view path);
    /// Where a pixel of the picture, counted from its centre, is in the world.
    static Vec2 OnPicture(Vec2 pixel) { return Find("PicWordArea").LocalToWorld().Point(pixel); }

    /// Each of these waits for the motion that it starts.
    void Settle() { driver->Wait(0.6); }
    void Tap(std::string_view path);
    void Drag(std::string_view from, Vec2 to);
    void Drag(std::string_view from, std::string_view to) { Drag(from, Centre(to)); }
    /// Takes the pin by its head and puts its point on that pixel.
    void MovePin(const std::string& word, Vec2 pixel);
    void Key(std::string_view key);
    void Enter(std::string_view field, std::string_view text);
    void Choose(std::string_view dropdown, const std::string& option);

    /// The messages since the last call.
    std::vector<std::string> Messages();
    static bool IsDirty();

    TempFolder data;
    TempFolder settings;
    std::unique_ptr<playtest::Driver> driver;

private:
    std::size_t messagesSeen = 0;
};

}  // namespace Quillmoor::LevelEditor
