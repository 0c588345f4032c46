#pragma once

#include "journeys/Journey.h"
#include "play/ControlGame.h"

namespace Quillmoor {

/// Base of the journeys that play inside a level.
class LevelJourney : public Journey {
protected:
    using Rows = std::vector<std::string>;
    /// The level whose words are ORCA, ANCHOR, CORAL and VASE.
    static constexpr int reef = 4;
    /// A board on which each of them can be taken.
    const Rows stacked{"  VASE", "  ORCA", " CORAL", "ANCHOR"};

    static ControlGame& level() { return *ControlGame::Instance; }
    /// A board for the reef's words that shows these rows. Words whose letters are missing count as found.
    static GameCore ReefBoard(const Rows& rows);
    static void PlantSnapshot(const GameCore& board);

    /// Launches with a snapshot of that board, and enters its level.
    void EnterReef(const Rows& rows, const std::function<void()>& plant = {});
    /// From the home screen until the board can be played.
    void Enter();
    /// From the home screen until the tiles set off, in that entrance style.
    void StartEntrance(int style);
    void Settle();
    /// Drags across a run, and waits for the board to come to rest.
    void Take(std::string_view word);
    /// Taps a button of the item bar, and goes on at once.
    void TapItem(std::string_view item) { Do(fmt::format("tap Button{}", item)); }

    /// The rows as the tiles show them, with hinted letters in lower case.
    static Rows Tiles();
    static std::set<Point> GoldCells();
    /// Every letter of the model has one upright tile, exactly where a finger finds its cell.
    static void ExpectTilesInPlace();
};

}  // namespace Quillmoor
