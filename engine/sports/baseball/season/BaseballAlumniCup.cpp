/*
 * Builds cup teams from league players grouped by the university they attended, and keeps track of
 * the university the user coaches. The playing universities are worked out afresh from the ranking
 * on each call, and a position in that list serves as the team index. The indices offered to the
 * user, the one he accepts and the order of the generated teams therefore agree only while the
 * ranking stays the same. Team generation does its checks before it assigns anything, so a refusal
 * leaves the cup without teams.
 */
#include "engine/sports/baseball/season/BaseballAlumniCup.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/league/scouting/ScoutingMetadata.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void BaseballAlumniCup::Visit(Platform::Archive& a) {
    BaseballWorldCup::Visit(a);
    a.Field("CoachUniversityId", CoachUniversityId);
}

// Null entries go before the cut, so they cannot take a playing place. Fewer universities than
// TEAMS_COUNT come back as they are; it is GenerateTeams that refuses them.
std::vector<std::shared_ptr<UniversityData>> BaseballAlumniCup::GetListPlayingUniversities() const {
    auto ranked = UniversityEngine::GetInstance().GetRankedListUniversities();
    std::erase(ranked, nullptr);
    if (ranked.size() > static_cast<size_t>(TEAMS_COUNT)) ranked.resize(static_cast<size_t>(TEAMS_COUNT));
    return ranked;
}

// Any season other than a baseball one is refused. The empty metadata only satisfies the signature
// of the other overload, which ignores it.
void BaseballAlumniCup::GenerateTeams(Season& season) {
    auto* baseball = dynamic_cast<BaseballSeason*>(&season);
    if (!baseball) throw std::invalid_argument("alumni cup: the season is not a baseball season");
    static const ScoutingMetadata none;
    GenerateTeams(*baseball, none);
}

void BaseballAlumniCup::GenerateTeams(BaseballSeason& season, const ScoutingMetadata&) {
    if (!ListTeams.empty()) throw std::invalid_argument("alumni cup: the cup has its teams already");
    auto& universities = UniversityEngine::GetInstance();
    const auto playing = GetListPlayingUniversities();
    if (playing.size() < static_cast<size_t>(TEAMS_COUNT))
        throw std::invalid_argument("alumni cup: " + std::to_string(playing.size()) + " universities play, the cup needs " +
                                    std::to_string(TEAMS_COUNT));
    if (!universities.UniversityMetadatas) throw std::invalid_argument("alumni cup: no university metadata");
    // This list runs parallel to playing: entry i belongs to university i, and the loop that
    // builds the teams relies on that.
    std::vector<std::shared_ptr<UniversityMetadata>> metadatas;
    for (const auto& u : playing) {
        auto m = universities.UniversityMetadatas->GetMetadataById(u->Id);
        if (!m) throw std::invalid_argument("alumni cup: university " + std::to_string(u->Id) + " has no metadata");
        metadatas.push_back(m);
    }
    // Without team data, or without cities in it, the list stays empty and the teams get an empty
    // logo.
    const auto teamData = DataContainer::Instance().GetTeamData();
    std::vector<std::string> logos;
    if (teamData)
        for (const auto& c : teamData->listCities)
            if (c) logos.push_back(c->logo);

    // The players are taken from a copy of the league, so what the cup does to them stays off the
    // season's own rosters.
    const auto copy = CopyOfLeague(season);
    const auto allBatters = copy->AllListBatters();
    const auto allPitchers = copy->AllListPitchers();
    std::vector<std::shared_ptr<BaseballTeam>> teams;
    for (size_t i = 0; i < playing.size(); ++i) {
        const auto& u = *playing[i];
        const auto& m = *metadatas[i];
        auto team = std::make_shared<BaseballTeam>();
        // The team id is the university's id as text, and the university's name goes into City
        // while Name stays empty.
        team->Id = std::to_string(m.Id);
        team->City = universities.GetUniversityName(m, &u);
        team->Name.clear();
        team->Color = HexColor(m.Color.get());
        team->Logo = logos.empty() ? std::string() : ListExtensions::Sample(logos);
        team->CoachName = u.CoachName;
        std::vector<std::shared_ptr<BaseballBatter>> batters;
        std::vector<std::shared_ptr<BaseballPitcher>> pitchers;
        // The whole league is searched for each university. A player has one UniversityId, so he
        // ends up in one team at most, and players from other universities are left out.
        for (const auto& b : allBatters)
            if (b && b->UniversityId == m.Id) batters.push_back(b);
        for (const auto& p : allPitchers)
            if (p && p->UniversityId == m.Id) pitchers.push_back(p);
        // The lists are put in cup order before they are handed over, since AddPlayersToTeam
        // receives them as they stand.
        OrderForCup(batters, pitchers);
        AddPlayersToTeam(*team, batters, pitchers);
        teams.push_back(team);
    }
    // Assigned only when every team is complete, so an exception on the way leaves ListTeams empty
    // and a later call can try again.
    ListTeams = std::move(teams);
}

// The result holds positions in the playing list, not university ids. The stable sort lets the
// better ranked university win a tie: friendships of 5, 9, 5 and 7 give 1, 3, 0.
std::vector<int32_t> BaseballAlumniCup::GetListInterestedTeamsForCoach(Season&, const SportsTeam&) {
    const auto playing = GetListPlayingUniversities();
    std::vector<int32_t> indices;
    for (size_t i = 0; i < playing.size(); ++i) indices.push_back(static_cast<int32_t>(i));
    std::stable_sort(indices.begin(), indices.end(), [&](int32_t a, int32_t b) {
        return playing[static_cast<size_t>(a)]->Friendship() > playing[static_cast<size_t>(b)]->Friendship();
    });
    if (indices.size() > COACH_OFFERS) indices.resize(COACH_OFFERS);
    return indices;
}

// The index is one returned by GetListInterestedTeamsForCoach. Index and university id are always
// set together, and both become -1 when nobody is coached.
void BaseballAlumniCup::AcceptToCoachTeam(int32_t index) {
    const auto playing = GetListPlayingUniversities();
    // An index outside the playing universities coaches nobody.
    if (index < 0 || static_cast<size_t>(index) >= playing.size()) {
        CoachedContinentIdByPlayer = -1;
        CoachUniversityId = -1;
        return;
    }
    CoachedContinentIdByPlayer = index;
    CoachUniversityId = playing[static_cast<size_t>(index)]->Id;
}

void BaseballAlumniCup::PrepareTeamForCup() {
    BaseballWorldCup::PrepareTeamForCup();
    if (const auto persona = DataContainer::Instance().GetPersonaEngine()) persona->AddAlumniCupOpeningMessage();
}

void BaseballAlumniCup::SendEndOfCupMessages(IPersonaEngine&, IPostmanEngine&, const SportsTeam&) {}

} // namespace VexoEngine20
