// The baseball facts of the magazine's sub-articles: who and what each kind of piece talks about.
#include <algorithm>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/personality/MornelEngine.h"
#include "engine/core/personality/NpcPersonnality.h"
#include "engine/core/personality/NpcRelationship.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/features/expeditions/Expedition.h"
#include "engine/features/expeditions/ExpeditionEngine.h"
#include "engine/features/frontoffice/BaseballCoaches.h"
#include "engine/features/frontoffice/FrontOfficeEngine.h"
#include "engine/features/stadium/Stadium.h"
#include "engine/features/stadium/StadiumChef.h"
#include "engine/features/stadium/StadiumData.h"
#include "engine/features/stadium/StadiumEngine.h"
#include "engine/league/minor/MinorCoach.h"
#include "engine/league/scouting/Scout.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/league/scouting/ScoutingMetadata.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballMinorTeam.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/season/BaseballDraftClass.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/sports/baseball/season/BaseballStatsEngine.h"
#include "engine/sports/baseball/text/BaseballTreskoEngine.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "engine/text/journal/ChroniclerEngine.h"

namespace VexoEngine20 {

namespace {

using Type = TreskoMagazineSample::ArticleType;
using Journal = Chronicle::ChronicleType;

std::shared_ptr<Chronicle> Entry(Journal type) { return ChroniclerEngine::GetInstance().GetRandomChronicleByType(type); }

// An empty id, as for a user without a team, gives null without asking the stadium engine, and the
// callers drop their piece on null.
std::shared_ptr<Stadium> StadiumOf(const std::string& teamId) {
    if (teamId.empty()) return nullptr;
    return StadiumEngine::GetInstance().GetStadiumContainer().GetNullableStadiumByTeamId(teamId);
}

// An unknown food id gives an empty name, so the piece still runs with nothing in place of its
// FOOD token.
std::string FoodName(int32_t foodId) {
    const auto food = StadiumEngine::GetInstance().GetStadiumData().GetFoodById(foodId);
    return food ? food->Name : std::string();
}

// The metadata decides first: when it has the prospect's university, GetUniversityName builds the
// name, and the university object passed along may be null. Without metadata the university's
// OverrideName is used, and with neither the result is empty.
std::string UniversityNameOf(const SportsPlayer& prospect) {
    auto& universities = UniversityEngine::GetInstance();
    const auto metadata = universities.UniversityMetadatas ? universities.UniversityMetadatas->GetMetadataById(prospect.UniversityId)
                                                           : nullptr;
    const auto university = universities.GetUniversityById(prospect.UniversityId);
    return metadata ? universities.GetUniversityName(*metadata, university.get())
                    : university ? university->OverrideName : std::string();
}

} // namespace

// Fills one sub-article template with facts chosen by its type. Each case looks up its subject
// first and returns nullopt when that is missing, so the caller gets no half-filled piece for it;
// otherwise it replaces its own tokens in the local copy and may set the team. The team token is
// filled after the switch, in one place for the cases that name a team. The values object belongs
// to the caller and collects the inserted texts.
std::optional<std::string> BaseballTreskoEngine::TransformMagazineArticle(const Season* anySeason, const std::string& input,
                                                                          TreskoMagazineSample::ArticleType type,
                                                                          VerbatimValues& values) {
    const auto* season = dynamic_cast<const BaseballSeason*>(anySeason);
    if (!season) return std::nullopt;
    auto& container = DataContainer::Instance();
    const std::string userTeamId = container.getPlayerTeamId();
    std::string text = input;
    // The default is the user's team. Cases about another club overwrite it, while the scout,
    // front office, stadium and expedition cases leave it as it is.
    std::shared_ptr<SportsTeam> team = season->GetBaseballTeamById(userTeamId);
    // Set to false by the cases that are done with the text themselves; they skip the team step at
    // the end, including its check for a missing team.
    bool namesTeam = true;

    // Changes the shared text in place: first the link for the player token, then the gender
    // words, which therefore follow this person. A case that names somebody else without a link
    // has to decide whose gender counts, since this call settles it.
    const auto player = [&](const Npc& p) {
        text = values.ReplaceMarkup(text, PLAYER_TOKEN, MakePlayerLink(p, true));
        text = BaseProceduralTextEngine::ReplaceGenderTexts(text, p);
    };
    const auto teamOfPlayer = [&](const std::string& playerId) -> std::shared_ptr<SportsTeam> { return season->GetPlayerTeamById(playerId); };
    const auto teamById = [&](const std::string& teamId) -> std::shared_ptr<SportsTeam> { return season->GetBaseballTeamById(teamId); };
    const auto completeName = [](const SportsTeam& t) { return t.getTeamCompleteName(true); };
    const auto batters = season->AllListBatters();

    // Catches std::logic_error and what derives from it, such as std::out_of_range, and turns it
    // into no article. Other exceptions, such as std::runtime_error, pass on to the caller.
    try {
        switch (type) {
        case Type::RecentGameScore: {
            // Finds the highest last game score among the all-star batters. The strict comparison
            // keeps the earlier one on a tie: scores 7, 9, 9 pick the second batter.
            std::shared_ptr<BaseballBatter> best;
            for (const auto& b : batters)
                if (b && b->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR && (!best || b->lastGameScore > best->lastGameScore)) best = b;
            if (!best) return std::nullopt;
            player(*best);
            team = teamOfPlayer(best->Id);
            break;
        }
        case Type::RecentPitcherGameScore: {
            const auto entry = Entry(Journal::RecentPitcherGameScore);
            // The opposing team is required, so a missing entry and an unknown Team2Id both end
            // the piece here.
            const auto second = entry ? teamById(entry->Team2Id) : nullptr;
            if (!second) return std::nullopt;
            text = values.Replace(text, "TEAM2", completeName(*second));
            team = teamById(entry->TeamId);
            // The player is optional: if the season does not know the id, the piece goes on
            // without the link and the gender words.
            if (const auto p = season->GetPlayerById(entry->PlayerId)) player(*p);
            break;
        }
        case Type::MvpRace: {
            const auto candidate = ListExtensions::Sample(BaseballStatsEngine::GetBatterMvpCandidates(*season));
            if (!candidate) return std::nullopt;
            player(*candidate);
            team = teamOfPlayer(candidate->Id);
            break;
        }
        case Type::Draft: {
            const auto draftClass = container.GetDraftClass<BaseballDraftClass>();
            // The ranked list holds ids, best first by its order, and the piece is about the one
            // in front. The emptiness test has to come before front(), which is undefined on an
            // empty vector.
            const auto prospect = draftClass && !draftClass->listRankedPlayers.empty()
                                      ? draftClass->GetPlayerById(draftClass->listRankedPlayers.front())
                                      : nullptr;
            if (!prospect) return std::nullopt;
            text = values.Replace(text, BaseProceduralTextEngine::UNIVERSITY_TOKEN, UniversityNameOf(*prospect));
            player(*prospect);
            namesTeam = false;
            break;
        }
        case Type::MinorTeam: {
            const auto farm = container.FindMinorTeam<BaseballMinorTeam>();
            if (!farm) return std::nullopt;
            // The coach object takes precedence, and the plain CoachName stands in when there is
            // none.
            text = values.Replace(text, BaseProceduralTextEngine::COACH_TOKEN, farm->MinorCoach ? farm->MinorCoach->GetCompleteName() : farm->CoachName);
            // The farm team's own name fills the team token here, which is why namesTeam is
            // cleared below. RECORD is wins before losses: 40 wins and 30 losses give "40-30".
            text = values.Replace(text, TEAM_TOKEN, THE + farm->Name);
            text = values.Replace(text, "RECORD", std::to_string(farm->Wins) + "-" + std::to_string(farm->Losses));
            // An empty farm team leaves a random name to the expander.
            const auto pitcher = ListExtensions::Sample(farm->ListPitchers);
            const auto batter = pitcher ? nullptr : ListExtensions::Sample(farm->ListBatters);
            // Real names go in through values as fixed text. The random-name token goes in by
            // plain replacement instead, so that it stays a token for the later expansion. A
            // batter is drawn only when no pitcher came back.
            if (pitcher) text = values.Replace(text, PLAYER_TOKEN, pitcher->Name);
            else if (batter) text = values.Replace(text, PLAYER_TOKEN, batter->Name);
            else text = TextReplace::ReplaceAll(text, PLAYER_TOKEN, BaseProceduralTextEngine::RANDOM_NAME_TOKEN);
            namesTeam = false;
            break;
        }
        case Type::AllStar: {
            const auto entry = Entry(Journal::AllStar);
            if (!entry) return std::nullopt;
            // An unknown team leaves null here, and the check after the switch then decides
            // whether the text can do without a team.
            team = teamById(entry->TeamId);
            if (const auto p = season->GetPlayerById(entry->PlayerId)) player(*p);
            break;
        }
        case Type::InternationalScout: {
            auto& scouting = ScoutingEngine::GetInstance();
            const auto* scouts = scouting.GetListScouts();
            const auto scout = scouts ? ListExtensions::Sample(*scouts) : nullptr;
            if (!scout) return std::nullopt;
            // Stays empty when there is no metadata or no continent with the scout's current id;
            // the piece is told all the same.
            std::string continent;
            if (scouting.ScoutingMetadata) {
                const auto& continents = scouting.ScoutingMetadata->ListContinents;
                for (const auto& c : continents)
                    if (c && c->Id == scout->CurrentContinentId) continent = c->Name;
            }
            text = values.Replace(text, "SCOUT", scout->GetCompleteName());
            text = values.Replace(text, "OCITY", scout->OriginCity);
            text = values.Replace(text, "CONTINENT", continent);
            text = BaseProceduralTextEngine::ReplaceGenderTexts(text, *scout);
            break;
        }
        case Type::Training: {
            const auto entry = Entry(Journal::Training);
            // A missing entry, an unknown player and a player of another class all end as null, so
            // one test covers the three.
            const auto p = entry ? std::dynamic_pointer_cast<BaseballPlayer>(season->GetPlayerById(entry->PlayerId)) : nullptr;
            if (!p) return std::nullopt;
            player(*p);
            namesTeam = false;
            break;
        }
        case Type::Trade: {
            const auto entry = Entry(Journal::Trade);
            const auto second = entry ? teamById(entry->Team2Id) : nullptr;
            if (!second) return std::nullopt;
            team = teamById(entry->TeamId);
            // TEAM2 is filled inside the case, ahead of the team token after the switch, so the
            // shorter name cannot take the front of the longer one.
            text = values.Replace(text, "TEAM2", completeName(*second));
            break;
        }
        case Type::BigWin: {
            const auto entry = Entry(Journal::BigWin);
            if (!entry) return std::nullopt;
            const auto loser = teamById(entry->Team2Id);
            // TeamId is the winner and Team2Id the loser. An entry whose loser cannot be found is
            // logged, unlike a missing entry, which just means there is nothing to tell.
            if (!loser) {
                Logger::LogWarning("Big win chronicle with loserteam  from id " + entry->Team2Id);
                return std::nullopt;
            }
            team = teamById(entry->TeamId);
            text = values.Replace(text, "TEAM2", completeName(*loser));
            text = values.Replace(text, "SCORE", entry->BigWinScore);
            break;
        }
        case Type::MvpInterview: {
            std::vector<std::shared_ptr<BaseballBatter>> mvps;
            for (const auto& b : batters)
                if (b && b->IsMvp()) mvps.push_back(b);
            const auto mvp = ListExtensions::Sample(mvps);
            if (!mvp) return std::nullopt;
            player(*mvp);
            team = teamOfPlayer(mvp->Id);
            break;
        }
        case Type::FrontOfficeInterview: {
            const auto leader = FrontOfficeEngine::GetInstance().GetCoaches().LeaderCoach;
            if (!leader) return std::nullopt;
            text = values.Replace(text, "ASSISTANT", leader->GetCompleteName());
            // The team is still the user's here, so the coach is the user's own; without a team
            // the name is empty. The gender words follow the leading coach, who fills the
            // ASSISTANT token.
            text = values.Replace(text, BaseProceduralTextEngine::COACH_TOKEN, team ? team->CoachName : std::string());
            text = BaseProceduralTextEngine::ReplaceGenderTexts(text, *leader);
            break;
        }
        case Type::CupPrediction:
        case Type::TeamToWatch: {
            // Sorts a copy, so the order of the season's own list is untouched.
            std::vector<std::shared_ptr<SportsTeam>> ranked(season->ListTeams.begin(), season->ListTeams.end());
            std::stable_sort(ranked.begin(), ranked.end(),
                             [](const auto& a, const auto& b) { return a->PreviousPowerRanking < b->PreviousPowerRanking; });
            // The lowest ranking numbers come first, and the draw is among the first 5 for a cup
            // prediction or the first 10 for a team to watch. The minimum keeps resize from
            // growing a short list with null teams: 4 teams stay 4.
            ranked.resize(std::min(ranked.size(), size_t{type == Type::CupPrediction ? 5u : 10u}));
            team = ListExtensions::Sample(ranked);
            if (!team) return std::nullopt;
            break;
        }
        case Type::StadiumChef: {
            const auto stadium = StadiumOf(userTeamId);
            // The food list is tested up front because the draw gives a plain id, which has no
            // null to check afterwards.
            if (!stadium || !stadium->Chef || stadium->ListFoodItems.empty()) return std::nullopt;
            text = values.Replace(text, "CHEF", stadium->Chef->GetCompleteName());
            text = values.Replace(text, "FOOD", FoodName(ListExtensions::Sample(stadium->ListFoodItems)));
            text = values.Replace(text, "PARK", stadium->Name);
            text = BaseProceduralTextEngine::ReplaceGenderTexts(text, *stadium->Chef);
            break;
        }
        case Type::RookieOfYearPrediction: {
            // Rookies qualify from their 21st game on. They are sorted by season OPS, highest
            // first, and the draw is among at most five: of 8 who qualify the last 3 drop out,
            // while 3 stay 3.
            std::vector<std::shared_ptr<BaseballBatter>> rookies;
            for (const auto& b : batters)
                if (b && b->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE && b->SeasonGames > 20) rookies.push_back(b);
            std::stable_sort(rookies.begin(), rookies.end(), [](const auto& a, const auto& b) { return a->SeasonOps() > b->SeasonOps(); });
            if (rookies.size() > 5) rookies.resize(5);
            const auto rookie = ListExtensions::Sample(rookies);
            if (!rookie) return std::nullopt;
            player(*rookie);
            team = teamOfPlayer(rookie->Id);
            break;
        }
        case Type::MornelWedding: {
            const auto entry = Entry(Journal::MornelWedding);
            const auto p = entry ? std::dynamic_pointer_cast<BaseballPlayer>(season->GetPlayerById(entry->PlayerId)) : nullptr;
            // Each step passes null along when the one before found nothing, so the test on love
            // covers the entry, the player and the personality too.
            const auto personality = p ? MornelEngine::GetInstance().GetNpcPersonnality(*p, false) : nullptr;
            const auto love = personality ? personality->GetLoveRelationship() : nullptr;
            if (!love || !love->RelationshipNpc) return std::nullopt;
            // The partner goes in by name only; the call to player after it ties the gender words
            // to the player.
            text = values.Replace(text, "PARTNER", love->RelationshipNpc->GetCompleteName());
            player(*p);
            team = teamOfPlayer(p->Id);
            break;
        }
        case Type::Expedition: {
            auto& expeditions = ExpeditionEngine::GetInstance();
            const auto expedition = expeditions.GetCurrentExpedition();
            // The crew is asked only when an expedition is under way. A drawn archeologist
            // therefore proves that the expedition is set, and its city can be read below without
            // another test.
            const auto archeologist = expedition ? ListExtensions::Sample(expeditions.GetExpeditionCrew().ListArcheologists) : nullptr;
            if (!archeologist) return std::nullopt;
            text = values.Replace(text, BaseProceduralTextEngine::FIRST_NAME_TOKEN, archeologist->FirstName);
            text = values.Replace(text, BaseProceduralTextEngine::NAME_TOKEN, archeologist->Name);
            text = values.Replace(text, CITY_TOKEN, expedition->City);
            text = BaseProceduralTextEngine::ReplaceGenderTexts(text, *archeologist);
            break;
        }
        case Type::TouristSpecialty: {
            const auto stadium = StadiumOf(userTeamId);
            // A negative id means that the stadium has no specialty, so 0 is a valid food.
            if (!stadium || stadium->SpecialtyFoodItem < 0) return std::nullopt;
            text = values.Replace(text, "FOOD", FoodName(stadium->SpecialtyFoodItem));
            text = values.Replace(text, "PARK", stadium->Name);
            break;
        }
        // Returns the text as it came in, past the team step as well.
        case Type::QelDevelopers: return text;
        case Type::StadiumTouristGuest: {
            const auto stadium = StadiumOf(userTeamId);
            // A guest can only come from a stadium that was found, so the stadium needs no further
            // test when its name is read below.
            const auto guest = stadium && !stadium->StadiumGuestId.empty()
                                   ? StadiumEngine::GetInstance().GetStadiumData().GetGuestById(stadium->StadiumGuestId)
                                   : nullptr;
            if (!guest) return std::nullopt;
            text = values.Replace(text, BaseProceduralTextEngine::FIRST_NAME_TOKEN, guest->FirstName);
            text = values.Replace(text, BaseProceduralTextEngine::NAME_TOKEN, guest->Name);
            text = values.Replace(text, "PARK", stadium->Name);
            break;
        }
        }
    } catch (const std::logic_error& e) {
        // A feature without its data (no stadium asset, no scouting metadata) has nothing to tell.
        Logger::LogWarning(std::string("Magazine: no sub-article of this kind: ") + e.what());
        return std::nullopt;
    }
    // Any team token still in the text of such a piece is left in place.
    if (!namesTeam) return text;
    // A piece about the user's team in a league without one has nobody to name.
    if (!team) return text.find(TEAM_TOKEN) == std::string::npos ? std::optional<std::string>(text) : std::nullopt;
    return values.Replace(text, TEAM_TOKEN, completeName(*team));
}

} // namespace VexoEngine20
