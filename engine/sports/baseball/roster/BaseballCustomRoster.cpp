/*
 * Turns a custom roster document into generated batters and pitchers grouped by city. Read parses
 * the text and gathers the problems it finds, so a roster is returned when nothing was refused.
 * The two transform methods then walk its teams through one shared template: each entry gets a
 * player generated from its name and level, and that player is then updated with the entry's age,
 * jersey, avatar and ratings. Ratings are drawn at random from the grades, so converting the same
 * roster twice can give different players. Avatars go into the shared DataContainer and are saved
 * at the end of a pass.
 */
#include "engine/sports/baseball/roster/BaseballCustomRoster.h"

#include <algorithm>
#include <set>

#include "engine/core/DataContainer.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/catalogue/ImportCheck.h"
#include "engine/league/SportsPlayer.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "platform/serialization/Archive.h"
#include "platform/serialization/Json.h"

namespace VexoEngine20 {

// Batters and pitchers share this record: the conversion reads Position for batters and IsStarter
// for pitchers. The quoted names are what the archive sees, so changing one changes the data
// format, while renaming a member alone does not.
void BaseballCustomRoster::BaseballCustomRosterPlayer::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Age", Age);
    a.Field("Avatar", Avatar);
    a.Field("Jersey", Jersey);
    a.Field("Position", Position);
    a.Field("Stat1", Stat1);
    a.Field("Stat2", Stat2);
    a.Field("Stat3", Stat3);
    a.Field("Stat4", Stat4);
    a.Field("IsStarter", IsStarter);
}

void BaseballCustomRoster::BaseballCustomRosterTeam::Visit(Platform::Archive& a) {
    a.Field("City", City);
    a.Field("OverrideCityName", OverrideCityName);
    a.Field("Name", Name);
    a.Field("Logo", Logo);
    a.Field("Color", Color);
    a.Field("CustomLogoUrl", CustomLogoUrl);
    a.Field("ListBatters", ListBatters);
    a.Field("ListPitchers", ListPitchers);
}

void BaseballCustomRoster::Visit(Platform::Archive& a) {
    a.Field("Version", Version);
    a.Field("ListTeams", ListTeams);
}

// Multiplying by 15 brings the three small grades near the 0 to 99 scale of Stat4 before the four
// are averaged. Grades 5, 5, 5 with a Stat4 of 75 give (225 + 75) / 4 = 75. Starting from int64_t
// keeps the sum and the product in 64 bits, and the division drops the fraction.
int BaseballCustomRoster::BaseballCustomRosterPlayer::GetAverageStat() const {
    return static_cast<int>(((int64_t{Stat1} + Stat2 + Stat3) * 15 + Stat4) / 4);
}

// Grade 0 and values outside 1 to 7 share the default, the lowest band.
int BaseballCustomRoster::ConvertGradeToRating(int gradeIndex) {
    switch (gradeIndex) {
    case 1: return RandomExtension::NextInt(20, 30);
    case 2: return RandomExtension::NextInt(30, 40);
    case 3: return RandomExtension::NextInt(50, 60);
    case 4: return RandomExtension::NextInt(60, 70);
    case 5: return RandomExtension::NextInt(70, 80);
    case 6: return RandomExtension::NextInt(80, 90);
    case 7: return RandomExtension::NextInt(90, 99);
    default: return RandomExtension::NextInt(1, 20);
    }
}

// The level comes from the grades themselves, not from the ratings drawn later, so it is the same
// on every conversion. Truncation matters at the limits: grades 4, 4, 4 with a Stat4 of 59 average
// 59.75, which becomes 59 and stays normal, while a Stat4 of 60 reaches elite.
int BaseballCustomRoster::GetPlayerLevel(const BaseballCustomRosterPlayer& modPlayerData) {
    const int average = modPlayerData.GetAverageStat();
    if (average >= 80) return SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    if (average < 60) return SportsPlayer::PLAYER_LEVEL_NORMAL;
    return SportsPlayer::PLAYER_LEVEL_ELITE;
}

