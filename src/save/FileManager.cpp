#include "save/FileManager.h"

#include "base/Disk.h"
#include "base/Log.h"
#include "base/PerLaunch.h"
#include "device/Device.h"
#include "device/Preferences.h"

namespace Quillmoor::FileManager {
namespace {

PerLaunch<std::string> persistentDataPath;

Preferences& Store() {
    return Device::Current().preferences;
}

std::string Folder(SystemLanguage language, std::string_view customDirectory) {
    std::string folder = PersistentDataPath();
    if (language != SystemLanguage::English) folder += fmt::format("/{}", language);
    if (!customDirectory.empty()) folder += fmt::format("/{}", customDirectory);
    return folder;
}

}  // namespace

std::string GetPrefKey(std::string_view key, std::string_view customHead) {
    return customHead.empty() ? std::string(key) : fmt::format("{}_{}", customHead, key);
}

bool SetPrefInt(std::string_view key, int value, std::string_view customHead) {
    return Store().SetInt(GetPrefKey(key, customHead), value);
}

int GetPrefInt(std::string_view key, int defaultValue, std::string_view customHead) {
    return Store().GetInt(GetPrefKey(key, customHead)).value_or(defaultValue);
}

bool SetPrefString(std::string_view key, std::string_view value, std::string_view customHead) {
    return Store().SetString(GetPrefKey(key, customHead), value);
}

std::string GetPrefString(std::string_view key, std::string_view defaultValue, std::string_view customHead) {
    return Store().GetString(GetPrefKey(key, customHead)).value_or(std::string(defaultValue));
}

bool HasPref(std::string_view key, std::string_view customHead) {
    return Store().HasKey(GetPrefKey(key, customHead));
}

bool DeletePref(std::string_view key, std::string_view customHead) {
    return Store().DeleteKey(GetPrefKey(key, customHead));
}

std::string GetPrefKey(std::string_view key, SystemLanguage language, std::string_view customHead) {
    return GetPrefKey(GetPrefKey(key, customHead), ToString(language));
}

bool SetPrefInt(std::string_view key, int value, SystemLanguage language, std::string_view customHead) {
    return SetPrefInt(GetPrefKey(key, language, customHead), value);
}

int GetPrefInt(std::string_view key, int defaultValue, SystemLanguage language, std::string_view customHead) {
    return GetPrefInt(GetPrefKey(key, language, customHead), defaultValue);
}

bool SetPrefString(std::string_view key, std::string_view value, SystemLanguage language, std::string_view customHead) {
    return SetPrefString(GetPrefKey(key, language, customHead), value);
}

std::string GetPrefString(std::string_view key, std::string_view defaultValue, SystemLanguage language,
                          std::string_view customHead) {
    return GetPrefString(GetPrefKey(key, language, customHead), defaultValue);
}

bool HasPref(std::string_view key, SystemLanguage language, std::string_view customHead) {
    return HasPref(GetPrefKey(key, language, customHead));
}

bool DeletePref(std::string_view key, SystemLanguage language, std::string_view customHead) {
    return DeletePref(GetPrefKey(key, language, customHead));
}

void InitPersistentDataPath() {
    *persistentDataPath = Device::Current().dataFolder;
}

const std::string& PersistentDataPath() {
    if (persistentDataPath->empty()) Log::Error("persistentDataPath 未初始化。");
    return *persistentDataPath;
}

std::string GetFilePath(std::string_view fileName, SystemLanguage language, std::string_view customDirectory) {
    const std::string folder = Folder(language, customDirectory);
    Disk::CreateFolder(folder);
    return fmt::format("{}/{}", folder, fileName);
}

std::string GetDirectoryPath(std::string_view directoryName, SystemLanguage language,
                             std::string_view customDirectory) {
    std::string path = fmt::format("{}/{}", Folder(language, customDirectory), directoryName);
    Disk::CreateFolder(path);
    return path;
}

bool ExistsFile(std::string_view fileName, SystemLanguage language, std::string_view customDirectory) {
    return Disk::IsFile(GetFilePath(fileName, language, customDirectory));
}

bool CreateFile(std::string_view fileName, SystemLanguage language, std::string_view customDirectory) {
    return ClearFile(fileName, language, customDirectory);
}

bool DeleteFile(std::string_view fileName, SystemLanguage language, std::string_view customDirectory) {
    return Disk::Remove(GetFilePath(fileName, language, customDirectory));
}

bool ClearFile(std::string_view fileName, SystemLanguage language, std::string_view customDirectory) {
    return WriteBytes(GetFilePath(fileName, language, customDirectory), "");
}

bool WriteBytes(std::string_view path, std::string_view bytes) {
    // A snapshot saves all of its files after every move, though most are unchanged; a flush costs far more than a
    // read.
    return Disk::Read(path) == bytes || Disk::Write(path, bytes);
}

std::string ReadOrCreate(std::string_view path) {
    if (!Disk::IsFile(path)) Disk::Write(path, "");
    return Disk::Read(path).value_or("");
}

std::string LoadResourceToBytes(std::string_view path, SystemLanguage language) {
    return LoadResource<std::string>(path, language).value_or("");
}

}  // namespace Quillmoor::FileManager
