/*
 * Builds and edits a soccer club's roster and places its players in the cells of a formation.
 * AddNewPlayer puts a player on the bench; OrganizePositions then seats a keeper and has
 * OrganiseLine fill defence, midfield and attack. Code that adds several players passes false and
 * arranges them once at the end, as GenerateTeam does. The cell is kept on the shared SoccerPlayer
 * objects, where the queries read it. Removing players does not refill the lineup;
 * CheckLineupSanity does so when fewer than eleven are playing.
 */
#include "engine/sports/soccer/roster/SoccerTeam.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/sports/soccer/season/SoccerTeamStats.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

SoccerTeam::SoccerTeam(const std::string& city, const std::string& teamName, const std::string& color) {
    City = city;
    Name = teamName;
    Color = color;
    // The roster is still empty here, so ChangeStrategy has to run again for the tactics to be set
    // from the filled team.
    ChangeStrategy();
}

// The keys are the stored names and some differ from the members (pointsAllowed is stored as
// "PointsAllowed"), so renaming a member must leave its key alone.
void SoccerTeam::Visit(Platform::Archive& a) {
    SportsTeam::Visit(a);
    a.Field("ListPlayers", ListPlayers);
    a.Field("PointsAllowed", pointsAllowed);
    a.Field("PointsScored", pointsScored);
    a.Field("MvpCount", MvpCount);
    a.Field("RookieYearCount", RookieYearCount);
    a.Field("TeamCaptainId", TeamCaptainId);
    a.Field("TransferMoney", transferMoney);
    a.Field("MoneyPayrollToTransferBalance", MoneyPayrollToTransferBalance);
    a.Field("CurrentFormation", CurrentFormation);
    a.Field("Mentality", Mentality);
    a.Field("strategies", strategies);
}


// A row of another kind (a caller's mistake) ranks as the base does, by win percentage.
double SoccerTeam::GetStandingsRankingPoints(const SportsTeamStats& row) const {
    const auto* soccerRow = dynamic_cast<const SoccerTeamStats*>(&row);
    return soccerRow ? soccerRow->GetSeasonPoints() : SportsTeam::GetStandingsRankingPoints(row);
}

std::shared_ptr<SportsPlayer> SoccerTeam::getPlayerByName(const std::string& name) const {
    for (const auto& p : ListPlayers)
        if (p->Name == name) return p;
    return nullptr;
}

std::shared_ptr<SportsPlayer> SoccerTeam::GetBestPlayer() const {
    return ListExtensions::FirstMaxBy(ListPlayers, [](const PlayerPtr& p) { return p->GetPlayerRating(); });
}

std::vector<std::shared_ptr<SportsPlayer>> SoccerTeam::GetListAllPlayers() const {
    return {ListPlayers.begin(), ListPlayers.end()};
}

void SoccerTeam::RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& list) {
    std::erase_if(ListPlayers, [&](const PlayerPtr& p) {
        // Null entries in the given list are passed over before Equals is reached.
        return std::any_of(list.begin(), list.end(), [&](const auto& o) { return o && p->Equals(o.get()); });
    });
}

void SoccerTeam::AddNewPlayer(const std::shared_ptr<SportsPlayer>& newPlayer, bool reorganize) {
    auto player = std::dynamic_pointer_cast<SoccerPlayer>(newPlayer);
    // A player who is not a SoccerPlayer, or a null pointer, is ignored without an error.
    if (!player) return;
    // Clearing the wing benches him, whatever cell he held at a former club; his line goes back to
    // his natural position.
    player->CurrentLineupWing = Wing::None;
    player->CurrentLineupPosition = player->Position;
    ListPlayers.push_back(player);
    if (reorganize) OrganizePositions();
    // Collects the numbers 1 to 98 that nobody wears. The newcomer is already in the list, so his
    // old number counts as taken as well. With none left he gets 0.
    std::vector<int32_t> free;
    for (int32_t n = 1; n <= 98; ++n)
        if (std::none_of(ListPlayers.begin(), ListPlayers.end(), [n](const PlayerPtr& p) { return p->JerseyNumber == n; }))
            free.push_back(n);
    player->JerseyNumber = free.empty() ? 0 : ListExtensions::Sample(free);
}

