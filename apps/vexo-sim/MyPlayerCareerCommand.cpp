// vexo-sim SPORT myplayer --games N [--seed S] [--pick first|best|worst] [--rating R]: a my-player career in
// baseball, basketball, football or soccer. The career player, a rookie, joins the first of a few
// generated teams, signs with the first sponsor of the career's catalogue and plays N games against
// the others; after each game the career engine pays his points, badges and sponsor rewards, a win
// brings a friend's mail on the catalogue's roll, and he spends his points on training (while it
// costs at most half of them) and on the cheapest item he does not own. A season has the sport's
// real length and ends with the sponsor's level, the level the player earned, a renewal with a
// raise asked, granted on a roll under the coach's approval, and a new contract that may bring a
// friend. Prints the player's ratings, where his points came from, badges, sponsor, friends and
// mails, then a checksum.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "BaseballGames.h"
#include "MyPlayerCommands.h"
#include "SimLeague.h"
#include "SimReport.h"
#include "engine/core/ConfigAsset.h"
#include "engine/core/DataContainer.h"
#include "engine/core/personality/MornelMetadata.h"
#include "engine/core/personality/WillData.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/facade/VexoEngine.h"
#include "engine/features/neverending/NeverendingData.h"
#include "engine/league/SeasonConfig.h"
#include "engine/league/scouting/ScoutingMetadata.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/sports/baseball/BaseballSport.h"
#include "engine/sports/baseball/game/BaseballGameScore.h"
#include "engine/sports/baseball/season/BaseballDataContainer.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/text/articles/TreskoData.h"
#include "engine/core/Logger.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/features/myplayer/MyPlayerEngine.h"
#include "engine/league/Season.h"
#include "engine/sports/baseball/game/BaseballGame.h"
#include "engine/sports/baseball/game/BaseballGameConsts.h"
#include "engine/sports/baseball/game/BaseballGameHelper.h"
#include "engine/sports/baseball/roster/BaseballExistingPlayers.h"
#include "engine/sports/basketball/game/BasketballGame.h"
#include "engine/sports/common/GeneratedNames.h"
#include "engine/sports/common/PlayToEnd.h"
#include "engine/sports/football/game/FootballGame.h"
#include "engine/sports/football/season/FootballDataContainer.h"
#include "engine/sports/soccer/game/SoccerGame.h"
#include "engine/sports/soccer/game/SoccerGameScore.h"
#include "engine/text/inbox/PostmanMessage.h"
#include "platform/serialization/Archive.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;

namespace VexoSim {
namespace {

constexpr int LEAGUE_TEAMS = 6;
// How many of the newest mails the report prints.
constexpr size_t MAILS_SHOWN = 5;
constexpr int32_t RAISE_APPROVAL = 50;
// The generators leave some players' ages unset; a career then starts at this age.
constexpr int32_t CAREER_START_AGE = 21;

struct CareerOptions {
    int games = 0;
    uint64_t seed = 1;
    // Which of the team's regulars the user plays: the sport's usual pick, the best or the worst.
    std::string pick = "first";
    // The five ratings he starts with, given free as the legendary offer gives them.
    int rating = 1;
    // Baseball: the career in a generated league's regular season, played by the season's own
    // day routine, instead of the command's own string of games.
    bool season = false;
};

// The regular with the highest or the lowest rating; the first on equal ratings.
template <class Player>
std::shared_ptr<Player> PickByRating(const std::vector<std::shared_ptr<Player>>& candidates, const std::string& pick) {
    if (candidates.empty()) return nullptr;
    if (pick == "first") return candidates.front();
    std::shared_ptr<Player> chosen;
    for (const auto& p : candidates) {
        if (!p) continue;
        if (!chosen || (pick == "best" ? p->GetPlayerRating() > chosen->GetPlayerRating()
                                       : p->GetPlayerRating() < chosen->GetPlayerRating()))
            chosen = p;
    }
    return chosen;
}

// One game of the career player's team: its score, the other side's, and his line.
template <class Stats>
struct Outcome {
    int mine = 0;
    int theirs = 0;
    std::shared_ptr<Stats> line;
};

// His line in a game's map of lines; an empty one when he did not play.
template <class Stats, class Map>
std::shared_ptr<Stats> LineOf(const Map& map, const std::string& playerId) {
    const auto* line = map.find(playerId);
    return line && *line ? *line : std::make_shared<Stats>();
}

// The game seen from his side, given the home and visiting scores and his line.
template <class Stats>
Outcome<Stats> HisSide(bool atHome, int homeScore, int visitorScore, std::shared_ptr<Stats> line) {
    Outcome<Stats> o;
    o.mine = atHome ? homeScore : visitorScore;
    o.theirs = atHome ? visitorScore : homeScore;
    o.line = std::move(line);
    return o;
}

// The league's teams, one a city and numbered from T1; the sport's own call fills each roster.
template <class Team, class FillRoster>
std::vector<std::shared_ptr<Team>> GenerateLeague(const char* nickname, const char* colour,
                                                  FillRoster fillRoster) {
    std::vector<std::shared_ptr<Team>> teams;
    for (int i = 0; i < LEAGUE_TEAMS; ++i) {
        auto team = std::make_shared<Team>(TeamCities()[static_cast<size_t>(i)], nickname, colour);
        team->Id = "T" + std::to_string(i + 1);
        fillRoster(*team, i);
        teams.push_back(std::move(team));
    }
    return teams;
}

struct Baseball {
    static constexpr const char* NAME = "baseball";
    static constexpr DataContainer::GameType TYPE = DataContainer::GameType::Baseball;
    static constexpr int SEASON_GAMES = 162;
    using Team = BaseballTeam;
    using Player = BaseballBatter;
    using Stats = BaseballGameStats;

