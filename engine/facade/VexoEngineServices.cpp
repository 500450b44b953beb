// The facade's one-shot services of the sport screens: the roster and reward services and the
// customisation ones (logos, name import). A service without a sport's row refuses that sport
// before anything changes, until its row is added.
#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/catalogue/ImportCheck.h"
#include "engine/core/catalogue/ImportData.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/core/persons/Npc.h"
#include "engine/core/profiles/GlobalPlayerProfile.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/facade/FacadeSteps.h"
#include "engine/facade/VexoEngine.h"
#include "engine/features/MyFranchisePlayer.h"
#include "engine/features/eventplayers/MpEventPlayers.h"
#include "engine/features/frontoffice/FrontOfficeEngine.h"
#include "engine/features/goals/PlayerGoalsEngine.h"
#include "engine/features/myplayer/MyPlayerEngine.h"
#include "engine/features/randomevents/RandomEvent.h"
#include "engine/features/stadium/StadiumEngine.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "engine/league/SportsContract.h"
#include "engine/league/trades/TradeOffer.h"
#include "engine/sports/baseball/BaseballSport.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballExistingPlayers.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/season/BaseballTrader.h"
#include "engine/sports/basketball/BasketballSport.h"
#include "engine/sports/basketball/season/BasketballTrader.h"
#include "engine/sports/football/FootballSport.h"
#include "engine/sports/hockey/HockeySport.h"
#include "engine/sports/hockey/season/HockeyTrader.h"
#include "engine/sports/soccer/SoccerSport.h"
#include "engine/sports/soccer/season/SoccerTrader.h"
#include "platform/serialization/RecordOps.h"

