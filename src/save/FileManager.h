#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/SystemLanguage.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Prefab.h"
#include "save/FileTables.h"
#include "util/JsonText.h"

/// Forms every preference key, save-file path and resource path. Main thread only.
/// A change that fails is logged, keeps the old value and answers false.
namespace Quillmoor::FileManager {

// Preferences. A key is "[Language_][head_]key".

std::string GetPrefKey(std::string_view key, std::string_view customHead = "");
bool SetPrefInt(std::string_view key, int value, std::string_view customHead = "");
int GetPrefInt(std::string_view key, int defaultValue, std::string_view customHead = "");
bool SetPrefString(std::string_view key, std::string_view value, std::string_view customHead = "");
std::string GetPrefString(std::string_view key, std::string_view defaultValue, std::string_view customHead = "");
bool HasPref(std::string_view key, std::string_view customHead = "");
bool DeletePref(std::string_view key, std::string_view customHead = "");

std::string GetPrefKey(std::string_view key, SystemLanguage language, std::string_view customHead = "");
bool SetPrefInt(std::string_view key, int value, SystemLanguage language, std::string_view customHead = "");
int GetPrefInt(std::string_view key, int defaultValue, SystemLanguage language, std::string_view customHead = "");
bool SetPrefString(std::string_view key, std::string_view value, SystemLanguage language,
                   std::string_view customHead = "");
std::string GetPrefString(std::string_view key, std::string_view defaultValue, SystemLanguage language,
                          std::string_view customHead = "");
bool HasPref(std::string_view key, SystemLanguage language, std::string_view customHead = "");
bool DeletePref(std::string_view key, SystemLanguage language, std::string_view customHead = "");

// Save files. English lives in the data folder itself, every other language in a folder of its name.

void InitPersistentDataPath();
const std::string& PersistentDataPath();

/// Creates the file's folder.
std::string GetFilePath(std::string_view fileName, SystemLanguage language, std::string_view customDirectory = "");
/// Creates the folder.
std::string GetDirectoryPath(std::string_view directoryName, SystemLanguage language,
                             std::string_view customDirectory = "");

bool ExistsFile(std::string_view fileName, SystemLanguage language, std::string_view customDirectory = "");
bool CreateFile(std::string_view fileName, SystemLanguage language, std::string_view customDirectory = "");
bool DeleteFile(std::string_view fileName, SystemLanguage language, std::string_view customDirectory = "");
bool ClearFile(std::string_view fileName, SystemLanguage language, std::string_view customDirectory = "");

/// Replaces a file's content safely, by its full path.
bool WriteBytes(std::string_view path, std::string_view bytes);
/// A missing file is created empty.
std::string ReadOrCreate(std::string_view path);

template <class T>
bool SaveFile(std::string_view fileName, const T& data, SystemLanguage language,
              std::string_view customDirectory = "") {
    return WriteBytes(GetFilePath(fileName, language, customDirectory), ToJsonText(data));
}

template <class T>
T LoadFile(std::string_view fileName, T defaultValue, SystemLanguage language, std::string_view customDirectory = "") {
    const std::string text = ReadOrCreate(GetFilePath(fileName, language, customDirectory));
    return FromJsonText<T>(text).value_or(std::move(defaultValue));
}

// Packaged resources, at `path` followed by "/" and each of `param`.

std::string ResourcePath(std::string_view path, const auto&... param) {
    std::string joined(path);
    ((joined += fmt::format("/{}", param)), ...);
    return joined;
}

/// `T` is `Prefab`, `Sprite` or `std::string`. The answer tests false when there is no such resource.
template <class T>
auto LoadResource(std::string_view path, const auto&... param) {
    if constexpr (std::is_same_v<T, Prefab>) {
        return Prefab::Load(ResourcePath(path, param...));
    } else if constexpr (std::is_same_v<T, Sprite>) {
        return Resources::LoadSprite(ResourcePath(path, param...));
    } else {
        static_assert(std::is_same_v<T, std::string>);
        return Resources::LoadBytes(ResourcePath(path, param...));
    }
}

template <std::same_as<Sprite> T>
std::vector<SpritePtr> LoadAllResource(std::string_view path, const auto&... param) {
    return Resources::LoadSprites(ResourcePath(path, param...));
}

template <class Asset>
struct ResourceRequest {
    Asset asset;
    bool isDone = true;
};

/// For warming up. Templates are code and sprites decode when first drawn, so the request is done at once.
template <class T>
auto LoadResourceAsync(std::string_view path, const auto&... param) {
    return ResourceRequest<decltype(LoadResource<T>(path))>{LoadResource<T>(path, param...)};
}

/// Empty when there is no such resource.
std::string LoadResourceToBytes(std::string_view path, SystemLanguage language);

}  // namespace Quillmoor::FileManager
