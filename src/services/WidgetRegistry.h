#pragma once

#include <algorithm>
#include <vector>

#include "base/Ref.h"

namespace Quillmoor {

/// The widgets that a controller refreshes, each listed once.
template <class Widget>
class WidgetRegistry {
public:
    void Add(Widget& widget) {
        if (std::ranges::find(widgets, Ref<Widget>(widget)) == widgets.end()) widgets.emplace_back(widget);
    }

    void Remove(Widget& widget) { std::erase(widgets, Ref<Widget>(widget)); }
    void Clear() { widgets.clear(); }

    /// A refresh may add or remove widgets.
    void Refresh(void (Widget::*refresh)()) const {
        for (const Ref<Widget>& widget : std::vector(widgets)) {
            if (widget) ((*widget).*refresh)();
        }
    }

private:
    std::vector<Ref<Widget>> widgets;
};

}  // namespace Quillmoor