namespace VexoEngine20 {

namespace {

using GameType = DataContainer::GameType;

// Picks each sport's path from the game type held in DataContainer, then changes the teams,
// players and profile it was given or finds there. Guards compare the real class of a season or
// team with that game type and throw on a mismatch. A legendary draw collects free-agent templates
// into a pool, samples one, clones it and passes the clone to the signing overload, which puts it
// on the team and resets the cached pool. A name import applies matching entries to one league and
// then saves it. Some services end with a save and others contain no save call, so check the body
// before relying on either.
constexpr int SHINY_CHANCE = 5;
constexpr int LEGEND_CONTRACT_YEARS = 2;
constexpr int SHOP_LEGEND_CONTRACT_YEARS = 5;
constexpr int LONG_SHOP_LEGEND_CONTRACT_YEARS = 7;
constexpr int EVENT_PLAYER_CONTRACT_YEARS = 3;
constexpr int EVENT_PLAYER_LEVEL = 3;
// Once a team holds this many legendary batters, a draw without a position may hand out one it
// already owns; below it, owned batters stay out of the pool.
constexpr size_t LEGENDARY_BATTERS_FOR_DUPLICATES = 10;
constexpr size_t LEGENDARY_PITCHERS_FOR_DUPLICATES = 5;
// Matched as substrings: a player whose name contains one of these keeps it through an import, and
// no player can be renamed to a name containing one.
constexpr const char* RESERVED_NAMES[] = {"Vantrel", "Tranchard"};

// Used in the error texts. A type outside the five sports gets a generic wording instead of an
// exception, so building a message cannot itself fail on it.
const char* SportName(GameType type) {
    switch (type) {
    case GameType::Basketball: return "basketball";
    case GameType::Football: return "football";
    case GameType::Hockey: return "hockey";
    case GameType::Soccer: return "soccer";
    case GameType::Baseball: return "baseball";
    default: return "this game type";
    }
}

// Baseball's row of a service; any other sport is refused before anything changes.
void RequireBaseball(std::string_view what) {
    const auto type = DataContainer::Instance().Type;
    // Since baseball is the one type that returns, calling this from the default branch of a
    // switch that handles the other sports turns every remaining type into a logic_error.
    if (type == GameType::Baseball) return;
    throw std::logic_error(std::string(SportName(type)) + ": the facade's " + std::string(what) +
                           " is not built for this sport yet (its season issue adds its row)");
}

// The season is the current game type's own (another sport's season is refused).
void RequireSeasonOfType(const Season& season, std::string_view what) {
    const auto type = DataContainer::Instance().Type;
    bool matches = false;
    // The game type decides which class is tested, so a valid hockey season still fails while the
    // type is soccer. The season is taken by reference, which is why callers test their pointer
    // for null before dereferencing it.
    switch (type) {
    case GameType::Baseball: matches = dynamic_cast<const BaseballSeason*>(&season) != nullptr; break;
    case GameType::Basketball: matches = dynamic_cast<const BasketballSeason*>(&season) != nullptr; break;
    case GameType::Football: matches = dynamic_cast<const FootballSeason*>(&season) != nullptr; break;
    case GameType::Hockey: matches = dynamic_cast<const HockeySeason*>(&season) != nullptr; break;
    case GameType::Soccer: matches = dynamic_cast<const SoccerSeason*>(&season) != nullptr; break;
    // A type that is no sport is a wrong state of the program and throws logic_error; a season of
    // the wrong sport is a wrong argument and throws invalid_argument below.
    default: throw std::logic_error("VexoEngine: the " + std::string(what) + " needs a sport mode");
    }
    if (!matches)
        throw std::invalid_argument("VexoEngine: the " + std::string(what) + " of a " + SportName(type) + " game was given another sport's season");
}

// The team is one of the current game type's (another sport's team is refused).
void RequireTeamOfType(const SportsTeam& team, std::string_view what) {
    const auto type = DataContainer::Instance().Type;
    bool matches = false;
    // Works like the season guard, on the team's class. It matters because services take the
    // SportsTeam base, which would accept any sport's team at compile time.
    switch (type) {
    case GameType::Baseball: matches = dynamic_cast<const BaseballTeam*>(&team) != nullptr; break;
    case GameType::Basketball: matches = dynamic_cast<const BasketballTeam*>(&team) != nullptr; break;
    case GameType::Football: matches = dynamic_cast<const FootballTeam*>(&team) != nullptr; break;
    case GameType::Hockey: matches = dynamic_cast<const HockeyTeam*>(&team) != nullptr; break;
    case GameType::Soccer: matches = dynamic_cast<const SoccerTeam*>(&team) != nullptr; break;
    default: throw std::logic_error("VexoEngine: the " + std::string(what) + " needs a sport mode");
    }
    if (!matches)
        throw std::invalid_argument("VexoEngine: the " + std::string(what) + " of a " + SportName(type) + " game was given another sport's team");
}

void SaveBaseball(const BaseballSeason& season) { BaseballVexoEngine::SaveSeasonAndPlayer(season, false); }

// The search is case-sensitive and finds a reserved word anywhere in the name, so a longer name
// that contains one counts as reserved too.
bool HasReservedName(const std::string& name) {
    return std::any_of(std::begin(RESERVED_NAMES), std::end(RESERVED_NAMES),
                       [&](const char* reserved) { return name.find(reserved) != std::string::npos; });
}

// Gives the distinct ids of the legends on a roster and, through count, how many legends there
// are. The two differ when a legend is held twice: ten legends with one duplicate give a count of
// 10 and a set of 9 ids. The draw compares its threshold with the count and tests ownership with
// the set.
template <class P>
std::set<std::string> LegendIds(const std::vector<std::shared_ptr<P>>& players, size_t* count) {
    std::set<std::string> ids;
    *count = 0;
    for (const auto& p : players)
        if (p && p->IsLegendary()) {
            ids.insert(p->UniqueId);
            ++*count;
        }
    return ids;
}

} // namespace

// The namespace qualifier is needed: inside the member, the bare name would find the member itself
// and recurse without end.
bool VexoEngine::ValidateImageUrl(const std::string& url) { return VexoEngine20::ValidateImageUrl(url); }

namespace {

// The import on one league: its players (in the order given) and its teams, then its save.
template <class Players, class Teams>
void ImportInto(const ImportData& importData, const Players& players, const Teams& teams) {
    auto& dc = DataContainer::Instance();
    if (!importData.ListPlayers.empty()) {
        // Indexing the entries first means one pass over the players is enough. Null entries are
        // skipped, and when two entries share an Id the later one replaces the earlier.
        Platform::OrderedMap<std::string, std::shared_ptr<ImportData::ImportPlayer>> byId;
        for (const auto& entry : importData.ListPlayers)
            if (entry) byId[entry->Id] = entry;
        bool avatarStored = false;
        for (const auto& player : players) {
            if (!player) continue;
            // The entry's Id is compared with the player's present name, not with the player's Id.
            // Players without a matching entry are left as they are, and several players of the
            // same name all receive the same entry.
            const auto* found = byId.find(player->Name);
            if (!found) continue;
            const auto& entry = **found;
            const std::string newName = TrimmedText(entry.Name);
            // Both the new and the present name must be free of reserved words. A refused rename
            // does not stop the rest of the entry: jersey and avatar are still applied.
            if (!HasReservedName(newName) && !HasReservedName(player->Name)) player->Name = newName;
            // Zero is a valid jersey number; a negative value leaves the player's number
            // unchanged.
            if (entry.Jersey >= 0) player->JerseyNumber = entry.Jersey;
            if (!entry.Avatar.empty() && VexoEngine::ValidateImageUrl(entry.Avatar)) {
                // Avatars are stored in the data container under the player's Id rather than on
                // the player. That is why they need the save after the loop, apart from the season
                // save made by the caller.
                dc.AddNewAvatar(player->Id, entry.Avatar, false);
                avatarStored = true;
            }
        }
        // One save covers all the avatars added in the loop, and it is skipped when none was
        // accepted.
        if (avatarStored) dc.SavePlayerAvatars();
    }
    if (!importData.ListTeams.empty()) {
        // Teams are matched by City, and here too the last of two entries with the same City wins.
        // The import does not change City, so the same file still matches after its team names
        // have been applied.
        Platform::OrderedMap<std::string, std::shared_ptr<ImportData::ImportTeam>> byCity;
        for (const auto& entry : importData.ListTeams)
            if (entry) byCity[entry->City] = entry;
        // A locked logo the user has not bought is not handed out by an import.
        const auto teamData = dc.GetTeamData();
        const auto profile = dc.GetPlayer();
        // Without a loaded profile the list is empty, so no logo counts as unlocked by the user.
        const std::vector<std::string> unlocked = profile ? profile->ListUnlockedLogos : std::vector<std::string>{};
        for (const auto& team : teams) {
            if (!team) continue;
            const auto* found = byCity.find(team->City);
            if (!found) continue;
            const auto& entry = **found;
            const std::string newName = TrimmedText(entry.Name);
            // Both limits are inclusive and apply to the trimmed text. The size is counted in
            // bytes, so an accented letter in UTF-8 uses up more than one. A name outside the
            // limits leaves the old one, while the logos are still considered.
            if (newName.size() >= ImportData::MIN_TEAM_NAME && newName.size() <= ImportData::MAX_TEAM_NAME) team->Name = newName;
            if (!entry.Logo.empty() && !(teamData && ImportData::IsLockedLogo(*teamData, entry.Logo, unlocked))) team->Logo = entry.Logo;
            // The custom logo has its own field and its own check, so it can be set even when the
            // entry's built-in logo was refused.
            if (!entry.CustomLogo.empty() && VexoEngine::ValidateImageUrl(entry.CustomLogo)) team->CustomLogoUrl = entry.CustomLogo;
        }
    }
}

// S is a sport's description type: it supplies the data container, the name for the error text and
// the save function. A sport whose season offers GetAllListPlayers and ListTeams can use this path
// unchanged.
template <class S>
void ImportIntoLeagueOf(const ImportData& importData) {
    const auto season = S::DataContainer::Instance().GetSeason();
    if (!season) throw std::logic_error(std::string(S::NAME) + " name import: no league is loaded");
    ImportInto(importData, season->GetAllListPlayers(), season->ListTeams);
    // The save runs after ImportInto whether or not any entry matched.
    S::SaveSeasonAndPlayer(*season, false);
}

} // namespace

// Baseball falls through the switch because its season keeps batters and pitchers in separate
// lists, which have to be joined before ImportInto can walk them. Types that are no sport reach
// the same point and are refused there.
void VexoEngine::ImportNames(const ImportData& importData) {
    switch (DataContainer::Instance().Type) {
    // Basketball returns without an error and without importing or saving anything, so the caller
    // gets no sign that the data was not used.
    case GameType::Basketball: return;
    case GameType::Hockey: return ImportIntoLeagueOf<HockeySport>(importData);
    case GameType::Football: return ImportIntoLeagueOf<FootballSport>(importData);
    case GameType::Soccer: return ImportIntoLeagueOf<SoccerSport>(importData);
    default: break;
    }
    RequireBaseball("name import");
    const auto season = BaseballDataContainer::Instance().GetSeason();
    if (!season) throw std::logic_error("name import: no baseball league is loaded");
    std::vector<std::shared_ptr<BaseballPlayer>> players;
    // Batters are visited before pitchers. The vector holds shared pointers, so the renames made
    // by ImportInto land on the season's own players.
    for (const auto& b : season->AllListBatters()) players.push_back(b);
    for (const auto& p : season->AllListPitchers()) players.push_back(p);
    ImportInto(importData, players, season->ListTeams);
    SaveBaseball(*season);
}

// Pays for a logo with the team's training points and records it on the profile. A false result
// means that nothing was changed or saved, either because the logo is already unlocked or because
// the points are too few; wrong use throws instead.
bool VexoEngine::UnlockLogo(const std::shared_ptr<Season>& season, PlayerProfile& player, SportsTeam& team,
                            const TeamName& logoToUnlock) {
    if (DataContainer::Instance().Type == GameType::Football)
        throw std::logic_error("football: the facade has no logo purchase for this sport");
    if (!season) throw std::invalid_argument("logo purchase: no season");
    RequireSeasonOfType(*season, "logo purchase");
    // Tested before the price, so a logo that is already owned is not paid for twice.
    if (player.HasUnlockedLogo(logoToUnlock.name)) return false;
    // Holding exactly the price is enough: with a price of 50, a team with 50 points can buy and
    // one with 49 gets false.
    if (team.TrainingPoints < logoToUnlock.LogoPrice) return false;
    team.AddTrainingPoints(-logoToUnlock.LogoPrice);
    player.UnlockLogo(logoToUnlock.name);
    // Points and unlock are both in place before this save, so the two are written together.
    VexoEngine::SaveSeasonAndPlayer(season, false);
    return true;
}

// The third argument is ignored, and unlike the logo purchase this makes no save call of its own.
void VexoEngine::AddTrainingPoints(SportsTeam& team, int amount, const std::string&) { team.AddTrainingPoints(amount); }

namespace {

// The free agents of a roster map, as the pool of a draw.
template <class Map, class Keep>
void FreeAgentsInto(const Map& map, std::vector<std::shared_ptr<SportsPlayer>>& pool, Keep keep) {
    // The filter receives the map's concrete player type and can read sport-specific fields, while
    // the pool stores base pointers. A map with no free-agent entry adds nothing, which the draws
    // later see as an empty pool.
    if (const auto* agents = map.find(SportsTeam::FREE_AGENTS_NAME))
        for (const auto& p : *agents)
            if (p && keep(*p)) pool.push_back(p);
}

// Accepts the text only when stoi consumes all of it: "12" gives 12, while "12a" stops after two
// of three characters and is refused. Empty text and values too large for an int make stoi throw,
// which is turned into the same invalid_argument. Leading spaces pass because stoi skips them;
// trailing ones do not.
int32_t WholeNumber(const std::string& text) {
    size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size()) throw std::invalid_argument("legendary draw: the position \"" + text + "\" is no whole number");
    return value;
}

} // namespace

