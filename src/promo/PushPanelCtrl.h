#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "promo/PanelSettingData.h"

namespace Quillmoor {

class GridLayout;

/// The strip of promoted apps. `PushManager` fills it; it sizes itself and spreads its cells when it is shown.
class PushPanelCtrl : public Component {
public:
    static const Prefab prefab;

    /// Whose width the panel shares out; the manager's canvas unless set.
    Ref<Node> canvas;

    /// The cells' parent, made when the template has none.
    GridLayout& ContentList();

protected:
    void OnEnable() override;

private:
    void Arrange();

    Ref<GridLayout> contentList;
    /// The number of cells that it was last laid out for.
    int childCount = 0;
    PanelSettingData psd;
};

}  // namespace Quillmoor