// Index 0 is first base through the default, as is an index outside the table.
std::string BaseballCustomRoster::GetBatterPositionFromIndex(int positionIndex) {
    switch (positionIndex) {
    case 1: return "2B";
    case 2: return "3B";
    case 3: return "SS";
    case 4: return "LF";
    case 5: return "CF";
    case 6: return "RF";
    case 7: return "C";
    case 8: return "DH";
    default: return "1B";
    }
}

// hasAvatar is a running flag: it comes back true if it was already true or if this player's
// avatar was added, so the caller can pass it from player to player and save once.
bool BaseballCustomRoster::UpdatePlayerFromModData(const BaseballCustomRosterPlayer& modPlayerData, bool hasAvatar,
                                                   BaseballPlayer& player) {
    // Read does not check the age or the jersey, so these clamps are what bring them into range.
    player.Age = std::clamp(modPlayerData.Age, MIN_AGE, MAX_AGE);
    player.JerseyNumber = std::clamp(modPlayerData.Jersey, 0, 99);
    if (!modPlayerData.Avatar.empty() && ValidateImageUrl(modPlayerData.Avatar)) {
        DataContainer::Instance().AddNewAvatar(player.Id, modPlayerData.Avatar, false);
        hasAvatar = true;
    }
    // The three grades are drawn in order.
    const int rating1 = ConvertGradeToRating(modPlayerData.Stat1);
    const int rating2 = ConvertGradeToRating(modPlayerData.Stat2);
    const int rating3 = ConvertGradeToRating(modPlayerData.Stat3);
    // The draws sit in named locals because C++ leaves the evaluation order of arguments
    // unspecified; drawing inside this call could swap the random numbers between the ratings.
    player.UpdateFromFranchisePlayer(rating1, rating2, rating3, std::clamp(modPlayerData.Stat4, 0, 99), 0);
    return hasAvatar;
}

// Exact, case-sensitive match; the first team wins, and null means that no team has the city.
std::shared_ptr<BaseballCustomRoster::BaseballCustomRosterTeam> BaseballCustomRoster::GetTeamFromCity(const std::string& city) const {
    for (const auto& t : ListTeams)
        if (t && t->City == city) return t;
    return nullptr;
}

namespace {

template <class Map, class Make>
std::shared_ptr<Map> Transform(const BaseballCustomRoster& roster, bool batters, Make make) {
    auto map = std::make_shared<Map>();
    bool hasAvatar = false;
    for (const auto& team : roster.ListTeams) {
        // The first team of a city is kept and later ones are skipped before their players are
        // generated. Read refuses such duplicates and empty entries, but a roster filled in
        // another way can still hold them.
        if (!team || map->contains(team->City)) continue;
        typename Map::value_type::second_type list;
        for (const auto& p : batters ? team->ListBatters : team->ListPitchers) {
            if (!p) continue;
            // The player must exist before the update, since the avatar is stored under its Id and
            // the drawn ratings are applied over the generated career.
            auto player = make(*p);
            hasAvatar = BaseballCustomRoster::UpdatePlayerFromModData(*p, hasAvatar, *player);
            list.push_back(player);
        }
        (*map)[team->City] = std::move(list);
    }
    if (hasAvatar) DataContainer::Instance().SavePlayerAvatars();
    return map;
}

} // namespace

std::shared_ptr<BaseballExistingPlayers::BattersByTeam> BaseballCustomRoster::TransformModDataIntoListExistingBatters(
    const BaseballCustomRoster& scenarioModData) {
    return Transform<BaseballExistingPlayers::BattersByTeam>(scenarioModData, true, [](const BaseballCustomRosterPlayer& p) {
        return BaseballBatter::GenerateBatter(p.Name, GetBatterPositionFromIndex(p.Position), GetPlayerLevel(p), 0);
    });
}

std::shared_ptr<BaseballExistingPlayers::PitchersByTeam> BaseballCustomRoster::TransformModDataIntoListExistingPitchers(
    const BaseballCustomRoster& scenarioModData) {
    return Transform<BaseballExistingPlayers::PitchersByTeam>(scenarioModData, false, [](const BaseballCustomRosterPlayer& p) {
        return BaseballPitcher::GeneratePitcher(p.Name, GetPlayerLevel(p), p.IsStarter, 0);
    });
}