// Chooses a free-agent legend for the game's sport and signs a clone of it through the other
// overload. The position is read differently per sport: a whole number in football, the preferred
// position's text in baseball, and ignored elsewhere. mustBePitcher matters in baseball only.
std::shared_ptr<SportsPlayer> VexoEngine::AddLegendaryPlayerToTeam(SportsTeam& team, bool isFromShop, bool mustBePitcher,
                                                                   const std::string& position) {
    RequireTeamOfType(team, "legendary draw");
    std::vector<std::shared_ptr<SportsPlayer>> pool;
    const auto any = [](const auto&) { return true; };
    switch (DataContainer::Instance().Type) {
    case GameType::Basketball:
        if (const auto map = BasketballDataContainer::Instance().getExistingPlayers()) FreeAgentsInto(*map, pool, any);
        break;
    case GameType::Hockey: FreeAgentsInto(HockeyDataContainer::Instance().GetExistingPlayers(), pool, any); break;
    case GameType::Soccer:
        if (const auto map = SoccerDataContainer::Instance().GetExistingPlayers())
            FreeAgentsInto(*map, pool, [](const SoccerPlayer& p) { return p.LegendaryTiers == 0; });
        break;
    case GameType::Football: {
        const bool byPosition = !position.empty();
        // The text is parsed only when a position was given, as an empty string would make
        // WholeNumber throw. Without a position the filter below accepts every free agent.
        const int32_t wanted = byPosition ? WholeNumber(position) : 0;
        FreeAgentsInto(FootballDataContainer::Instance().getExistingPlayers(), pool,
                       [&](const FootballPlayer& p) { return !byPosition || p.playerPosition == wanted; });
        break;
    }
    case GameType::Baseball: break;
    default: RequireBaseball("legendary draw");
    }
    if (DataContainer::Instance().Type == GameType::Baseball) {
        auto* baseballTeam = dynamic_cast<BaseballTeam*>(&team);
        if (!baseballTeam) throw std::invalid_argument("legendary draw: the team is no baseball team");
        // A given position forces a batter, even when mustBePitcher is true. Without one,
        // mustBePitcher forces a pitcher, and otherwise the coin decides. The coin is thrown first
        // in every case, so the random sequence advances the same way whatever the arguments are.
        const bool batter = (RandomExtension::GetRandomBool() && !mustBePitcher) || !position.empty();
        if (batter) {
            size_t legends = 0;
            const auto owned = LegendIds(baseballTeam->listBatters, &legends);
            const auto batters = BaseballExistingPlayers::GetExistingBatters();
            if (const auto* agents = batters->find(SportsTeam::FREE_AGENTS_NAME))
                for (const auto& p : *agents) {
                    if (!p) continue;
                    // With a position, the position is the sole test, so a batter the team already
                    // owns can come up again. Without one, owned batters are left out until the
                    // team has 10 legendary ones: at 9 an owned id is skipped, at 10 the whole
                    // list is open.
                    if (!position.empty() ? p->preferedPosition == position
                                          : legends >= LEGENDARY_BATTERS_FOR_DUPLICATES || !owned.count(p->UniqueId))
                        pool.push_back(p);
                }
        } else {
            size_t legends = 0;
            const auto owned = LegendIds(baseballTeam->listPitchers, &legends);
            const auto pitchers = BaseballExistingPlayers::GetExistingPitchers();
            if (const auto* agents = pitchers->find(SportsTeam::FREE_AGENTS_NAME))
                for (const auto& p : *agents)
                    if (p && (legends >= LEGENDARY_PITCHERS_FOR_DUPLICATES || !owned.count(p->UniqueId))) pool.push_back(p);
        }
    }
    // An empty pool is a normal outcome, for example when the team owns every listed pitcher and
    // has fewer than 5. The team is unchanged and the caller must expect null.
    if (pool.empty()) return nullptr;
    // The pool holds the cached templates: the team gets a copy.
    const auto chosen = ListExtensions::Sample(pool);
    return AddLegendaryPlayerToTeam(team, Platform::DeepClone(*chosen), isFromShop);
}

