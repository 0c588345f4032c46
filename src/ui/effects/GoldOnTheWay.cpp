/*
 * Passes an amount of coins between holders so that none is landed twice. Send reports the amount
 * to the bank, Take splits off a part, and moving or adding empties the source. Land zeroes the
 * amount before passing it on, so a second call or the destructor adds nothing.
 */
#include "ui/effects/GoldOnTheWay.h"

#include <algorithm>
#include <utility>

#include "shell/ControlMain.h"

namespace Quillmoor {

GoldOnTheWay GoldOnTheWay::Send(int amount) {
    amount = std::max(amount, 0);
    if (amount > 0) ControlMain::Instance->SendGold(amount);
    return {ControlMain::Instance, amount};
}

GoldOnTheWay::GoldOnTheWay(GoldOnTheWay&& other) noexcept
    : bank(std::move(other.bank)), amount(std::exchange(other.amount, 0)) {}

GoldOnTheWay& GoldOnTheWay::operator=(GoldOnTheWay&& other) noexcept {
    if (this != &other) {
        // Coins still held here would otherwise be overwritten and miss the counter.
        Land();
        bank = std::move(other.bank);
        amount = std::exchange(other.amount, 0);
    }
    return *this;
}

GoldOnTheWay GoldOnTheWay::Take(int part) {
    // With 3 left, asking for 5 takes 3.
    const int taken = std::clamp(part, 0, amount);
    amount -= taken;
    return {bank, taken};
}

GoldOnTheWay& GoldOnTheWay::operator+=(GoldOnTheWay other) {
    if (!bank) bank = other.bank;
    amount += std::exchange(other.amount, 0);
    return *this;
}

void GoldOnTheWay::Land() {
    // A bank that has gone was replaced by one that read the saved balance, with these coins in it.
    if (const int landing = std::exchange(amount, 0); landing > 0 && bank) bank->LandGold(landing);
}

}  // namespace Quillmoor
