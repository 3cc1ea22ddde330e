/*
 * Fills a grid of text cells from the player's record, which Refresh loads anew each time and Show
 * passes level by level to CellText for formatting.
 */
#include "domino/view/mainmenu/StatisticsTableView.h"

#include "engine/ui/Text.h"

namespace VornTemplates::Domino::View {

void StatisticsTableView::OnEnable() {
    Refresh();
}

void StatisticsTableView::Refresh() {
    // Without a loader the cells keep the text they have.
    if (loadRecord) {
        Show(loadRecord());
    }
}

void StatisticsTableView::Show(const Model::PlayerRecord& record) {
    for (std::size_t row = 0; row < kRows; ++row) {
        for (std::size_t column = 0; column < kColumns; ++column) {
            // A null cell is skipped, so places in the grid may be left unset.
            if (Engine::Text* cell = cells.at(row).at(column)) {
                cell->SetText(CellText(record.At(Model::PlayerRecord::kLevels.at(column)), row));
            }
        }
    }
}

// The case numbers follow the order of kRowNames, so a row added or moved there has to change here
// too. A row past the last gives an empty text.
std::string StatisticsTableView::CellText(const Model::LevelRecord& figures, std::size_t row) {
    switch (row) {
        case 0:
            return std::to_string(figures.played);
        case 1:
            return std::to_string(figures.won);
        case 2:
            return std::to_string(figures.lostOnTime);
        case 3:
            // A best score means nothing before the first match.
            return figures.played > 0 ? std::to_string(figures.bestScore) : "-";
        case 4:
            return std::to_string(figures.currentStreak);
        case 5:
            return std::to_string(figures.bestStreak);
        default:
            return "";
    }
}

}  // namespace VornTemplates::Domino::View