// Signs the very object it is given, changing its id, contract and possibly more. Callers holding
// a cached template must pass a clone, as both draws do, or the template itself would be altered.
std::shared_ptr<SportsPlayer> VexoEngine::AddLegendaryPlayerToTeam(SportsTeam& team, const std::shared_ptr<SportsPlayer>& player,
                                                                   bool isFromShop) {
    const auto type = DataContainer::Instance().Type;
    if (type != GameType::Basketball && type != GameType::Hockey && type != GameType::Soccer && type != GameType::Football)
        RequireBaseball("legend signing");
    if (!player) throw std::invalid_argument("legend signing: no player");
    RequireTeamOfType(team, "legend signing");
    // A clone carries its template's identity, so it gets a new id before it joins the team.
    player->GenerateNewId();
    // A roll of 5 or lower sets the flag. A higher roll does not clear it, so a player who arrives
    // shiny stays shiny.
    if (RandomExtension::RollD100() <= SHINY_CHANCE) player->IsShiny = true;
    const bool longShopContract = type == GameType::Football || type == GameType::Soccer;
    // Outside the shop the contract lasts 2 years in every sport. From the shop it lasts 7 years
    // in football and soccer and 5 in the others.
    const int years = !isFromShop ? LEGEND_CONTRACT_YEARS : longShopContract ? LONG_SHOP_LEGEND_CONTRACT_YEARS : SHOP_LEGEND_CONTRACT_YEARS;
    player->CurrentContract = std::make_shared<SportsContract>(years, 0.0, false, false);
    team.AddNewPlayer(player, false);
    if (type == GameType::Baseball) {
        const auto season = BaseballDataContainer::Instance().GetSeason();
        // With no season loaded the player is made male as well; the gender is left as it came
        // only when a loaded season is a women's league.
        if (!season || !season->IsWomenLeague()) player->Gender = Npc::GENDER_MALE;
    }
    auto& dc = DataContainer::Instance();
    // The collection belongs to the user's profile, so legends signed by other teams are not
    // recorded. UniqueId is used here, the same key by which the baseball draw recognises owned
    // legends.
    if (team.Id == dc.getPlayerTeamId())
        if (const auto profile = dc.GetPlayer()) profile->AddCollectedLegend(player->UniqueId);
    // The pool the legend came from is read again on the next draw.
    switch (type) {
    case GameType::Baseball:
        // Batters and pitchers have separate pools, so the player's class decides which one is
        // reset.
        if (dynamic_cast<BaseballBatter*>(player.get())) BaseballExistingPlayers::ResetExistingBatters();
        else BaseballExistingPlayers::ResetExistingPitchers();
        break;
    case GameType::Basketball: BasketballDataContainer::Instance().ResetExistingPlayers(); break;
    case GameType::Hockey: HockeyDataContainer::Instance().ResetExistingPlayers(); break;
    case GameType::Soccer: SoccerDataContainer::Instance().ResetExistingPlayers(); break;
    case GameType::Football: FootballDataContainer::Instance().ResetExistingPlayers(); break;
    default: break;
    }
    return player;
}