    static std::vector<std::shared_ptr<Team>> MakeLeague() {
        const auto batters = BaseballExistingPlayers::GetExistingBatters();
        const auto pitchers = BaseballExistingPlayers::GetExistingPitchers();
        const auto& lastNames = DataContainer::Instance().GetListLastNames();
        if (lastNames.empty()) throw std::runtime_error("no family names to draw players' names from");
        return GenerateLeague<Team>("Nine", "navy", [&](Team& team, int) {
            team.generateTeam(lastNames, batters.get(), pitchers.get(), false);
        });
    }
    // The batters of the line-up.
    static std::vector<std::shared_ptr<Player>> Candidates(const Team& team) {
        const auto lineup = static_cast<size_t>(BaseballGameConsts::BATTING_LINEUP_COUNT);
        return {team.listBatters.begin(), team.listBatters.begin() + static_cast<std::ptrdiff_t>(std::min(lineup, team.listBatters.size()))};
    }
    // The user bats his career player whatever the rotation says: the last batter of the
    // line-up makes room for him.
    static void KeepInLineup(Team& team, const Player& me) {
        auto& batters = team.listBatters;
        const auto lineup = static_cast<size_t>(BaseballGameConsts::BATTING_LINEUP_COUNT);
        const auto it = std::find_if(batters.begin(), batters.end(), [&](const auto& b) { return b.get() == &me; });
        if (it != batters.end() && static_cast<size_t>(it - batters.begin()) >= lineup && batters.size() >= lineup)
            std::iter_swap(it, batters.begin() + static_cast<std::ptrdiff_t>(lineup - 1));
    }
    static Outcome<Stats> Play(const std::shared_ptr<Team>& mine, const std::shared_ptr<Team>& other, bool atHome,
                               const Player& me) {
        const auto& home = atHome ? mine : other;
        const auto& visitor = atHome ? other : mine;
        BaseballGame game(home, visitor);
        game.journal = nullptr;
        game.personalities = nullptr;
        PlayToEnd(game);
        for (const auto& team : {home, visitor}) {
            team->RotateLineup(false, false);
            team->UpdateStealsStrategy();
            team->teamStrategyLearner->onGameEnd(game.WinnerTeam() == team);
        }
        KeepInLineup(*mine, me);
        return HisSide<Stats>(atHome, game.HomeTeamScore, game.VisitorTeamScore,
                              std::make_shared<Stats>(BaseballGameHelper::GetBoxscoreStatsForBatter(
                                  me, atHome ? game.homeHitResults : game.visitorHitResults)));
    }
};

struct Basketball {
    static constexpr const char* NAME = "basketball";
    static constexpr DataContainer::GameType TYPE = DataContainer::GameType::Basketball;
    static constexpr int SEASON_GAMES = 82;
    using Team = BasketballTeam;
    using Player = BasketballPlayer;
    using Stats = BasketGameStats;