void SoccerTeam::ApplyMoraleBonus(int bonus) {
    for (const auto& p : ListPlayers) p->AddOrRemoveMorale(bonus);
}

void SoccerTeam::ApplyEnergyBonus(int bonus) {
    for (const auto& p : ListPlayers) p->addOrRemoveEnergy(bonus);
}

SoccerTeam::PlayerPtr SoccerTeam::GetSoccerPlayerById(const std::string& id) const {
    for (const auto& p : ListPlayers)
        if (p->Id == id) return p;
    return nullptr;
}

void SoccerTeam::RemovePlayerById(const std::string& id) {
    std::erase_if(ListPlayers, [&](const PlayerPtr& p) { return p->Id == id; });
}

SoccerTeam::PlayerList SoccerTeam::GetListPlayersAtPosition(Line line) const {
    PlayerList list;
    for (const auto& p : ListPlayers)
        if (p->Position == line) list.push_back(p);
    return list;
}

SoccerTeam::PlayerList SoccerTeam::GetListPlayersAtPositionSortedByRating(Line line) const {
    auto list = GetListPlayersAtPosition(line);
    // The sort is stable, so players of equal rating keep their roster order and the lineup built
    // from this list is repeatable.
    std::stable_sort(list.begin(), list.end(),
                     [](const PlayerPtr& a, const PlayerPtr& b) { return a->GetPlayerRating() > b->GetPlayerRating(); });
    return list;
}

SoccerTeam::PlayerList SoccerTeam::GetListPlayingPlayers() const {
    PlayerList list;
    for (const auto& p : ListPlayers)
        if (p->IsPlaying()) list.push_back(p);
    return list;
}

SoccerTeam::PlayerList SoccerTeam::GetListPlayingPlayersAtPosition(Line line) const {
    PlayerList list;
    for (const auto& p : ListPlayers)
        if (p->CurrentLineupPosition == line) list.push_back(p);
    return list;
}

SoccerTeam::PlayerPtr SoccerTeam::GetPlayerAtCoords(Wing wing, Line line) const {
    for (const auto& p : ListPlayers)
        if (p->IsPlaying() && p->CurrentLineupWing == wing && p->CurrentLineupPosition == line) return p;
    return nullptr;
}

SoccerTeam::PlayerPtr SoccerTeam::GetPlayerClosestTooCoords(Wing wing, Line line) const {
    // An exact match returns before any random draw is made.
    if (auto exact = GetPlayerAtCoords(wing, line)) return exact;
    // One of the line's playing players nearest the wing, at random: they are counted and the
    // drawn one is found in a second pass, the draw a list of them would take.
    const auto onLine = [&](const SoccerPlayer& p) { return p.IsPlaying() && p.CurrentLineupPosition == line; };
    const auto distance = [&](const SoccerPlayer& p) {
        return std::abs(static_cast<int>(p.CurrentLineupWing) - static_cast<int>(wing));
    };
    // The 1000 is larger than any distance between two wings, so the first player on the line
    // always sets best.
    int best = 1000, nearest = 0;
    for (const auto& p : ListPlayers) {
        if (!onLine(*p)) continue;
        const int d = distance(*p);
        // A nearer player restarts the count. Distances 2, 1, 1 leave best at 1 and nearest at 2,
        // and the draw then picks between the last two.
        if (d < best) {
            best = d;
            nearest = 0;
        }
        if (d == best) ++nearest;
    }
    if (nearest == 0) return nullptr;
    // Both passes must use the same tests in the same order. In the loop below, drawn goes down
    // only for players who match, because the earlier conditions short-circuit.
    int drawn = RandomExtension::NextInt(0, nearest - 1);
    for (const auto& p : ListPlayers)
        if (onLine(*p) && distance(*p) == best && drawn-- == 0) return p;
    return nullptr;
}

