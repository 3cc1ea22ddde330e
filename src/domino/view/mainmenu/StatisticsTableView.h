#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include "domino/model/match/PlayerRecord.h"
#include "engine/core/Component.h"

namespace Engine {
class Text;
}

namespace VornTemplates::Domino::View {

// The player's record as a table: a row per figure, a column per level of the computer. It reads the
// record again every time its page opens, and when told the record changed.
class StatisticsTableView final : public Engine::Component {
public:
    static constexpr std::size_t kRows = 6;
    static constexpr std::size_t kColumns = Model::PlayerRecord::kLevels.size();
    // What each row shows, in order.
    static constexpr std::array<const char*, kRows> kRowNames{"Played",     "Won",    "Lost on time",
                                                              "Best score", "Streak", "Best streak"};

    void OnEnable() override;
    void Refresh();
    void Show(const Model::PlayerRecord& record);
    // The figure of one row for one level, as the cell shows it.
    static std::string CellText(const Model::LevelRecord& figures, std::size_t row);

    // Set by the scene: where the record is kept, and the cells, [row][level in kLevels order].
    std::function<Model::PlayerRecord()> loadRecord;
    std::array<std::array<Engine::Text*, kColumns>, kRows> cells{};
};

}  // namespace VornTemplates::Domino::View