// Creates a baseball player from the event's data, signs him and records the purchase. A null
// season or one of another sport ends the call quietly, before anything is created or saved.
void VexoEngine::AddEventPlayer(const std::shared_ptr<Season>& season, SportsTeam& coachTeam, const MpEventPlayer& eventPlayer) {
    const auto baseball = std::dynamic_pointer_cast<BaseballSeason>(season);
    if (!baseball) return;
    std::shared_ptr<BaseballPlayer> player;
    if (eventPlayer.Position == "P") {
        player = BaseballPitcher::GeneratePitcher(eventPlayer.Name, EVENT_PLAYER_LEVEL, true, 0);
    } else {
        const auto& positions = BaseballBatter::POSITIONS;
        std::string position = eventPlayer.Position;
        // A position that is not in the batters' list is replaced by a random one from it instead
        // of being refused. "P" does not get here, as it was taken by the pitcher branch.
        if (std::find(positions.begin(), positions.end(), position) == positions.end())
            position = std::string(ListExtensions::Sample(positions));
        player = BaseballBatter::GenerateBatter(eventPlayer.Name, position, EVENT_PLAYER_LEVEL, 0);
    }
    if (!player) return;
    coachTeam.AddNewPlayer(player, false);
    // These values are written after the player joins the team, so nothing the joining step may
    // assign, such as a jersey number, can override the event's own.
    player->Age = eventPlayer.Age;
    player->Nickname = eventPlayer.Nickname;
    player->JerseyNumber = eventPlayer.JerseyNumber;
    player->EventId = eventPlayer.EventId;
    player->CurrentContract = std::make_shared<SportsContract>(EVENT_PLAYER_CONTRACT_YEARS, 0.0, false, false);
    auto& dc = DataContainer::Instance();
    // The purchase is noted on the global profile, which is stored apart from the season; hence
    // the two saves that follow.
    if (const auto global = dc.GetGlobalPlayerProfile()) global->OnEventPlayerPurchased(eventPlayer.EventId);
    SaveBaseball(*baseball);
    dc.SaveGlobalPlayerProfile();
}

