/*
 * Chooses which apps of a promotion list to show and puts them as cells into a panel made for the
 * scene. Start begins loading the list; AfterLoadConfig then publishes the panel's sizes and sorts
 * out installed apps. A scene change creates the panel and, in automatic mode, schedules Push,
 * which adds the cells and queues a report for each. Push does nothing and returns -1 until the
 * list is loaded and a panel exists.
 */
#include "promo/PushManager.h"

#include "analytics/FlurryReport.h"
#include "base/PerLaunch.h"
#include "base/Sources.h"
#include "device/Device.h"
#include "device/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "promo/AndroidUtil.h"
#include "promo/PushPanelCtrl.h"

namespace Quillmoor {
namespace {

constexpr float reportInterval = 5;

/// What a package's preference holds. An app that was once seen installed stays so.
constexpr int seenMissing = 1;
constexpr int seenInstalled = 2;

// Lives outside the manager, so the static getter can hand out a copy of the sizes without an
// instance.
PerLaunch<PanelSettingData> published;

}  // namespace

// Start registers a manager too, so one is created here only if none has done so yet.
PushManager& PushManager::Instance() {
    if (!instance) {
        instance = Scene::Root().AddChild("PushManager").Add<PushManager>();
        instance->node().SurviveSceneChange();
    }
    return *instance;
}

PanelSettingData PushManager::GetPanelSettingData() {
    return *published;
}

void PushManager::Start() {
    instance = this;
    Run(LoadConfig());
    // A game with one scene may see no scene change, which is the other place where the panel is
    // created.
    if (singleScene) CreatePanel();
    Scene::Current().activeSceneChanged.Subscribe(*this, [this] { OnSceneChanged(); });
    node().SurviveSceneChange();
}

void PushManager::AfterLoadConfig() {
    if (!pushConfig) return;
    SetPanelData();
    InstallCheck();
}

// Fills only the fields that belong to the current mode and leaves the others as they were, so a
// reader has to look at SizeMode first. Server sizes need a loaded configuration.
void PushManager::SetPanelData() {
    published->SizeMode = SizeMode;
    published->DesignSize = DesignCellSize;
    if (SizeMode == SizeMode::Auto) {
        published->PanelHeight = PanelHeight;
    } else if (SizeMode == SizeMode::Custom) {
        published->PanelSize = PanelSize;
        published->CellSize = CellSize;
        published->CellSpacing = CellSpacing;
    } else {
        const PanelSetting& sizes = pushConfig->PanelSetting;
        published->PanelSize = {sizes.PanelWidth, sizes.PanelHeight};
        published->CellSize = {sizes.ItemWidth, sizes.ItemHeight};
        published->CellSpacing = {sizes.SpacingWidth, sizes.SpaceHeight};
    }
}

// An app's first check only records its state, so one that was already there is not reported as an
// install. Only the step from missing to installed is reported, and that happens once because the
// new value is stored.
void PushManager::InstallCheck() {
    Preferences& preferences = Device::Current().preferences;
    InstalledList.clear();
    for (const PushItem& item : pushConfig->PushList) {
        const std::string& name = item.packageName;
        if (!preferences.HasKey(name)) {
            preferences.SetInt(name, AndroidUtil::IsPackageInstalled(name) ? seenInstalled : seenMissing);
        } else if (preferences.GetInt(name) == seenMissing && AndroidUtil::IsPackageInstalled(name)) {
            preferences.SetInt(name, seenInstalled);
            FlurryReport::PushStateReport(Installed, name);
        }
        // Either flag, the list's or the item's own, keeps an installed app among the promoted.
        const bool isAlwaysPromoted = pushConfig->PushMode_Install || item.PushMode_Install;
        if (!isAlwaysPromoted && preferences.GetInt(name) == seenInstalled) InstalledList.push_back(name);
    }
    // Counts entries, not pictures: of 8 entries with 3 installed ones left out, 5 remain.
    pushCount = static_cast<int>(pushConfig->PushList.size() - InstalledList.size());
}

// The panel

void PushManager::CreatePanel() {
    if (!prePanel || !canvas) return;
    ppc = prePanel.Instantiate<PushPanelCtrl>(*canvas);
    ppc->node().SetActive(false);
}

void PushManager::OnSceneChanged() {
    // The cells belonged to the former panel. If their names stayed, PushOne would take them as
    // shown and leave the new panel without them.
    showedDic.clear();
    if (Node* found = FindCanvas()) {
        canvas = found;
        CreatePanel();
    }
    if (ShowMode == ShowMode::Auto) Invoke("Push", Delay, [this] { Push(); });
}

// With several canvases only the tagged node will do: if it is absent or has no Canvas, the result
// is null and no other canvas is tried.
Node* PushManager::FindCanvas() const {
    const Node* tagged = multiCanvas ? Scene::Root().FindWithTag(canvasTag) : nullptr;
    const Canvas* found = tagged        ? tagged->Get<Canvas>()
                          : multiCanvas ? nullptr
                                        : Scene::Root().GetInChildren<Canvas>();
    return found ? &found->node() : nullptr;
}

int PushManager::Push() {
    if (!isLoadOver || !pushConfig || !ppc || pushCount < pushConfig->minPushCount) return -1;

    // There are fewer cells than promoted apps while pictures are absent from assetDic, so a later
    // Push tries the whole list again and PushOne skips what is already there.
    if (ShowedCount() != pushCount) {
        for (const PushItem& item : pushConfig->PushList) PushOne(item.packageName);
    }
    for (const auto& [name, cell] : showedDic) {
        if (pushConfig->PushMode_random) cell->SetSiblingIndex(Sources::random().Below(ShowedCount()));
        Report(Shown, name);
    }

    // Strictly more: with a minPushCount of 3, three cells leave the panel hidden and give -1,
    // while four show it and give 4.
    const bool isEnough = ShowedCount() > pushConfig->minPushCount;
    ppc->node().SetActive(isEnough);
    return isEnough ? ShowedCount() : -1;
}

void PushManager::Pull() {
    if (ppc) ppc->node().SetActive(false);
}

// Adds a cell unless the app has no picture yet, is already shown or is in InstalledList. The
// panel must exist, which Push has checked.
bool PushManager::PushOne(const std::string& name) {
    const auto picture = assetDic.find(name);
    const bool isShown = std::ranges::any_of(showedDic, [&](const auto& shown) { return shown.first == name; });
    if (picture == assetDic.end() || isShown || std::ranges::count(InstalledList, name) > 0) return false;

    Node& cell = preCell.Instantiate(ppc->ContentList().node());
    cell.name = name;
    cell.scale = GetPushCellScale();
    cell.Find("Picture")->Get<Image>()->sprite = picture->second;
    // The handler runs long after this call, so it keeps its own copy of the name instead of the
    // reference.
    cell.GetOrAdd<Button>().onClick.Subscribe(*this, [name] {
        AndroidUtil::JumpToGoolge(name);
        FlurryReport::PushStateReport(Clicked, name);
    });
    showedDic.emplace_back(name, cell);
    return true;
}

// Both axes are scaled on their own, so the cell can be stretched. In automatic mode it becomes a
// square as high as the panel: a PanelHeight of 200 and a design size of 250 by 400 give {0.8,
// 0.5}. Neither side of DesignCellSize may be zero, and server mode needs SetPanelData to have
// run.
Vec2 PushManager::GetPushCellScale() const {
    Vec2 size = {PanelHeight, PanelHeight};
    if (SizeMode == SizeMode::Custom) size = CellSize;
    if (SizeMode == SizeMode::Server) size = published->CellSize;
    return {size.x / DesignCellSize.x, size.y / DesignCellSize.y};
}

// Reports

void PushManager::Report(ReportType type, const std::string& name) {
    queue.emplace_back(name, type);
    // An entry stays queued until it has been sent, so a size of 1 means that no sender is
    // running. Popping before the wait in SendReports would break this and start a second one.
    if (queue.size() == 1) Run(SendReports());
}

Routine PushManager::SendReports() {
    while (!queue.empty()) {
        // The wait comes before the first report too, so four queued at once take 20 seconds.
        co_await Seconds(reportInterval);
        FlurryReport::PushStateReport(queue.front().second, queue.front().first);
        queue.pop_front();
    }
}

}  // namespace Quillmoor
