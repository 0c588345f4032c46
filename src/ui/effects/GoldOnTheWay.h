#pragma once

#include "base/Ref.h"

namespace Quillmoor {

class ControlMain;

/// Coins that are in the saved balance already but not yet on the counter, because they are still flying there, so
/// that a kill loses none of them and nothing pays them twice. Whoever holds them lands them as the coins arrive;
/// what is still held when the holder lets go lands at once.
class GoldOnTheWay {
public:
    GoldOnTheWay() = default;
    /// Saves `amount` more coins at once; the counter shows them only as they land.
    static GoldOnTheWay Send(int amount);

    GoldOnTheWay(GoldOnTheWay&& other) noexcept;
    GoldOnTheWay& operator=(GoldOnTheWay&& other) noexcept;
    ~GoldOnTheWay() { Land(); }

    int Amount() const { return amount; }
    explicit operator bool() const { return amount > 0; }
    /// Up to `part` of them, for one coin of a flight.
    GoldOnTheWay Take(int part);
    /// Adds coins that are to land together with these.
    GoldOnTheWay& operator+=(GoldOnTheWay other);
    /// Puts them on the counter.
    void Land();

private:
    GoldOnTheWay(Ref<ControlMain> bank, int amount) : bank(std::move(bank)), amount(amount) {}

    Ref<ControlMain> bank;
    int amount = 0;
};

}  // namespace Quillmoor
