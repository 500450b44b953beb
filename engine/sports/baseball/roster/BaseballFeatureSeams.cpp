/*
 * Connects two career features to baseball's player classes through callbacks. MakeProfessional
 * turns a prodigy into a batter or pitcher, and FactsOf reads the position, the MVP state and the
 * title counts of a player. Both are local to this file, and FillBaseballFeatureSeams hands them
 * to the engines, so it has to run before those engines need them.
 */
#include "engine/sports/baseball/roster/BaseballFeatureSeams.h"

#include <algorithm>
#include <memory>

#include "engine/features/prodigy/ProdigyEngine.h"
#include "engine/features/stadium/StadiumEngine.h"
#include "engine/league/SportsContract.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"

namespace VexoEngine20 {
namespace {

// The coefficient the prodigy's career is generated with: the single-precision 1.1 widened.
constexpr double PRODIGY_COEFFICIENT = static_cast<double>(1.1f);

std::shared_ptr<SportsPlayer> MakeProfessional(const ProdigyCharacter& character, SportsTeam& coachTeam) {
    std::shared_ptr<BaseballPlayer> player;
    if (character.IsPitcher()) {
        player = BaseballPitcher::GeneratePitcher(character.Name, 0, true, PRODIGY_COEFFICIENT);
    } else {
        auto batter = BaseballBatter::GenerateBatter(character.Name, character.Position, 0, PRODIGY_COEFFICIENT);
        batter->ChangePosition(character.Position, true);
        player = batter;
    }
    // The order matters: the generated career comes first, then the prodigy's own stats and
    // identity are laid over it, and OnPlayerGenerated runs last so that it sees the final values.
    player->SetStatsFromProdigy(character);
    player->FirstName = character.FirstName;
    player->Name = character.Name;
    player->Age = 21;
    player->Potential = 5;
    // Integer division, capped at 5: a popularity of 37 adds 3, one of 80 adds 5.
    player->AddPopularity(std::min(5, character.Popularity / 10));
    // Takes the gender of the coach team's first batter; with another kind of team or no batter
    // there, the generated gender stays.
    if (const auto* team = dynamic_cast<const BaseballTeam*>(&coachTeam); team && !team->listBatters.empty() && team->listBatters[0])
        player->Gender = team->listBatters[0]->Gender;
    player->OnPlayerGenerated(false);
    return player;
}

int32_t CountTitles(const SportsPlayer& player, int32_t title) {
    // Counts repeats, so a title listed three times gives 3.
    return static_cast<int32_t>(std::count(player.ListTitles.begin(), player.ListTitles.end(), title));
}

std::optional<SouvenirTextMetadata::PlayerFacts> FactsOf(SportsPlayer& player) {
    auto* baseball = dynamic_cast<BaseballPlayer*>(&player);
    // A player of another sport yields no facts instead of a failed cast.
    if (!baseball) return std::nullopt;
    SouvenirTextMetadata::PlayerFacts facts;
    auto* batter = dynamic_cast<BaseballBatter*>(baseball);
    facts.PositionLabel = batter ? batter->GetPositionLetter() : std::string("pitcher");
    facts.AllStarTitles = CountTitles(player, BaseballBatter::BATTER_TITLE_ALL_STAR);
    facts.IsMvp = baseball->IsMvp();
    facts.IsBatter = batter != nullptr;
    facts.PositionYearTitles = CountTitles(player, BaseballBatter::BATTER_TITLE_POSITION_YEAR);
    facts.DefenderYearTitles = CountTitles(player, BaseballBatter::BATTER_TITLE_DEFENDER_YEAR);
    return facts;
}

} // namespace

void FillBaseballFeatureSeams() {
    ProdigyEngine::SetProfessionalPlayerMaker(MakeProfessional);
    StadiumEngine::SetPlayerFactsReader(FactsOf);
}

} // namespace VexoEngine20