    static std::vector<std::shared_ptr<Team>> MakeLeague() {
        return GenerateLeague<Team>("Five", "blue",
                                    [&](Team& team, int) { team.GenerateTeam(GeneratedPlayerNames(), {}); });
    }
    static std::vector<std::shared_ptr<Player>> Candidates(const Team& team) {
        auto starters = team.GetStarters();
        if (starters.empty() && !team.ListPlayers.empty()) starters.push_back(team.ListPlayers.front());
        return starters;
    }
    static Outcome<Stats> Play(const std::shared_ptr<Team>& mine, const std::shared_ptr<Team>& other, bool atHome,
                               const Player& me) {
        BasketballGame game(atHome ? mine : other, atHome ? other : mine, false, false);
        PlayToEnd(game);
        return HisSide<Stats>(atHome, game.HomeTeamScore, game.VisitorTeamScore,
                              LineOf<Stats>(atHome ? game.homeTeamStats : game.visitorTeamStats, me.Id));
    }
};

struct Football {
    static constexpr const char* NAME = "football";
    static constexpr DataContainer::GameType TYPE = DataContainer::GameType::Football;
    static constexpr int SEASON_GAMES = 17;
    using Team = FootballTeam;
    using Player = FootballPlayer;
    using Stats = FootballGameStats;

    static std::vector<std::shared_ptr<Team>> MakeLeague() {
        return GenerateLeague<Team>("Eleven", "green", [&](Team& team, int) {
            team.GenerateTeam(GeneratedPlayerNames(), nullptr, true);
        });
    }
    // The quarterbacks: the career in football is the passer's.
    static std::vector<std::shared_ptr<Player>> Candidates(const Team& team) {
        std::vector<std::shared_ptr<Player>> passers;
        for (const auto& p : team.ListPlayers)
            if (p && p->playerPosition == FootballPlayer::POSITION_QUATERBACK) passers.push_back(p);
        return passers;
    }
    static Outcome<Stats> Play(const std::shared_ptr<Team>& mine, const std::shared_ptr<Team>& other, bool atHome,
                               const Player& me) {
        const auto& home = atHome ? mine : other;
        const auto& visitor = atHome ? other : mine;
        FootballGame game(home, visitor);
        const FootballGameStrategies& book = FootballDataContainer::Instance().GetGameStrategies();
        PlayToEnd(game, [&](FootballGame& played) { played.PlayNextSnap(nullptr, book); });
        home->UpdateTeamStrategy(game.HomeStrategiesResults);
        visitor->UpdateTeamStrategy(game.VisitorStrategiesResults);
        return HisSide<Stats>(
            atHome, game.homeTeamScore, game.visitorTeamScore,
            LineOf<Stats>(atHome ? game.MapHomePlayerAndStats : game.MapVisitorPlayerAndStats, me.Id));
    }
};

struct Soccer {
    static constexpr const char* NAME = "soccer";
    static constexpr DataContainer::GameType TYPE = DataContainer::GameType::Soccer;
    static constexpr int SEASON_GAMES = 38;
    using Team = SoccerTeam;
    using Player = SoccerPlayer;
    using Stats = SoccerGameStats;