void VexoEngine::CleanTradeOffers(const std::shared_ptr<Season>& season, std::vector<std::shared_ptr<TradeOffer>>& listOffers) {
    const auto type = DataContainer::Instance().Type;
    // Football leaves before the season is checked, so a null season is accepted for that sport
    // and throws for the others.
    if (type == GameType::Football) return;
    if (!season) throw std::invalid_argument("trade-offer cleaning: no season");
    RequireSeasonOfType(*season, "trade-offer cleaning");
    bool dropped = false;
    switch (type) {
    // The trader edits the caller's list in place and reports whether it dropped an offer.
    case GameType::Baseball: dropped = BaseballTrader::CleanTradeOffers(*season, &listOffers); break;
    case GameType::Basketball: dropped = BasketballTrader::CleanTradeOffers(*season, &listOffers); break;
    case GameType::Hockey: dropped = HockeyTrader::CleanTradeOffers(*season, &listOffers); break;
    case GameType::Soccer: dropped = SoccerTrader::CleanTradeOffers(*season, &listOffers); break;
    default: RequireBaseball("trade-offer cleaning");
    }
    // The offers are stored again only if the list changed, which spares a write on a call that
    // drops nothing.
    if (dropped) DataContainer::Instance().saveTradeOffers(listOffers);
}

