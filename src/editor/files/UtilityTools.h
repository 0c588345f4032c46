#pragma once

#include "config/GameMode.h"
#include "content/GameLevelData.h"
#include "content/Localization.h"
#include "content/PictureData.h"
#include "engine/input/Pointer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "rules/GameCore.h"

namespace Quillmoor::LevelEditor {

enum class DialogResult { Yes, No, Cancel };

/// The levels and the texts of one language.
struct LanguageData {
    SystemLanguage language = SystemLanguage::Unknown;
    GameLevelData levels;
    Localization texts;
};

/// In the order in which their files were found.
using GameDatas = std::vector<LanguageData>;

/// An orthographic camera that is centred on its node, and sees only what lies below that node.
class CaptureCamera : public Component {
public:
    /// Half the height of its view, in world units.
    float orthographicSize = 0;
};

/// Everything that the editor reads and writes. Paths are joined with backslashes, which `Disk` takes as separators.
/// Whatever goes wrong gets a line in the message log; a save then answers false and leaves the old file as it was.
namespace UtilityTools {

/// No board is wider or higher than this.
constexpr int largestBoardSide = 40;

/// Holds until the launch ends.
void SetDataFolder(std::string folder);
bool CheckDirectory(const std::string& path);

// Preset boards. Levels count from 0.

std::string GetPresetDirectoryPath(SystemLanguage language, GameMode mode);
std::string GetPresetFilePath(SystemLanguage language, GameMode mode, int level);
bool SaveGameData(SystemLanguage language, GameMode mode, int level, const GameCore& board);
/// Unfinished boards too.
std::optional<GameCore> LoadGameData(SystemLanguage language, GameMode mode, int level);

// Pictures and word positions. A name that would lead out of the picture folder has the empty path.

std::string GetPictureDirectoryPath();
std::string GetPictureFilePath(const std::string& name);
std::string GetPictureDataFilePath(const std::string& name);
bool SavePicture(const Bitmap& texture, const std::string& name);
std::optional<Bitmap> LoadPicture(const std::string& name);
std::optional<Bitmap> LoadPictureFromFile(const std::string& path);
bool PictureExists(const std::string& name);
/// Refuses to replace a file that does not parse: it may hold the only copy of the other languages.
bool SavePictureDataMap(const std::string& name, const PictureDataMap& map);
std::optional<PictureDataMap> LoadPictureDataMap(const std::string& name);
/// Replaces every PNG and JPEG file of a folder by a JPG of the same name.
void ConvertPictureToJPG(const std::string& directoryPath);

// Level lists.

std::string GetLevelDirectoryPath(GameMode mode);
std::string GetLevelFilePath(SystemLanguage language, GameMode mode);
GameDatas LoadDatas(GameMode mode, bool readIndex);
/// Writes every language's normal levels, in the numbered form that `LoadDatas` reads.
bool SaveDatas(const GameDatas& datas);

// Pixels and the scene.

SpritePtr ConvertToSprite(const Bitmap& texture);
/// Renders an area `captureSize.x` world units wide. Nothing when there is no way to draw.
std::optional<Bitmap> Capture(CaptureCamera& camera, Vec2 captureSize, int width, int height);
/// Lays the texture over the background, pixel by pixel.
void AddBackground(Bitmap& texture, const Bitmap& background);
/// Moves the event to the element's own position, and answers what lies there, topmost first.
std::vector<Node*> GetRaycastList(const Node& element, PointerEvent& event);

// Dialogs. The editor opens no windows of its own, so these answer at once.

/// Always the empty path.
std::string SelectFile();
/// Writes to the console.
void ShowMessageBox(std::string_view message);
/// Always `Cancel`.
DialogResult ShowDialogComplex(std::string_view title, std::string_view message, int icon);

}  // namespace UtilityTools
}  // namespace Quillmoor::LevelEditor
