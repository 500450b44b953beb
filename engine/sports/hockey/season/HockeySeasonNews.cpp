// The hockey season's daily news, injuries and award days.
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/sports/common/RosterTextEngines.h"
#include "engine/sports/hockey/season/HockeyAwarder.h"
#include "engine/sports/hockey/season/HockeySeason.h"
#include "engine/sports/hockey/season/HockeyTrader.h"
#include "engine/core/IStringProvider.h"
#include "engine/league/trades/TradeOffer.h"
#include "engine/text/articles/ITreskoEngine.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/feed/IPersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"

namespace VexoEngine20 {

namespace {

constexpr int WEEK = 7;
constexpr int LAST_POWER_RANKINGS_DAY = 78;
constexpr int TRADE_DEADLINE_MAIL_DAY = 43;
constexpr int DRAFT_MAIL_DAY = 20;
constexpr int SOON_RETIRING_MAIL_DAY = 27;
constexpr int EXPIRING_CONTRACTS_AFTER = 40;
// Happy mail is possible on multiples of 9 above 40, so from day 45 on; angry mail on multiples of
// 8 below 40, so on days 8, 16, 24 and 32.
constexpr int HAPPY_EVERY = 9;
constexpr int HAPPY_AFTER = 40;
constexpr int ANGRY_EVERY = 8;
constexpr int ANGRY_BEFORE = 40;
constexpr double MOOD_CHANCE = 0.1;
constexpr int NICKNAMES_DAY = 62;
constexpr int NICKNAME_ROLL_BELOW = 3;
constexpr int COVER_ATHLETE_DAY = 4;
constexpr int COVER_CANDIDATES = 3;
constexpr int FIRST_INJURY_DAY = 8;
constexpr int INJURY_FREE_LAST_DAYS = 8;
constexpr int INJURY_ROLL_BELOW = 20;
constexpr int LAST_WEEKLY_AWARD_DAY = 78;
constexpr int MONTH_AWARD_EVERY = 20;
constexpr int WEEK_AWARD_EVERY = 5;
constexpr int ALL_STAR_DAY = 40;
constexpr int MVP_DAY = 79;
constexpr int SEASON_AWARDS_DAY = 80;
constexpr int MAX_USER_TRADE_OFFERS = 3;
const std::string TRADES_TAG = "Trades";

// The first `count` of `list` by `key`, highest first; equal keys keep the list's order.
template <class T, class Key>
std::vector<T> TopBy(std::vector<T> list, size_t count, Key key) {
    // The key is computed once per item and kept beside it, so the sort never calls it again. Null
    // items are dropped here, which is why key can take a reference.
    std::vector<std::pair<double, T>> keyed;
    for (auto& item : list)
        if (item) keyed.emplace_back(key(*item), item);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<T> top;
    // A short list gives fewer than count: two clubs with a count of 3 return both, and an empty
    // list returns an empty vector.
    for (size_t i = 0; i < keyed.size() && i < count; ++i) top.push_back(keyed[i].second);
    return top;
}

} // namespace

// Works from CurrentDay alone and keeps no note of what was sent, so a second call on the same day
// sends that day's mail again. The engines may be null, and the blocks that use them test for it.
void HockeySeason::SendNewsMessages(IPersonaEngine* personaEngine, ITreskoEngine* treskoEngine, IPostmanEngine* postmanEngine,
                                    const TeamPtr& playerTeam) {
    if (IsOffseason || !playerTeam) return;
    const int d = CurrentDay;
    // Preseason days are numbered from 0 as well, so this branch must return before the
    // regular-season dates below are compared with d.
    if (IsPreseason) {
        if (d == COVER_ATHLETE_DAY) SendQelCoverAthleteMessage(postmanEngine, playerTeam);
        return;
    }
    if (d >= 1) {
        // Day 77 is the last multiple of 7 within the limit of 78, so the rankings appear on days
        // 7, 14 and so on up to 77. The article is created first because the mail needs its id.
        if (d <= LAST_POWER_RANKINGS_DAY && d % WEEK == 0 && personaEngine && treskoEngine && postmanEngine) {
            // With the full list size as count, TopBy cuts nothing off and serves as a sort by Elo
            // that also removes null clubs.
            const auto ranked = TopBy(ListTeams, ListTeams.size(), [](const HockeyTeam& t) { return t.Elo; });
            const IPostmanEngine::TeamList teams(ranked.begin(), ranked.end());
            if (const auto reporter = personaEngine->GetRandomReporter()) {
                const std::string articleId = treskoEngine->CreateArticleAboutPowerRankings(*reporter, teams, playerTeam->Id);
                postmanEngine->SendPowerRankingsMessage(teams, articleId);
            }
        }
        if (postmanEngine) {
            if (d == TRADE_DEADLINE_MAIL_DAY) postmanEngine->SendTradeDeadlineMessages(*playerTeam);
            if (d == DRAFT_MAIL_DAY) postmanEngine->SendDraftBeginningMessage(*playerTeam, nullptr);
            if (d == SOON_RETIRING_MAIL_DAY)
                for (const auto& p : playerTeam->ListPlayers)
                    if (p && p->WillSoonRetireBecauseOfAge()) postmanEngine->SendSoonRetiringPlayerMessage(*playerTeam, *p);
        }
    }
    // True on the day before CurrentDay reaches DaysInSeason(). The coach vote runs even without a
    // postman engine; just the playoffs mail depends on it.
    if (d + 1 == DaysInSeason()) {
        if (postmanEngine) postmanEngine->SendPlayoffsMessage();
        HockeyAwarder::VoteForCoachOfTheYear(*this, playerTeam->Id, postmanEngine);
    }
    // The first multiple of 7 above 40 is 42, so the expiring-contract mail starts there and
    // repeats weekly until the playoffs.
    if (d % WEEK == 0 && d > EXPIRING_CONTRACTS_AFTER && !IsInPlayoffs() && postmanEngine)
        playerTeam->SendMessagesForExpiringContract(*postmanEngine);
    // The moods: the chance is drawn only on the days that allow one.
    if (d > HAPPY_AFTER && d % HAPPY_EVERY == 0 && !IsInPlayoffs()) {
        // The draw comes before the cast, so a random number is used up even when no inbox can
        // take the message. The cast yields null for a null engine or one of another type, and the
        // mail is then skipped.
        if (RandomExtension::NextDouble() < MOOD_CHANCE)
            if (auto* inbox = dynamic_cast<RosterPostmanEngine*>(postmanEngine)) inbox->SendHappyPlayerMessage(*playerTeam);
    } else if (d >= 1 && d < ANGRY_BEFORE && d % ANGRY_EVERY == 0) {
        if (RandomExtension::NextDouble() < MOOD_CHANCE)
            if (auto* inbox = dynamic_cast<RosterPostmanEngine*>(postmanEngine)) inbox->SendAngryPlayerMessage(*playerTeam);
    }
    if (d == NICKNAMES_DAY) GiveNicknameToAllStars(personaEngine, postmanEngine, playerTeam);
}

// Works in two passes per club: the first rolls for the eligible players, the second asks for the
// names. The roll is last in the condition, so no random number is spent on players who are not
// all-stars or already have a nickname.
void HockeySeason::GiveNicknameToAllStars(IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine, const TeamPtr& playerTeam) {
    for (const auto& team : ListTeams) {
        if (!team) continue;
        HockeyTeam::PlayerList chosen;
        for (const auto& p : team->ListPlayers)
            if (p && p->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR && p->Nickname.empty() &&
                RandomExtension::RollD100() < NICKNAME_ROLL_BELOW)
                chosen.push_back(p);
        for (const auto& p : chosen) {
            if (!personaEngine) break;
            const auto nickname = personaEngine->GetNicknameForPlayer(*p);
            // A player without a suggested name keeps his empty Nickname and so stays eligible for
            // a later call.
            if (!nickname.Item1) continue;
            p->Nickname = nickname.Item1->name;
            if (playerTeam && team->Id == playerTeam->Id && postmanEngine) postmanEngine->SendNicknameMessage(*p, nickname);
            Logger::Log(p->Name + " gets a nickname!");
        }
    }
}

// Draws twice, first one of the three most popular clubs, then one of that club's three best rated
// players. A star of a club outside the top three can therefore not be picked, whatever his
// rating.
void HockeySeason::SendQelCoverAthleteMessage(IPostmanEngine* postmanEngine, const TeamPtr& playerTeam) {
    const auto clubs = TopBy(ListTeams, COVER_CANDIDATES, [](const HockeyTeam& t) { return t.Popularity(); });
    const auto club = ListExtensions::Sample(clubs);
    if (!club) return;
    const auto players = TopBy(club->ListPlayers, COVER_CANDIDATES, [](const HockeyPlayer& p) { return p.GetPlayerRating(); });
    const auto athlete = ListExtensions::Sample(players);
    if (!athlete) return;
    // The athlete is marked whichever club he plays for; just the mail is limited to the coach's
    // own club.
    athlete->BecomesQelCoverAthlete();
    if (playerTeam && club->Id == playerTeam->Id && postmanEngine) postmanEngine->SendQelCoverMessage(*athlete, *club);
}

void HockeySeason::GenerateTradeOffers(const std::string& playerTeamId, IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender) {
    if (CurrentDay < 1 || CurrentDay % WEEK != 0 || IsOffseason || IsPreseason) return;
    try {
        Logger::Log("Creating new trade offers");
        std::vector<std::shared_ptr<TradeOffer>> forUser;
        for (const auto& offer : HockeyTrader::GenerateTradeOffersBetweenTeams(ListTeams, playerTeamId, analyticsSender)) {
            // Offers addressed to the coach's club are set aside for him to answer, while trades
            // between the other clubs are carried out at once.
            if (offer->secondTeamId == playerTeamId) {
                forUser.push_back(offer);
                continue;
            }
            const auto proposing = getTeamById(offer->proposingTeamId);
            const auto second = getTeamById(offer->secondTeamId);
            if (proposing && second) HockeyTrader::AcceptTrade(*offer, *proposing, *second);
        }
        // Up to three offers are all kept. From four on, the list is cut to a randomly drawn
        // length, and the earliest offers are the ones that stay.
        if (forUser.size() > size_t{MAX_USER_TRADE_OFFERS}) forUser.resize(size_t(RandomExtension::NextInt(1, MAX_USER_TRADE_OFFERS)));
        if (!forUser.empty() && IsAcceptingTradeNotifications && postmanEngine) {
            const auto* strings = DataContainer::Instance().StringProvider;
            const auto coachTeam = getTeamById(playerTeamId);
            if (strings && coachTeam) {
                const std::string body = forUser.size() == 1 ? strings->GetString("trade_one_offer")
                                                             : strings->GetString("trade_several_offers", FormatArg(int(forUser.size())));
                postmanEngine->SendGenericMessage(strings->GetString("trade_inbox_sender", FormatArg(coachTeam->City)),
                                                  strings->GetString("trade_offers"), body, TRADES_TAG, false);
            }
        }
        // The save does not depend on the notification setting or on the mail, and an empty list
        // is passed on too.
        DataContainer::Instance().saveTradeOffers(forUser);
    } catch (const std::exception& e) {
        // Trades accepted before the exception stay in force, but the offers gathered for the
        // coach are not saved.
        Logger::LogException(e);
    }
}

void HockeySeason::ManageInjuries(IPostmanEngine* postmanEngine, const std::string& playerTeamId) {
    const int d = CurrentDay;
    if (!AreInjuriesEnabled || IsOffseason || IsPreseason || IsInPlayoffs() || d < FIRST_INJURY_DAY) return;
    // Keeps the end of the season free of new injuries: with 80 days, day 72 is 8 away and still
    // allowed, day 73 is 7 away and not.
    if (std::abs(DaysInSeason() - d) < INJURY_FREE_LAST_DAYS) return;
    // There is one roll per call for the whole league, so a call injures at most one player.
    if (RandomExtension::RollD100() >= INJURY_ROLL_BELOW) return;
    const auto team = ListExtensions::Sample(ListTeams);
    if (!team) return;
    const auto player = ListExtensions::Sample(team->ListPlayers);
    // Players with a UniqueId are never injured here. Drawing one ends the call without a second
    // draw.
    if (!player || !player->UniqueId.empty()) return;
    player->GetAnInjury(0);
    // The coach gets a report and his lineup is left to him; other clubs rearrange theirs straight
    // away.
    if (team->Id == playerTeamId) {
        if (postmanEngine) postmanEngine->SendInjuryReport(*team, *player);
    } else {
        team->OrganizePositions(true, false);
    }
    Logger::Log(player->Name + " got an injury for " + std::to_string(player->InjuryDays) + " days");
}

void HockeySeason::ManageAwardsForPlayers(IStringProvider*, ITreskoEngine* treskoEngine, IPostmanEngine* postmanEngine,
                                          const std::string& playerTeamId) {
    const int d = CurrentDay;
    if (IsInPlayoffs() || IsPreseason || d <= 0) return;
    try {
        // The local keeps its hold on the engine while the raw pointer is passed to the votes
        // below.
        const auto feed = DataContainer::Instance().GetPersonaEngine();
        BasePersonaEngine* persona = feed.get();
        if (d <= LAST_WEEKLY_AWARD_DAY) {
            // The month award takes precedence where both fall together: days 20, 40 and 60 give a
            // month award, days 5, 10, 15, 25 and so on up to 75 a week award. Day 40 also holds
            // the all-star vote.
            if (d % MONTH_AWARD_EVERY == 0) HockeyAwarder::VoteForPlayerOfMonth(*this, persona, playerTeamId, postmanEngine);
            else if (d % WEEK_AWARD_EVERY == 0) HockeyAwarder::VoteForPlayersOfWeek(*this, persona, playerTeamId, postmanEngine);
            if (d == ALL_STAR_DAY) HockeyAwarder::VoteForAllStarPlayers(*this, persona, treskoEngine, postmanEngine, playerTeamId);
        }
        if (d == MVP_DAY) HockeyAwarder::VoteForMvpPlayer(*this, persona, playerTeamId, postmanEngine);
        if (d == SEASON_AWARDS_DAY) {
            HockeyAwarder::VoteForRookieOfYear(*this, persona, playerTeamId, postmanEngine);
            HockeyAwarder::VoteForGoalOfYear(*this);
            HockeyAwarder::VoteForStatsTitle(*this);
        }
    } catch (const std::exception& e) {
        // An exception in one vote skips the votes still to come on that day, but does not reach
        // the caller.
        Logger::LogException(e);
    }
}

} // namespace VexoEngine20