    static std::vector<std::shared_ptr<Team>> MakeLeague() {
        return GenerateLeague<Team>(
            "Club", "red", [&](Team& team, int i) { team.GenerateTeam(GeneratedPlayerNames(), 60 + i); });
    }
    // The forwards of the line-up, else every forward.
    static std::vector<std::shared_ptr<Player>> Candidates(const Team& team) {
        std::vector<std::shared_ptr<Player>> playing, forwards;
        for (const auto& p : team.ListPlayers) {
            if (!p || p->Position != SoccerPlayer::PositionType::Attack) continue;
            (p->IsPlaying() ? playing : forwards).push_back(p);
        }
        return playing.empty() ? forwards : playing;
    }
    static Outcome<Stats> Play(const std::shared_ptr<Team>& mine, const std::shared_ptr<Team>& other, bool atHome,
                               const Player& me) {
        SoccerGame game(atHome ? mine : other, atHome ? other : mine);
        game.GameConfig = std::make_shared<SoccerGameConfig>();
        PlayToEnd(game);
        SoccerGameScore score;
        score.InitFromGame(&game);
        return HisSide<Stats>(atHome, score.FinalHomeTeamScore, score.FinalVisitorTeamScore,
                              LineOf<Stats>(score.GetTeamStats(atHome), me.Id));
    }
};

// He puts up to half of his points aside for the cheapest item he does not own when it costs at
// most SAVED_FOR_ITEM and buys it once he can; the points beyond what he saves go to training
// while a level costs at most half of them, the lowest rating first.
constexpr int32_t SAVED_FOR_ITEM = 10000;

void SpendPoints(MyPlayerEngine& engine, MyFranchisePlayer& record, SportsPlayer& player) {
    const auto& meta = *engine.MyPlayerMetadata;
    std::shared_ptr<MyPlayerItem> cheapest;
    if (meta.MyPlayerItems)
        for (const auto& item : meta.MyPlayerItems->ListItems)
            if (item && !engine.IsOwningItem(*item) && (!cheapest || item->GetPrice(false) < cheapest->GetPrice(false)))
                cheapest = item;
    if (cheapest && cheapest->GetPrice(false) <= record.FranchisePoints) engine.BuyItem(&player, *cheapest, false, false);
    const int32_t saved =
        cheapest && cheapest->GetPrice(false) <= SAVED_FOR_ITEM ? std::min(cheapest->GetPrice(false), record.FranchisePoints / 2) : 0;
    for (;;) {
        int index = 0;
        for (int i = 1; i < 5; ++i)
            if (record.GetRatingByIndex(i) < record.GetRatingByIndex(index)) index = i;
        if (record.GetRatingByIndex(index) >= MyFranchisePlayer::MAX_RATING) break;
        const int32_t spare = std::max(0, record.FranchisePoints - saved);
        if (record.GetUpgradePrice(index, 1, meta) > spare / 2) break;
        engine.TrainPlayer(index, 1, &player, false);
    }
}

std::string BadgeName(const MyPlayerMetadata& meta, const std::string& id) {
    const auto badge = meta.BadgesCategories ? meta.BadgesCategories->GetBadgeById(id) : nullptr;
    return badge ? badge->Name : id;
}

// What a game pays for his level, as the career engine pays it (a rookie's first twenty games pay
// half a level less), to tell it apart from what his line earned.
int64_t LevelPoints(const MyPlayerMetadata& meta, const SportsPlayer& player) {
    const int64_t base = meta.BaseBonusTpPerGamePerLevel;
    int64_t points = base * (player.PlayerLevel + 1);
    if (player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE && player.SeasonGames < 20) points -= base / 2;
    return points;
}

// Where the career's points came from. The sponsor's share is read from the reward counts, the
// badges' from the categories complete, the game line's as what a game paid beyond those and the
// level.
struct PointsBook {
    struct Counts {
        int64_t sponsor = 0;
        int64_t badges = 0;
        int64_t points = 0;
    };
    int64_t level = 0, lines = 0, sponsor = 0, badges = 0, renewals = 0;