SoccerTeam::PlayerPtr SoccerTeam::GetPlayingGoalie() const {
    for (const auto& p : ListPlayers)
        if (p->IsPlaying() && p->IsGoalie()) return p;
    // With no keeper on the field, the playing defender nearest the centre stands in; the result
    // is null only when no defender plays either.
    return GetPlayerClosestTooCoords(Wing::PureCenter, Line::Defense);
}

int SoccerTeam::LineCount(FormationPattern formation, Line line) {
    // defenders, midfielders, forwards per formation
    static constexpr int counts[6][3] = {{4, 3, 3}, {4, 2, 4}, {3, 4, 3}, {4, 4, 2}, {4, 5, 1}, {3, 5, 2}};
    const int f = static_cast<int>(formation);
    // The rows have no keeper column, so line values 1 to 3 map to columns 0 to 2 and any other
    // line gives 0. An unknown formation is treated as 4-3-3.
    const int l = static_cast<int>(line) - 1;
    if (l < 0 || l > 2) return 0;
    if (f < 0 || f > 5) return line == Line::Defense ? 4 : 3;
    return counts[f][l];
}

// Players are seated by rating, so index 0 is the line's best man. A line of three fills Left,
// PureCenter, Right; a line of five adds CenterLeft and CenterRight after those. An index or count
// outside the tables gives PureCenter.
SoccerTeam::Wing SoccerTeam::GetWingFromLineCountAndIndex(int count, int index) {
    if (count == 2) {
        if (index == 0) return Wing::CenterLeft;
        if (index == 1) return Wing::CenterRight;
    } else if (count == 4) {
        static constexpr Wing four[] = {Wing::Left, Wing::CenterLeft, Wing::CenterRight, Wing::Right};
        if (index >= 0 && index < 4) return four[index];
    } else if (count == 1 || count == 3 || count == 5) {
        static constexpr Wing odd[] = {Wing::Left, Wing::PureCenter, Wing::Right, Wing::CenterLeft, Wing::CenterRight};
        if (index >= 0 && index < 5) return odd[index];
    }
    return Wing::PureCenter;
}

// Seats one line of the formation, natural players first and by rating. OrganizePositions must
// have cleared the wings beforehand, since IsPlaying is what shows that an earlier line has
// already taken a player.
void SoccerTeam::OrganiseLine(Line line) {
    const size_t count = static_cast<size_t>(LineCount(CurrentFormation, line));
    PlayerList members;
    for (const auto& p : GetListPlayersAtPositionSortedByRating(line))
        if (line == Line::Defense || !p->IsPlaying()) members.push_back(p);
    // A short line borrows the best benched outfield players from other positions. With 4-3-3 and
    // three defenders, one midfielder or forward moves back, and the later lines then skip him
    // because he is playing.
    if (members.size() < count) {
        PlayerList others;
        for (const auto& p : ListPlayers)
            if (!p->IsGoalie() && !p->IsPlaying() && std::find(members.begin(), members.end(), p) == members.end())
                others.push_back(p);
        std::stable_sort(others.begin(), others.end(),
                         [](const PlayerPtr& a, const PlayerPtr& b) { return a->GetPlayerRating() > b->GetPlayerRating(); });
        for (size_t i = 0; i < others.size() && members.size() < count; ++i) members.push_back(others[i]);
    }
    // The full formation count, not the number found, picks the wings: three men in a line of four
    // take Left, CenterLeft and CenterRight and leave Right open.
    for (size_t i = 0; i < std::min(count, members.size()); ++i) {
        members[i]->CurrentLineupPosition = line;
        members[i]->CurrentLineupWing = GetWingFromLineCountAndIndex(static_cast<int>(count), static_cast<int>(i));
    }
}

