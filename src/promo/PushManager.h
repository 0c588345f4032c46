#pragma once

#include <deque>
#include <map>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "promo/PanelSettingData.h"
#include "promo/PushConfig.h"

namespace Quillmoor {

class PushPanelCtrl;

/// Whether the panel shows by itself after a scene change, or only on request.
enum class ShowMode { Auto, Custom };

/// Promotes other apps. It downloads their list and their pictures into a cache, fills a panel with those that are not
/// installed, and reports shows, taps and installs. Set its fields before its first frame.
class PushManager : public Component {
public:
    static const Prefab prefab;

    Prefab prePanel;
    /// Has an image named "Picture" for the app's.
    Prefab preCell;
    /// The panel's parent.
    Ref<Node> canvas;
    /// Make the panel at the start, without waiting for a scene change.
    bool singleScene = false;
    /// After a scene change, take the canvas with this tag instead of the first.
    bool multiCanvas = false;
    std::string canvasTag;
    Quillmoor::ShowMode ShowMode = ShowMode::Auto;
    /// From a scene change to the automatic show.
    float Delay = 0;

    Vec2 DesignCellSize{200, 200};
    Quillmoor::SizeMode SizeMode = SizeMode::Auto;
    Vec2 PanelSize;
    Vec2 CellSize;
    Vec2 CellSpacing;
    float PanelHeight = 0;

    /// The folder of the pictures, with its closing slash.
    std::string serverURL;
    std::string configURL;
    /// The packaged configuration, for when there is no other.
    std::string resourceURL = "Config/PushConfig";
    /// Drop `appPackageName` from the list.
    bool eliminateSelf = false;
    std::string appPackageName = "com.example.corvane";

    /// A failed pass is tried again this many times and once more, `Interval` seconds apart.
    int DownLoadTimes = 4;
    int Interval = 45;

    PushManager() { SetChannel("CrossPromote_Corvane"); }

    /// The one that started last; made when there is none.
    static PushManager& Instance();
    static PanelSettingData GetPanelSettingData();

    /// Points both addresses at a folder of the content server.
    void SetChannel(std::string_view folder);

    /// Fills and shows the panel. Answers the number of cells, or -1 when it stays hidden.
    int Push();
    void Pull();
    int ShowedCount() const { return static_cast<int>(showedDic.size()); }
    Ref<Node> GetCanvas() const { return canvas; }

    /// Publishes the panel's sizes, and checks which of the listed apps are installed.
    void AfterLoadConfig();

protected:
    void Start() override;

private:
    /// As `FlurryReport` numbers them.
    enum ReportType { Shown, Clicked, Installed };

    // PushManagerLoading.cpp
    Routine LoadConfig();
    void TakeConfig(const std::optional<std::string>& download);
    Routine DownLoadAssetBundle();
    Routine LoadAsset();
    void ContinueDownload();

    void SetPanelData();
    void InstallCheck();

    void CreatePanel();
    void OnSceneChanged();
    Node* FindCanvas() const;
    bool PushOne(const std::string& name);
    Vec2 GetPushCellScale() const;

    void Report(ReportType type, const std::string& name);
    Routine SendReports();

    static inline Ref<PushManager> instance;

    std::optional<PushConfig> pushConfig;
    /// The pictures that have been loaded, by package.
    std::map<std::string, SpritePtr> assetDic;
    /// The panel's cells with their packages, oldest first.
    std::vector<std::pair<std::string, Ref<Node>>> showedDic;
    /// Listed, but not promoted.
    std::vector<std::string> InstalledList;
    Ref<PushPanelCtrl> ppc;
    /// The cached pictures have been loaded at least once.
    bool isLoadOver = false;
    /// Every download of this pass has succeeded.
    bool isAllAssetLoad = false;
    int pushCount = 0;
    std::deque<std::pair<std::string, ReportType>> queue;
};

}  // namespace Quillmoor
