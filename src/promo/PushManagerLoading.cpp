/*
 * Keeps the list of promoted apps and their pictures current. A pass of `LoadConfig` fetches the
 * list, downloads the pictures that the cache lacks, and loads the cached ones into `assetDic`.
 * Without a fresh list it falls back on a stored one and skips the picture downloads.
 * `isAllAssetLoad` starts as the outcome of the list download, and one failed picture clears it. A
 * pass that had a list but ends with the flag false books another, until the tries run out.
 */
#include "base/Disk.h"
#include "base/LogManager.h"
#include "base/Strings.h"
#include "device/Device.h"
#include "engine/assets/Resources.h"
#include "promo/DownloadedPicture.h"
#include "promo/PushManager.h"
#include "promo/ServerRequestUtil.h"

namespace Quillmoor {
namespace {

constexpr float configTimeOut = 4;
constexpr float bundleTimeOut = 8;
constexpr std::size_t maxConfigBytes = 64 << 10;

std::string ConfigCache() {
    return Device::Current().dataFolder + "/PushConfig";
}

std::string BundleFolder() {
    return Device::Current().dataFolder + "/PushAsset/";
}

/// One GET, for a routine to wait on. Keep it among the routine's locals.
struct Download {
    std::string url;
    std::size_t maxBytes;
    /// Nothing when it failed.
    std::optional<std::string> body;

    // The callback writes through `this` when the request ends, maybe many frames later, so a
    // temporary would be gone by then.
    Routine Within(float timeOut) {
        const auto keep = [this](bool succeeded, const HttpRequest& request) {
            if (succeeded) body = request.Body();
        };
        return ServerRequestUtil::DoServerRequest(Device::Current().http.Get(url, {.maxBytes = maxBytes}), keep,
                                                  timeOut);
    }
};

// The listed size serves as the version: a file whose byte count differs from it is fetched again.
bool IsCached(const PushItem& item) {
    const auto cached = Disk::Read(BundleFolder() + item.packageName);
    return cached && static_cast<float>(cached->size()) == item.assetSize;
}

}  // namespace

void PushManager::SetChannel(std::string_view folder) {
    serverURL = fmt::format("{}/WordServer/{}/", Device::Current().contentServer, folder);
    configURL = serverURL + "PushConfig";
}

Routine PushManager::LoadConfig() {
    Download download{configURL, maxConfigBytes};
    co_await download.Within(configTimeOut);
    TakeConfig(download.body);
    if (!pushConfig) co_return;

    if (eliminateSelf) {
        // Comes before the install check and the downloads, so the app's own picture is not
        // fetched. The cached list was written unfiltered.
        std::erase_if(pushConfig->PushList,
                      [this](const PushItem& item) { return item.packageName == appPackageName; });
    }
    AfterLoadConfig();
    if (isAllAssetLoad) co_await DownLoadAssetBundle();
    co_await LoadAsset();
    isLoadOver = true;
    if (!isAllAssetLoad) ContinueDownload();
}

void PushManager::TakeConfig(const std::optional<std::string>& download) {
    // A download that does not parse counts as failed, so that it never replaces a good copy.
    pushConfig = download ? PushConfig::Parse(*download) : std::nullopt;
    isAllAssetLoad = pushConfig.has_value();
    if (isAllAssetLoad) {
        if (!Disk::Write(ConfigCache(), *download)) Log::Error("File Write error:{}", ConfigCache());
    } else {
        // The cached list comes first; the packaged one serves only while there is no cached copy
        // to read.
        auto text = Disk::Read(ConfigCache());
        if (!text && Resources::Exists(resourceURL)) text = Resources::LoadBytes(resourceURL);
        pushConfig = PushConfig::Parse(text.value_or(""));
    }
    LogManager::Log(fmt::format("『PushManager』Json pull State:{}", TrueOrFalse(isAllAssetLoad)));
}

Routine PushManager::DownLoadAssetBundle() {
    if (!Disk::IsFolder(BundleFolder())) {
        Disk::CreateFolder(BundleFolder());
        LogManager::Log("Create Directory");
    }
    LogManager::Log("Start DownLoad Asset");

    // Passes never overlap, so the list stands still while this waits.
    for (const PushItem& item : pushConfig->PushList) {
        if (IsCached(item)) continue;
        Download download{serverURL + item.packageName, DownloadedPicture::maxBytes};
        LogManager::Log(download.url);
        co_await download.Within(bundleTimeOut);

        const std::string file = BundleFolder() + item.packageName;
        // Decoded before it is written, so a body that is no picture stays out of the cache and a
        // later pass asks again.
        const bool isPicture = download.body && DownloadedPicture::Decode(item.packageName, *download.body);
        const bool isKept = isPicture && Disk::Write(file, *download.body);
        if (!isKept) isAllAssetLoad = false;
        LogManager::Log(fmt::format("DownLoad {}:{}", TrueOrFalse(isKept), file));
    }
}

Routine PushManager::LoadAsset() {
    for (const PushItem& item : pushConfig->PushList) {
        co_await NextFrame();  // One picture a frame.
        const std::string& name = item.packageName;
        const SpritePtr picture = DownloadedPicture::Decode(name, Disk::Read(BundleFolder() + name).value_or(""));
        if (!picture) continue;
        // A later pass does not replace a sprite that is already loaded, even if its file has
        // changed.
        assetDic.try_emplace(name, picture);
        LogManager::Log("LoadAsset:" + name);
    }
}

void PushManager::ContinueDownload() {
    // With 4, the checks see 4, 3, 2, 1 and 0 and book five more passes; the sixth sees -1 and
    // stops.
    if (DownLoadTimes-- < 0) return;
    Invoke("LoadConfig", static_cast<float>(Interval), [this] { Run(LoadConfig()); });
}

}  // namespace Quillmoor