void SoccerTeam::OrganizePositions() {
    // Only the wing is reset, which is enough to bench everyone; a player who is not picked again
    // keeps his last line.
    for (const auto& p : ListPlayers) p->CurrentLineupWing = Wing::None;
    auto goalies = GetListPlayersAtPositionSortedByRating(Line::Goalkeeper);
    if (!goalies.empty()) {
        goalies.front()->CurrentLineupPosition = Line::Goalkeeper;
        goalies.front()->CurrentLineupWing = Wing::PureCenter;
    }
    // With ten players or fewer, the keeper is the only one placed.
    if (ListPlayers.size() <= 10) return;
    OrganiseLine(Line::Defense);
    OrganiseLine(Line::Middle);
    OrganiseLine(Line::Attack);
    // Holes left by short lines: defence, then midfield, never the right wing; at most 11 passes.
    for (int pass = 0; pass < 11 && GetListPlayingPlayers().size() <= 10; ++pass) {
        bool placed = false;
        for (Line line : {Line::Defense, Line::Middle}) {
            for (Wing wing : {Wing::Left, Wing::CenterLeft, Wing::PureCenter, Wing::CenterRight}) {
                if (GetPlayerAtCoords(wing, line)) continue;
                // The first benched player in roster order takes the empty cell, whatever his
                // position or rating. Each pass fills one cell at most.
                for (const auto& p : ListPlayers) {
                    if (p->IsPlaying()) continue;
                    p->CurrentLineupPosition = line;
                    p->CurrentLineupWing = wing;
                    break;
                }
                placed = true;
                break;
            }
            if (placed) break;
        }
    }
}

void SoccerTeam::CheckLineupSanity() {
    if (GetListPlayingPlayers().size() <= 10) OrganizePositions();
}

void SoccerTeam::InsertAtPlayerPosition(const PlayerPtr& from, const PlayerPtr& to) {
    auto a = std::find(ListPlayers.begin(), ListPlayers.end(), from);
    auto b = std::find(ListPlayers.begin(), ListPlayers.end(), to);
    // Both must be on this team; the search compares pointers, so a copy with the same id is not
    // found. It also stops before the swaps below dereference a null argument.
    if (a == ListPlayers.end() || b == ListPlayers.end()) return;
    // Cell and list slot are exchanged together. Swapping a starter with a bench player is a
    // substitution, as the starter receives the wing None.
    std::swap(from->CurrentLineupPosition, to->CurrentLineupPosition);
    std::swap(from->CurrentLineupWing, to->CurrentLineupWing);
    std::iter_swap(a, b);
}

SoccerGameStrategies& SoccerTeam::GetStrategies() {
    // The tactics are built on first use, so a team loaded or created without them still returns a
    // valid reference.
    if (!strategies) {
        strategies = std::make_shared<SoccerGameStrategies>();
        strategies->SetStrategiesFromTeam(*this);
    }
    return *strategies;
}

// Refills the existing object, so references from GetStrategies stay valid; SetStrategies is what
// replaces it.
void SoccerTeam::ChangeStrategy() { GetStrategies().SetStrategiesFromTeam(*this); }

void SoccerTeam::GenerateTeam(const std::vector<std::string>& names, int level, const SoccerBadges* badges) {
    static constexpr std::pair<Line, int> shape[] = {
        {Line::Goalkeeper, 2}, {Line::Defense, 6}, {Line::Middle, 6}, {Line::Attack, 4}};
    // Levels are drawn as the league draws them; the team level (the mean raw draw of a player of
    // the normal level) scales each level's coefficient, so stronger clubs draw higher skills.
    const double strength = level / 50.0;
    for (const auto& [line, count] : shape)
        for (int i = 0; i < count; ++i) {
            const std::string name = names.empty() ? "Player" : ListExtensions::Sample(names);
            const int playerLevel = SportsPlayer::GetRandomPlayerLevel();
            // The probe exists only to read the coefficient of the drawn level. The floor of 0.1
            // keeps the result positive when the team level is 0 or negative.
            SoccerPlayer probe;
            probe.PlayerLevel = playerLevel;
            const double coeff = std::max(0.1, probe.GetCoeffByLevel() * strength);
            auto player = SoccerPlayer::GeneratePlayer(name, line, playerLevel, coeff, badges);
            player->Age = RandomExtension::NextInt(19, 33);
            // The lineup is arranged once, after all 18 players have joined.
            AddNewPlayer(player, false);
        }
    OrganizePositions();
}

void SoccerTeam::SaveSeasonWar() {
    for (const auto& p : ListPlayers) p->SaveSeasonWar();
}

} // namespace VexoEngine20