    static Counts Take(const MyPlayerMetadata& meta, const MyFranchisePlayer& record) {
        Counts c;
        c.points = record.FranchisePoints;
        if (const auto s = meta.GetSponsorById(record.SponsorId)) {
            const int32_t counts[] = {record.SponsorReward0Count, record.SponsorReward1Count, record.SponsorReward2Count};
            for (size_t i = 0; i < s->ListRewards.size() && i < 3; ++i)
                if (s->ListRewards[i]) c.sponsor += int64_t{counts[i]} * s->ListRewards[i]->FranchisePointsReward;
        }
        if (meta.BadgesCategories)
            for (const auto& cat : meta.BadgesCategories->ListCategories)
                if (cat && !cat->ListBadges.empty() && cat->HasAllBadgesUnlocked(record)) c.badges += cat->RewardFranchisePoints;
        return c;
    }
    void AddGame(const Counts& before, const Counts& after, int64_t levelPoints) {
        const int64_t fromSponsor = after.sponsor - before.sponsor;
        const int64_t fromBadges = after.badges - before.badges;
        sponsor += fromSponsor;
        level += levelPoints;
        lines += after.points - before.points - fromSponsor - fromBadges - levelPoints;
    }
    int64_t Total() const { return level + lines + sponsor + badges + renewals; }
};

// What a run of the career counted on its way.
struct CareerRun {
    int wins = 0, losses = 0, ties = 0, seasons = 1, played = 0;
    std::vector<int32_t> renewals;
    PointsBook book;
};

// The player the career made: ratings, where his points came from, badges, sponsor, friends and
// mails, approval and score, then the checksum.
void PrintCareer(const char* sport, uint64_t seed, MyPlayerEngine& engine, SportsPlayer& me, const SportsTeam& myTeam,
                 Season& league, CareerRun& run, Checksum& sum) {
    const auto record = engine.GetPlayer();
    const auto& meta = *engine.MyPlayerMetadata;
    const auto mePtr = std::shared_ptr<SportsPlayer>(std::shared_ptr<void>(), &me);
    std::printf("My-player career: %s, %d games in %d season(s), seed %llu\n", sport, run.played, run.seasons,
                static_cast<unsigned long long>(seed));
    std::printf("Player: %s, age %d, level %d, %s; %d games this season, %.0f in all\n", me.GetCompleteName().c_str(),
                me.Age, me.PlayerLevel, myTeam.getTeamCompleteName(false).c_str(), me.SeasonGames, me.PlayedGames());
    if (engine.IsCareerFinished(league)) std::printf("Career over: older than %d\n", MyPlayerEngine::CAREER_END_AGE);
    std::printf("Team record: %d won, %d lost", run.wins, run.losses);
    if (run.ties > 0) std::printf(", %d tied", run.ties);
    std::printf("\n");
    std::printf("Ratings: %d %d %d %d %d (average %d); with the item: %d %d %d %d %d\n", record->Stat1, record->Stat2,
                record->Stat3, record->Stat4, record->Stat5, record->GetAverageRating(), record->GetTotalStat1Rating(),
                record->GetTotalStat2Rating(), record->GetTotalStat3Rating(), record->GetTotalStat4Rating(),
                record->GetTotalStat5Rating());
    std::printf("Last game line: %g %g %g %g %g\n", record->LastGameStats1, record->LastGameStats2, record->LastGameStats3,
                record->LastGameStats4, record->LastGameStats5);
    std::printf("Training points: %d\n", record->FranchisePoints);
    run.book.badges = PointsBook::Take(meta, *record).badges;
    const int64_t earned = run.book.Total();
    const auto share = [earned](int64_t part) { return earned > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(earned) : 0.0; };
    std::printf("Points earned: %lld; games %lld (%.1f%%: level %lld, game lines %lld), sponsor %lld (%.1f%%), badges %lld "
                "(%.1f%%), renewals %lld (%.1f%%)\n",
                static_cast<long long>(earned), static_cast<long long>(run.book.level + run.book.lines), share(run.book.level + run.book.lines),
                static_cast<long long>(run.book.level), static_cast<long long>(run.book.lines), static_cast<long long>(run.book.sponsor),
                share(run.book.sponsor), static_cast<long long>(run.book.badges), share(run.book.badges),
                static_cast<long long>(run.book.renewals), share(run.book.renewals));
    std::printf("Renewal points:");
    for (int32_t r : run.renewals) std::printf(" %d", r);
    std::printf("%s\n", run.renewals.empty() ? " none" : "");
    std::printf("Badges (%zu):\n", record->ListUnlockedBadges.size());
    for (const auto& id : record->ListUnlockedBadges) std::printf("  %s\n", BadgeName(meta, id).c_str());
    const auto sponsor = meta.GetSponsorById(record->SponsorId);
    if (sponsor)
        std::printf("Sponsor: %s, level %d, rewards earned %d / %d / %d\n", sponsor->Name.c_str(), record->SponsorLevel,
                    record->SponsorReward0Count, record->SponsorReward1Count, record->SponsorReward2Count);
    else
        std::printf("Sponsor: none\n");
    const auto item = engine.GetCurrentItemWithMeta();
    std::printf("Items owned: %d, equipped: %s\n", record->GetOwnedItemsCount(), item ? item->Name.c_str() : "none");
    const auto friends = engine.GetListFriends();
    std::printf("Friends (%zu):\n", friends.size());
    for (const auto& f : friends)
        if (f->Subtitle.empty()) std::printf("  %s\n", f->Name.c_str());
        else std::printf("  %s (%s)\n", f->Name.c_str(), f->Subtitle.c_str());
    // A mail's sender is a friend's id: shown by his name when he is still a friend.
    const auto senderName = [&friends](const std::string& id) {
        for (const auto& f : friends)
            if (f->Id == id) return f->Name;
        return id;
    };
    const auto& mails = engine.GetInboxMessages();
    std::printf("Mails (%zu), the newest:\n", mails.size());
    for (size_t i = mails.size() > MAILS_SHOWN ? mails.size() - MAILS_SHOWN : 0; i < mails.size(); ++i)
        std::printf("  %s: %s\n", senderName(mails[i]->sender).c_str(), PlainText(mails[i]->body).c_str());
    const auto asSeason = std::shared_ptr<Season>(std::shared_ptr<void>(), &league);
    std::printf("Approval: coach %d, fans %d, teammates %d\n", engine.GetApprovalCoachScore(mePtr),
                engine.GetApprovalFansScore(mePtr), engine.GetApprovalTeammatesScore(mePtr));
    std::printf("Career score: %d\n", engine.GetCareerScore(asSeason));
    for (int32_t v : {record->Stat1, record->Stat2, record->Stat3, record->Stat4, record->Stat5, record->SponsorLevel,
                      record->SponsorReward0Count, record->SponsorReward1Count, record->SponsorReward2Count,
                      record->GetFriendsCount(), record->GetOwnedItemsCount(), engine.GetCareerScore(asSeason)})
        sum.Mix(static_cast<uint64_t>(static_cast<int64_t>(v)));
    sum.Mix(mails.size());
    std::printf("Checksum: %s\n", sum.Hex().c_str());
}

template <class Sport>
int RunCareer(const CareerOptions& o) {
    Logger::ScopedCanLogForTests quiet(false);
    ScopedSaveRoot root("vexo-sim-myplayer");
    Platform::RandomSource::Seed(o.seed);
    auto& container = DataContainer::Instance();
    auto saver = std::make_shared<DataSaver>();
    saver->Init();
    container.DataSaver = saver;
    container.Type = Sport::TYPE;
    auto& engine = MyPlayerEngine::GetInstance();
    engine.ChooseSportRules();
    engine.RestartGame();
    std::shared_ptr<typename Sport::Player> me;
    TeamsOnlyLeague<SportsTeam> league;
    std::vector<std::shared_ptr<typename Sport::Team>> teams;
    try {
        engine.MyPlayerMetadata = MyPlayerMetadata::Load();
        teams = Sport::MakeLeague();
        me = PickByRating(Sport::Candidates(*teams.front()), o.pick);
        if (!me) throw std::runtime_error("the generated team has no player for the career");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vexo-sim: cannot start the %s career: %s\n", Sport::NAME, e.what());
        return EXIT_BAD_DATA;
    }
    for (const auto& t : teams) league.Teams.push_back(t);
    const auto& meta = *engine.MyPlayerMetadata;
    const auto& myTeam = teams.front();
    if (me->Age <= 0) me->Age = CAREER_START_AGE;
    // A career starts as a rookie; his games earn him his level.
    me->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    engine.CreateFranchisePlayer(*me, false, true);
    if (o.rating > 1) engine.LevelUpToAllStat(me.get(), o.rating);
    const auto record = engine.GetPlayer();
    if (!meta.ListSponsors.empty() && meta.ListSponsors.front()) engine.SignWithSponsor(*meta.ListSponsors.front());

    Checksum sum;
    Progress progress(o.games);
    int wins = 0, losses = 0, ties = 0, seasons = 1, played = 0;
    std::vector<int32_t> renewals;
    PointsBook book;
    for (int g = 0; g < o.games; ++g) {
        const auto& other = teams[static_cast<size_t>(1 + g % (LEAGUE_TEAMS - 1))];
        const auto outcome = Sport::Play(myTeam, other, g % 2 == 0, *me);
        const int64_t levelPoints = LevelPoints(meta, *me);
        const auto before = PointsBook::Take(meta, *record);
        engine.OnGameEnd<typename Sport::Stats>(me, outcome.line);
        book.AddGame(before, PointsBook::Take(meta, *record), levelPoints);
        if (outcome.mine > outcome.theirs) {
            ++wins;
            // The friends' mail after a win comes on the catalogue's roll.
            if (RandomExtension::RollD100() <= meta.ProbabilityToGetFriendWinMessage) engine.OnWin(*other, *me);
        } else if (outcome.mine < outcome.theirs) {
            ++losses;
        } else {
            ++ties;
        }
        SpendPoints(engine, *record, *me);
        ++played;
        sum.Mix(static_cast<uint64_t>(outcome.mine));
        sum.Mix(static_cast<uint64_t>(outcome.theirs));
        sum.Mix(static_cast<uint64_t>(record->FranchisePoints));
        sum.Mix(static_cast<uint64_t>(record->ListUnlockedBadges.size()));
        if ((g + 1) % Sport::SEASON_GAMES == 0) {
            engine.OnSeasonEnd();
            for (const auto& t : teams)
                for (const auto& p : t->GetListAllPlayers()) p->UpdatePlayerAfterSeason(false);
            me->UpdateFromFranchisePlayer(*record);
            // He asks for a raise when his coach rates him at least RAISE_APPROVAL; the coach grants
            // it on a roll under his approval.
            const int32_t coach = engine.GetApprovalCoachScore(me);
            const bool askRaise = coach >= RAISE_APPROVAL;
            const bool raiseGranted = askRaise && RandomExtension::RollD100() <= coach;
            renewals.push_back(engine.OnContractNegotiated(askRaise, raiseGranted));
            book.renewals += renewals.back();
            engine.ProlongateContract(*myTeam, true);
            engine.SaveFranchisePlayer();
            if (g + 1 < o.games) ++seasons;
            if (engine.IsCareerFinished(league)) break;
        }
        progress.Done(g + 1);
    }

    CareerRun run{wins, losses, ties, seasons, played, renewals, book};
    PrintCareer(Sport::NAME, o.seed, engine, *me, *myTeam, league, run, sum);
    return EXIT_DONE;
}


// The baseball career in a generated league's regular season: the season's own day routine plays
// the days and hands the career his box-score line (a career player on the user's team); the
// command reads what each game paid, spends his points and rolls the friends' win mail. The
// season's end judges his level and settles the renewal as the stand-in's season end does.
int RunBaseballSeasonCareer(const CareerOptions& o) {
    Logger::ScopedCanLogForTests quiet(false);
    ScopedSaveRoot root("vexo-sim-myplayer-season");
    Platform::RandomSource::Seed(o.seed);
    auto& container = DataContainer::Instance();
    struct DropGenerators {
        ~DropGenerators() {
            DataContainer::Instance().DropTextGenerators();
            BaseballDataContainer::Instance().RestartGame();
            BaseballDataContainer::Instance().DataSaver.reset();
            DataContainer::Instance().DataSaver.reset();
        }
    } dropGenerators;
    auto& engine = MyPlayerEngine::GetInstance();
    std::shared_ptr<BaseballSeason> season;
    std::shared_ptr<BaseballTeam> myTeam;
    std::shared_ptr<BaseballBatter> me;
    try {
        // The sport mode's start-up, with the assets the user's days read.
        VexoEngine mode;
        mode.DataSaver = std::make_shared<DataSaver>();
        auto story = NeverendingData::Load();
        story->ImportFromJson();
        mode.NeverendingData = story;
        mode.TreskoData = ConfigAsset::Load<TreskoData>(TreskoData::RESOURCE_PATH);
        mode.ScoutingMetadata = ScoutingMetadata::Load();
        mode.UniversityMetadatas = UniversityMetadatas::Load();
        mode.MornelMetadata = MornelMetadata::Load();
        mode.WillData = WillData::Load();
        mode.ProceduralTextMetadata = ProceduralTextMetadata::Load();
        mode.MyPlayerMetadata = MyPlayerMetadata::Load();
        mode.Init(DataContainer::GameType::Baseball);
        engine.ChooseSportRules();
        engine.RestartGame();
        season = BaseballSport::NewSeason(MakeBaseballLeague());
        season->SeasonConfig = std::make_shared<SeasonConfig>();
        season->SeasonConfig->IsMyFranchisePlayerMode = true;
        myTeam = season->ListTeams.empty() ? nullptr : season->ListTeams.front();
        if (!myTeam) throw std::runtime_error("the generated league has no team");
        auto profile = std::make_shared<PlayerProfile>();
        profile->TeamId = myTeam->Id;
        container.SavePlayer(profile);
        me = PickByRating(Baseball::Candidates(*myTeam), o.pick);
        if (!me) throw std::runtime_error("the generated team has no player for the career");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vexo-sim: cannot start the baseball career: %s\n", e.what());
        return EXIT_BAD_DATA;
    }
    const auto& meta = *engine.MyPlayerMetadata;
    if (me->Age <= 0) me->Age = CAREER_START_AGE;
    me->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    engine.CreateFranchisePlayer(*me, false, true);
    if (o.rating > 1) engine.LevelUpToAllStat(me.get(), o.rating);
    const auto record = engine.GetPlayer();
    if (!meta.ListSponsors.empty() && meta.ListSponsors.front()) engine.SignWithSponsor(*meta.ListSponsors.front());

    Checksum sum;
    CareerRun run;
    Progress progress(std::min(o.games, season->DaysInSeason()));
    try {
        while (!season->IsInPlayoffs() && run.played < o.games) {
            const int day = season->CurrentDay;
            const auto before = PointsBook::Take(meta, *record);
            // The user bats his career player every day, whatever his ratings.
            Baseball::KeepInLineup(*myTeam, *me);
            // Each day from the season's own seed, as the season command plays it.
            Platform::RandomSource::Seed(BaseballSport::DaySeed(*season));
            if (!VexoEngine::FinishGameDay(season, nullptr, false) || season->CurrentDay == day)
                throw std::runtime_error("the day routine failed on day " + std::to_string(day));
            const auto played = season->GetGameDay(day);
            const auto score = played ? played->GetGameScoreByTeamId(myTeam->Id) : nullptr;
            if (!score) continue;
            const bool atHome = score->homeTeamId == myTeam->Id;
            const int mine = atHome ? score->GetHomeTeamScore() : score->GetVisitorTeamScore();
            const int theirs = atHome ? score->GetVisitorTeamScore() : score->GetHomeTeamScore();
            run.book.AddGame(before, PointsBook::Take(meta, *record), LevelPoints(meta, *me));
            if (mine > theirs) {
                ++run.wins;
                const auto other = season->GetBaseballTeamById(atHome ? score->visitorTeamId : score->homeTeamId);
                if (RandomExtension::RollD100() <= meta.ProbabilityToGetFriendWinMessage && other) engine.OnWin(*other, *me);
            } else if (mine < theirs) {
                ++run.losses;
            } else {
                ++run.ties;
            }
            SpendPoints(engine, *record, *me);
            ++run.played;
            sum.Mix(static_cast<uint64_t>(mine));
            sum.Mix(static_cast<uint64_t>(theirs));
            sum.Mix(static_cast<uint64_t>(record->FranchisePoints));
            sum.Mix(static_cast<uint64_t>(record->ListUnlockedBadges.size()));
            progress.Done(run.played);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vexo-sim: %s\n", e.what());
        return EXIT_BAD_DATA;
    }
    if (season->IsInPlayoffs()) {
        engine.OnSeasonEnd();
        me->UpdatePlayerAfterSeason(false);
        me->UpdateFromFranchisePlayer(*record);
        const int32_t coach = engine.GetApprovalCoachScore(me);
        const bool askRaise = coach >= RAISE_APPROVAL;
        const bool raiseGranted = askRaise && RandomExtension::RollD100() <= coach;
        run.renewals.push_back(engine.OnContractNegotiated(askRaise, raiseGranted));
        run.book.renewals += run.renewals.back();
        engine.ProlongateContract(*myTeam, true);
        engine.SaveFranchisePlayer();
    }
    PrintCareer(Baseball::NAME, o.seed, engine, *me, *myTeam, *season, run, sum);
    return EXIT_DONE;
}

template <class Sport>
void Add(Commands& commands) {
    auto options = std::make_shared<CareerOptions>();
    auto& command =
        commands
        .Add(Sport::NAME, "myplayer", "Plays a my-player career through N games and shows the player it made",
             [options] {
                 if constexpr (std::is_same_v<Sport, Baseball>)
                     if (options->season) return RunBaseballSeasonCareer(*options);
                 return RunCareer<Sport>(*options);
             })
        .Count(options->games, "--games", "Number of games")
        .Seed(options->seed)
        .Choice("--pick", options->pick, {"first", "best", "worst"},
                "Which regular the user plays: the sport's usual pick (default), the best or the worst rated")
        .Option("--rating", options->rating, 1, MyFranchisePlayer::MAX_RATING, "The five ratings he starts with (default 1)");
    if constexpr (std::is_same_v<Sport, Baseball>)
        command.Flag("--season", options->season,
                     "Plays the career in a generated league's regular season through the season's day routine "
                     "(at most N games of his team)");
}

} // namespace

void RegisterMyPlayerCareers(Commands& commands) {
    Add<Baseball>(commands);
    Add<Basketball>(commands);
    Add<Football>(commands);
    Add<Soccer>(commands);
}

} // namespace VexoSim
