#pragma once

#include <string>
#include <vector>

#include "base/EnumNames.h"

namespace Quillmoor {

/// One row of the shop.
struct ProductInfo {
    enum class Style { Style1, Style2, Style3 };
    enum class PromoteSale { None, MostPopular, BestValue };

    std::string id;
    float price = 0;
    bool removeAds = false;
    int coin = 0;
    /// Given of each of the three items.
    int item = 0;
    Style style = Style::Style1;
    PromoteSale promoteSale = PromoteSale::None;
    /// The localization key of the sale caption, or empty.
    std::string bundleKey;
    /// The caption's arguments. The first is also the row's bonus text.
    std::vector<std::string> bundleInsert;
    int goldImageIndex = 0;

    static void Fields(auto& self, auto field) {
        field("id", self.id);
        field("price", self.price);
        field("removeAds", self.removeAds);
        field("coin", self.coin);
        field("item", self.item);
        field("style", self.style);
        field("promoteSale", self.promoteSale);
        field("bundleKey", self.bundleKey);
        field("bundleInsert", self.bundleInsert);
        field("goldImageIndex", self.goldImageIndex);
    }
};

inline EnumNames NamesOf(ProductInfo::Style) {
    static constexpr std::string_view names[] = {"Style1", "Style2", "Style3"};
    return names;
}

inline EnumNames NamesOf(ProductInfo::PromoteSale) {
    static constexpr std::string_view names[] = {"None", "MostPopular", "BestValue"};
    return names;
}

}  // namespace Quillmoor