std::shared_ptr<BaseballCustomRoster> BaseballCustomRoster::Read(std::string_view text, const std::string& document) {
    ImportChecker check;
    // The size is tested before parsing, so an oversized text never reaches the JSON reader.
    if (text.size() > MAX_DOCUMENT_BYTES) {
        check.Refuse("", "", "", "a document of " + std::to_string(text.size()) + " bytes, at most " + std::to_string(MAX_DOCUMENT_BYTES));
        check.ThrowIfRefused(document);
    }
    auto roster = Platform::Json::ReadShared<BaseballCustomRoster>(text, document);
    if (roster->ListTeams.size() > MAX_TEAMS)
        check.Refuse("", "", "ListTeams", std::to_string(roster->ListTeams.size()) + " teams, at most " + std::to_string(MAX_TEAMS));
    // Stops here on too many teams, before the loop below spends time on them.
    check.ThrowIfRefused(document);

    std::set<std::string> cities;
    for (size_t i = 0; i < roster->ListTeams.size(); ++i) {
        const auto& t = roster->ListTeams[i];
        const std::string at = "ListTeams[" + std::to_string(i) + "]";
        if (!t) {
            check.Refuse("", "", at, "an empty entry");
            continue;
        }
        const std::string& city = t->City;
        // An empty city is not put in the set, so a second one is reported as empty again and not
        // as a duplicate.
        if (city.empty()) check.Refuse("", "", at + ".City", "an empty city matches no team");
        else if (!cities.insert(city).second) check.Refuse(city, "", "City", "a second team for the same city");
        check.CheckLength(city, "", "City", t->City, MAX_TEXT);
        check.CheckLength(city, "", "OverrideCityName", t->OverrideCityName, MAX_TEXT);
        check.CheckLength(city, "", "Name", t->Name, MAX_TEXT);
        check.CheckLength(city, "", "Logo", t->Logo, MAX_TEXT);
        check.CheckLength(city, "", "Color", t->Color, MAX_TEXT);
        check.CheckImageUrl(city, "", "CustomLogoUrl", t->CustomLogoUrl);
        auto players = [&](const std::vector<std::shared_ptr<BaseballCustomRosterPlayer>>& list, const char* field, bool batters) {
            if (list.size() > MAX_PLAYERS_PER_LIST) {
                check.Refuse(city, "", field,
                             std::to_string(list.size()) + " players, at most " + std::to_string(MAX_PLAYERS_PER_LIST));
                // Leaves this list only; the team's other list and the remaining teams are still
                // checked.
                return;
            }
            for (size_t j = 0; j < list.size(); ++j) {
                const auto& p = list[j];
                const std::string entry = std::string(field) + "[" + std::to_string(j) + "]";
                if (!p) {
                    check.Refuse(city, "", entry, "an empty entry");
                    continue;
                }
                // Names the player in the messages, or gives the list position, such as
                // ListBatters[3], when the name is empty.
                const std::string who = p->Name.empty() ? entry : p->Name;
                if (TrimmedText(p->Name).empty()) check.Refuse(city, entry, "Name", "a player without a name");
                check.CheckLength(city, who, "Name", p->Name, MAX_TEXT);
                check.CheckLength(city, who, "Id", p->Id, MAX_TEXT);
                check.CheckImageUrl(city, who, "Avatar", p->Avatar);
                if (batters) check.CheckRange(city, who, "Position", p->Position, 0, MAX_POSITION, "an unknown position");
                check.CheckRange(city, who, "Stat1", p->Stat1, MIN_GRADE, MAX_GRADE, "a grade");
                check.CheckRange(city, who, "Stat2", p->Stat2, MIN_GRADE, MAX_GRADE, "a grade");
                check.CheckRange(city, who, "Stat3", p->Stat3, MIN_GRADE, MAX_GRADE, "a grade");
                check.CheckRange(city, who, "Stat4", p->Stat4, 0, 99, "a rating");
            }
        };
        players(t->ListBatters, "ListBatters", true);
        players(t->ListPitchers, "ListPitchers", false);
    }
    // Refusals from the whole walk are raised together, so one attempt reports the problems of all
    // teams.
    check.ThrowIfRefused(document);
    return roster;
}

} // namespace VexoEngine20
