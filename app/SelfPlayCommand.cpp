/*
 * Runs computer against computer matches and prints one line about them. Run turns the command
 * line and the game content into a tile set and settings, times the play, and hands the totals to
 * Summary, which only builds the text. The same settings go to both, so the line reports what was
 * really played.
 */
#include "SelfPlayCommand.h"

#include <chrono>
#include <cstdio>
#include <vector>

namespace {
namespace Model = VornTemplates::Domino::Model;

// The cast comes before the division to keep the fraction: 7 points over 2 matches give 3.5. No
// matches give 0 instead of a division by zero.
double Average(std::int64_t total, int count) {
    return count > 0 ? static_cast<double>(total) / count : 0.0;
}
}  // namespace

std::string SelfPlayCommand::Summary(const Model::SelfPlaySettings& settings,
                                     const Model::SelfPlayTotals& totals, double seconds) {
    // A run too short for the clock to measure shows a rate of 0 rather than dividing by zero.
    const double rate = seconds > 0.0 ? totals.matches / seconds : 0.0;
    // snprintf cuts the text at 319 characters, so a longer format needs a larger buffer.
    char text[320];
    std::snprintf(text, sizeof text,
                  "simulate: %d matches, seed %llu, %s to %d, Player1 %s %d, Player2 %s %d, average score "
                  "%.1f-%.1f, games %lld, moves %lld, %.0f matches/s",
                  totals.matches, static_cast<unsigned long long>(settings.seed),
                  Model::VariantName(settings.rules.variant),
                  static_cast<int>(settings.pointsEndMatch.value_or(settings.rules.defaultTarget)),
                  Model::DifficultyName(settings.player1), totals.player1Wins,
                  Model::DifficultyName(settings.player2), totals.player2Wins,
                  Average(totals.player1Points, totals.matches),
                  Average(totals.player2Points, totals.matches), static_cast<long long>(totals.games),
                  static_cast<long long>(totals.moves), rate);
    std::string summary = text;
    if (settings.player1 == Model::Difficulty::Expert || settings.player2 == Model::Difficulty::Expert) {
        // The count is added only when a side plays as Expert, as the other levels do not use it.
        summary += ", expert playouts " + std::to_string(settings.expertPlayouts);
    }
    return summary;
}

int SelfPlayCommand::Run(const CommandLine& line,
                         const VornTemplates::Domino::Controller::GameContent& content) {
    // Only the two pip values of each tile are passed on, in the content's order.
    std::vector<Model::Pips> tileSet;
    tileSet.reserve(content.Tiles.size());
    for (const Model::DominoTileModel& tile : content.Tiles) {
        tileSet.push_back({tile.UpValue, tile.DownValue});
    }
    Model::SelfPlaySettings settings;
    settings.matches = line.simulate;
    // Without --seed the seed is 1, so plain runs all start from the same one.
    settings.seed = line.seed.value_or(1);
    settings.player1 = line.player1Level;
    settings.player2 = line.player2Level;
    settings.expertPlayouts = line.expertPlayouts;
    settings.rules = Model::Rules::For(line.variant);
    // The match settings carry the target of the game's own variant; the others have their own.
    settings.pointsEndMatch =
        line.target.value_or(line.variant == Model::Variant::AllFives ? content.Settings.PointsEndMatch
                                                                      : settings.rules.defaultTarget);
    Model::SelfPlay play(std::move(tileSet), settings);
    // The steady clock is not moved by changes to the system time, and only the play itself is
    // measured.
    const auto start = std::chrono::steady_clock::now();
    const Model::SelfPlayTotals totals = play.Run();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%s\n", Summary(settings, totals, elapsed.count()).c_str());
    return 0;
}