// Moves the user's own player, not the coach, to another team. All checks come before the first
// change, so a call that fails one leaves both rosters as they were. There is no save call in this
// body.
void VexoEngine::ChangeTeamInFranchiseMode(const std::shared_ptr<Season>& season, const MyFranchisePlayer& franchisePlayer,
                                           SportsTeam& coachTeam, SportsTeam& newTeam) {
    if (!season) throw std::invalid_argument("my-player team change: no season");
    RequireSeasonOfType(*season, "my-player team change");
    auto& dc = DataContainer::Instance();
    const auto profile = dc.GetPlayer();
    if (!profile) throw std::logic_error("my-player team change: no profile");
    const auto player = season->GetPlayerById(franchisePlayer.PlayerId);
    // Being in the league is not enough: the player must also be on the team he is leaving,
    // otherwise he would be added to the new team without leaving his real one.
    if (!player || !coachTeam.getPlayerById(franchisePlayer.PlayerId))
        throw std::invalid_argument("my-player team change: player " + franchisePlayer.PlayerId + " is not on " + coachTeam.ToString());
    // The title is credited on the way out, judged by the team he is leaving. If that team is this
    // season's champion he gets the cup, whichever team he joins.
    if (season->PlayoffsChampionTeamId == coachTeam.Id) player->AddCupTitle();
    coachTeam.RemoveGivenPlayers({player});
    newTeam.AddNewPlayer(player, false);
    // The contract is extended with the new team, so this follows the transfer.
    MyPlayerEngine::GetInstance().ProlongateContract(newTeam, false);
    profile->ChangeTeamInCareerMode(newTeam.Id);
}

// Draws from one chosen tier, where the general draw is fixed to tier 0. The unnamed int is
// ignored. It returns null when the tier has no free agent, and otherwise signs a clone like the
// general draw.
std::shared_ptr<SportsPlayer> VexoEngine::AddSoccerLegendaryPlayer(SportsTeam& team, bool isFromShop, int, int tiers) {
    if (DataContainer::Instance().Type != GameType::Soccer)
        throw std::logic_error("the soccer legends draw is for a soccer game only");
    std::vector<std::shared_ptr<SportsPlayer>> pool;
    if (const auto map = SoccerDataContainer::Instance().GetExistingPlayers())
        FreeAgentsInto(*map, pool, [&](const SoccerPlayer& p) { return p.LegendaryTiers == tiers; });
    if (pool.empty()) return nullptr;
    return AddLegendaryPlayerToTeam(team, Platform::DeepClone(*ListExtensions::Sample(pool)), isFromShop);
}

std::optional<std::string> VexoEngine::ApplyRandomEventRewards(const std::shared_ptr<Season>& season, SportsTeam& coachTeam,
                                                               RandomEvent& randomEvent, int choiceIndex) {
    if (!season) throw std::invalid_argument("random-event rewards: no season");
    RequireSeasonOfType(*season, "random-event rewards");
    // The negative test comes first because the cast would turn -1 into a huge unsigned number.
    // Valid choices run from 0 to size minus 1, so choice 3 of an event with 3 choices throws.
    if (choiceIndex < 0 || static_cast<size_t>(choiceIndex) >= randomEvent.ListChoices.size())
        throw std::out_of_range("random-event rewards: choice " + std::to_string(choiceIndex) + " of an event with " +
                                std::to_string(randomEvent.ListChoices.size()) + " choices");
    auto& dc = DataContainer::Instance();
    const auto profile = dc.GetPlayer();
    auto& stadiums = StadiumEngine::GetInstance();
    IStadiumContainer* store = &stadiums.GetStadiumContainer();
    // The profile is passed as a raw pointer and is null when none is loaded. The result is handed
    // back to the caller unchanged, after the save for the sports that have one.
    auto next = RandomEventRewards::ApplyRandomEventRewards(*season, coachTeam, randomEvent, choiceIndex, profile.get(), store);
    // Football and soccer save nothing here.
    const auto type = dc.Type;
    if (type == GameType::Baseball || type == GameType::Basketball || type == GameType::Hockey)
        VexoEngine::SaveSeasonAndPlayer(season, false);
    return next;
}

void VexoEngine::LevelUpFavoritePlayer(const std::shared_ptr<Season>& season, SportsTeam& coachTeam, SportsPlayer& favoritePlayer) {
    if (!season) throw std::invalid_argument("favourite level-up: no season");
    RequireSeasonOfType(*season, "favourite level-up");
    auto& goals = PlayerGoalsEngine::GetInstance();
    // The goals engine takes the price whatever the team holds: a level is not sold on credit.
    if (goals.HasReachedMaxLevel(favoritePlayer))
        throw std::invalid_argument("favourite level-up: " + favoritePlayer.Name + " is at the highest level");
    const int32_t price = goals.GetLevelUpPrice(favoritePlayer);
    // Holding exactly the price is enough: at a price of 40, a team with 40 points passes and one
    // with 39 is refused before the goals engine is called.
    if (coachTeam.TrainingPoints < price)
        throw std::invalid_argument("favourite level-up: it costs " + std::to_string(price) + " training points, the team has " +
                                    std::to_string(coachTeam.TrainingPoints));
    goals.LevelUpPlayer(coachTeam, favoritePlayer);
    // Read after the level-up, so the bonuses below belong to the level just reached. Reading it
    // earlier would grant them one step late.
    const int level = goals.GetPlayerCurrentLevel(favoritePlayer);
    // The player's class selects the bonus. Baseball and basketball players gain something extra
    // on reaching level 2 or 3; other levels and other sports get just what the goals engine
    // gives.
    if (auto* player = dynamic_cast<BaseballPlayer*>(&favoritePlayer)) {
        if (level == 3) player->TrainDefense(true);
        else if (level == 2) player->AddOrRemoveHitsBonus(1);
    } else if (auto* basket = dynamic_cast<BasketballPlayer*>(&favoritePlayer)) {
        if (level == 3) basket->TrainDefense(false);
        else if (level == 2) basket->TrainPlayer();
    }
    VexoEngine::SaveSeasonAndPlayer(season, true);
}

// Moves the coach to another team of the same league. Season, profile and both teams are checked
// first, since the steps after that touch several stores and are not rolled back if one throws.
void VexoEngine::ChangeTeamInCareerMode(const std::shared_ptr<Season>& season, SportsTeam& coachTeam, SportsTeam& newTeam) {
    if (!season) throw std::invalid_argument("career team change: no season");
    RequireSeasonOfType(*season, "career team change");
    auto& dc = DataContainer::Instance();
    const auto profile = dc.GetPlayer();
    if (!profile) throw std::logic_error("career team change: no profile");
    if (!season->GetTeamById(coachTeam.Id) || !season->GetTeamById(newTeam.Id))
        throw std::invalid_argument("career team change: both teams must be in the league");
    ScoutingEngine::GetInstance().ChangeTeamInCareerMode();
    FrontOfficeEngine::GetInstance().ChangeTeamInCareerMode();
    // Baseball and football have a step of their own here; the other sports go straight on to the
    // shared steps.
    if (dc.Type == GameType::Baseball) BaseballVexoEngine::ChangeTeamInCareerMode(*season, coachTeam, newTeam);
    else if (dc.Type == GameType::Football) FootballVexoEngine::ChangeTeamInCareerMode(*season, coachTeam, newTeam);
    dc.SaveMinorTeam();
    dc.ClearListRetiredPlayers();
    // The new team must take the coach's name before the old team is given a replacement. In the
    // reverse order the random name would be copied and the coach's own lost.
    newTeam.CoachName = coachTeam.CoachName;
    const auto& lastNames = dc.GetListLastNames();
    // With no last names loaded, the old team keeps the departing coach's name.
    if (!lastNames.empty()) coachTeam.CoachName = ListExtensions::Sample(lastNames);
    profile->ChangeTeamInCareerMode(newTeam.Id);
    // Comes after the name swap and the profile change, so the save sees the finished move.
    VexoEngine::SaveSeasonAndPlayer(season, false);
    // The messages go out after the names are swapped, so coachTeam already carries its
    // replacement coach and newTeam the user's name. Without a postman the move still stands and
    // no message is sent.
    if (const auto postman = dc.GetPostmanEngine()) {
        postman->SendNewCoachTeamWelcomeCareerModeMessage(coachTeam, newTeam);
        postman->SendCoachChangedTeamCareerModeMessage(coachTeam, newTeam);
    }
}

} // namespace VexoEngine20
