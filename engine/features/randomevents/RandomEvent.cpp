// The random events' records, the draw of the day and the filling of the texts.
#include "engine/features/randomevents/RandomEvent.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/ConfigAsset.h"
#include "engine/core/DataContainer.h"
#include "engine/core/IStringProvider.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/personality/WillEngine.h"
#include "engine/core/personality/WillTraitMetadata.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/core/profiles/RandomEventSavedData.h"
#include "engine/league/Season.h"
#include "engine/league/SportsPlayer.h"
#include "engine/league/SportsTeam.h"
#include "engine/league/scouting/DraftScouts.h"
#include "engine/league/scouting/Scout.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {
namespace {

using Condition = RandomEventCondition::ConditionType;
using GameType = DataContainer::GameType;

// Draws the story event of a career day, fills its texts and returns what the profile should
// remember of the answer. GetRandomEvent filters the authored list by conditions and past unique
// events, picks one, finds its player through SelectPlayer and has PrepareRandomEvent draw the
// tokens. The results sit on the authored RandomEvent itself, and GetTransformedText and
// OnChoicePicked read them from there, so preparation has to come first. Saved choices return
// through the profile: PREVIOUS_CHOICE tests their ids, and GenerateTokensFromPreviousEvent
// restores their token values.
bool Holds(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool Contains(std::string_view text, std::string_view token) { return text.find(token) != std::string_view::npos; }

// The function is tested before the call because calling an empty std::function throws.
std::vector<std::shared_ptr<SportsPlayer>> ListOf(const RandomEvents::RosterList& list, const SportsTeam& team) {
    return list ? list(team) : team.GetListAllPlayers();
}

} // namespace

// The quoted names tie the fields to stored data, here and in the other Visit methods; renaming
// one cuts the link to data already written.
void RandomEventCondition::Visit(Platform::Archive& a) {
    a.Field("Type", Type);
    a.Field("Value", Value);
    a.Field("StringValue", StringValue);
    a.Field("TraitTrigger", TraitTrigger);
    a.Field("TraitTriggerValue", TraitTriggerValue);
}

void RandomEventReward::Visit(Platform::Archive& a) {
    a.Field("RewardValueType", RewardValueType);
    a.Field("RewardValue", RewardValue);
    a.Field("RewardStringValue", RewardStringValue);
    a.Field("Trait", Trait);
    a.Field("TraitToRemove", TraitToRemove);
    a.Field("RandomEventId", RandomEventId);
    a.Field("RewardFriendValue", RewardFriendValue);
    a.Field("PersonaMessageToPost", PersonaMessageToPost);
    a.Field("PostmanMessageToPost", PostmanMessageToPost);
}

void RandomEventChoice::Visit(Platform::Archive& a) {
    a.Field("Text", Text);
    a.Field("Consequence", Consequence);
    a.Field("ListRewards", ListRewards);
    a.Field("ShouldSaveForLater", ShouldSaveForLater);
    a.Field("ListTokensToSave", ListTokensToSave);
    a.Field("ChoiceId", ChoiceId);
}

void RandomEvent::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Title", Title);
    a.Field("Text", Text);
    a.Field("IsUnique", IsUnique);
    a.Field("RequiresAPlayer", RequiresAPlayer);
    a.Field("RequiresABatter", RequiresABatter);
    a.Field("RequiresAPitcher", RequiresAPitcher);
    a.Field("RequiresAnAllStar", RequiresAnAllStar);
    a.Field("IsRareEvent", IsRareEvent);
    a.Field("RareEventProbability", RareEventProbability);
    a.Field("ListConditions", ListConditions);
    a.Field("ListChoices", ListChoices);
    // The token values belong to the record, while SelectedPlayer and SecondaryPlayer are not
    // visited: an event read back has no players.
    a.Field("MapTokensAndValues", MapTokensAndValues);
    a.Field("StoryArc", StoryArc);
}

void RandomEvents::Visit(Platform::Archive& a) {
    a.Field("ListEvents", ListEvents);
    a.Field("UniversityMetadatas", UniversityMetadatas);
}

// The pointer is borrowed from ListConditions and must not outlive that entry. When a type is
// listed twice, only the first one is found.
const RandomEventCondition* RandomEvent::FirstCondition(RandomEventCondition::ConditionType type) const {
    for (const auto& c : ListConditions)
        if (c && c->Type == type) return c.get();
    return nullptr;
}

void RandomEvent::GenerateTokens(const PlayerProfile& playerProfile, const std::vector<std::string>& listNames,
                                 const std::vector<std::string>& listBands,
                                 const std::vector<std::string>& universityMetadatas) {
    // The map lives on the authored event, so without this reset it would carry over values from
    // an earlier draw.
    MapTokensAndValues = {};
    // Only Text decides which tokens are drawn. One that occurs just in a choice gets no value
    // here, though the previous event may still supply it.
    if (Contains(Text, UNIVERSITY_TOKEN)) MapTokensAndValues[UNIVERSITY_TOKEN] = ListExtensions::Sample(universityMetadatas);
    if (Contains(Text, NAME_TOKEN)) MapTokensAndValues[NAME_TOKEN] = ListExtensions::Sample(listNames);
    if (Contains(Text, BAND_TOKEN)) MapTokensAndValues[BAND_TOKEN] = ListExtensions::Sample(listBands);
    // Runs last so that saved values overwrite fresh ones: a NAME kept from the earlier event
    // replaces the one just drawn, and the story goes on with the same person.
    GenerateTokensFromPreviousEvent(playerProfile);
}

void RandomEvent::GenerateTokensFromPreviousEvent(const PlayerProfile& playerProfile) {
    const auto* previous = FirstCondition(Condition::PREVIOUS_EVENT);
    if (!previous) return;
    for (const auto& saved : playerProfile.ListSavedEventsData) {
        // StringValue holds the earlier event's id. The first matching record supplies the tokens
        // and ends the search; without a match the drawn values stand.
        if (!saved || saved->EventId != previous->StringValue) continue;
        for (const auto& [key, value] : saved->Tokens) MapTokensAndValues[key] = value;
        return;
    }
}

std::string RandomEvent::GetTransformedText(BaseProceduralTextEngine& proceduralTextEngine, std::string_view text,
                                            const SportsTeam& team, const MinorTeamView* minorTeam) const {
    // PLAYER2 first, so that the selected player's name never gains a trailing 2.
    std::string out = TextReplace::ReplaceAll(text, PLAYER2_TOKEN, SecondaryPlayer ? SecondaryPlayer->Name : "");
    out = TextReplace::ReplaceAll(out, PLAYER_TOKEN, SelectedPlayer ? SelectedPlayer->Name : "");
    // NAME is held back until the procedural engine has run, so that longer tokens containing it
    // are still whole at that point. An empty key has nothing to match.
    for (const auto& [key, value] : MapTokensAndValues)
        if (key != NAME_TOKEN && !key.empty()) out = TextReplace::ReplaceAll(out, key, value);
    if (SelectedPlayer) out = BaseProceduralTextEngine::ReplaceGenderTexts(out, *SelectedPlayer);
    out = proceduralTextEngine.ReplaceAllProceduralText(out);
    if (const auto* name = MapTokensAndValues.find(NAME_TOKEN)) out = TextReplace::ReplaceAll(out, NAME_TOKEN, *name);
    // Without a minor coach the token stays whole: the club coach's name must not land inside it.
    constexpr std::string_view keptMinorCoach = "\x01";
    out = TextReplace::ReplaceAll(out, "MINORCOACH",
                                  minorTeam && minorTeam->CoachName ? std::string_view(*minorTeam->CoachName) : keptMinorCoach);
    out = TextReplace::ReplaceAll(out, "COACH", team.CoachName);
    out = TextReplace::ReplaceAll(out, "CITY", team.City);
    // UTEAM contains TEAM and must go first, or a stray U would be left before the team's name.
    out = TextReplace::ReplaceAll(out, "UTEAM", team.teamCompleteName());
    out = TextReplace::ReplaceAll(out, "TEAM", team.getTeamCompleteName(true));
    // The marker turns back into the token only now, once the COACH step can no longer touch it.
    out = TextReplace::ReplaceAll(out, keptMinorCoach, "MINORCOACH");
    const auto scouts = RandomEvents::GetListScouts();
    // One scout serves all three tokens of a call, so origin, pronoun and name belong together.
    // ISCOUT goes last because it begins the other two: done first, it would turn ISCOUTHER into
    // the name followed by HER. Without a scout the tokens stay in the text.
    if (const auto scout = ListExtensions::Sample(scouts)) {
        out = TextReplace::ReplaceAll(out, "ISCOUTORIGIN", scout->OriginCity);
        out = TextReplace::ReplaceAll(out, "ISCOUTHER", scout->Gender == Scout::GENDER_FEMALE ? "her" : "him");
        out = TextReplace::ReplaceAll(out, "ISCOUT", scout->Name);
    }
    return out;
}

std::shared_ptr<RandomEventSavedData> RandomEvent::OnChoicePicked(int choiceIndex) {
    // Checked before any change, so a throw leaves the event as it was. A null entry counts as no
    // choice.
    if (choiceIndex < 0 || static_cast<size_t>(choiceIndex) >= ListChoices.size() || !ListChoices[static_cast<size_t>(choiceIndex)])
        throw std::out_of_range("random event " + Id + ": no choice " + std::to_string(choiceIndex));
    // Happens for every valid choice, saved or not. Texts that name PLAYER must be built before
    // this call, since afterwards the token is replaced by nothing.
    SelectedPlayer.reset();
    const auto& choice = *ListChoices[static_cast<size_t>(choiceIndex)];
    if (!choice.ShouldSaveForLater) return nullptr;
    auto saved = std::make_shared<RandomEventSavedData>();
    saved->EventId = Id;
    // Only the tokens the choice lists are kept: with UNIVERSITY and NAME drawn and NAME listed,
    // the record holds NAME alone. A listed token without a value adds nothing.
    for (const auto& [key, value] : MapTokensAndValues)
        if (Holds(choice.ListTokensToSave, key)) saved->Tokens[key] = value;
    if (!choice.ChoiceId.empty()) saved->ChoiceId = choice.ChoiceId;
    return saved;
}

int32_t RandomEvents::WinningStreakOf(const std::string& streak) {
    if (!Contains(streak, "W")) return 0;
    std::string digits;
    for (char ch : streak)
        if (ch != 'W') digits += ch;
    int32_t n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The whole remainder must be a number that fits. "W12" gives 12, "W3x" gives 0 because
    // parsing stops early, and a bare "W" gives 0 because no digits are left.
    return ec == std::errc() && end == digits.data() + digits.size() ? n : 0;
}

bool RandomEvents::ConditionHolds(const RandomEventCondition& c, const PlayerProfile& profile, const Season& season,
                                  const MinorTeamView* minorTeam, int32_t winningStreak) {
    switch (c.Type) {
    // Both day bounds are inclusive: MIN_DAY 10 together with MAX_DAY 20 allows days 10 and 20.
    case Condition::MIN_DAY: return season.CurrentDay >= c.Value;
    case Condition::MAX_DAY: return season.CurrentDay <= c.Value;
    case Condition::SPRING_TRAINING: return season.IsPreseason;
    case Condition::WINNING_STREAK: return winningStreak >= c.Value;
    // Looks in the list of unique events, the same one GetRandomEvent uses against repeats,
    // whereas PREVIOUS_CHOICE searches the saved choice records.
    case Condition::PREVIOUS_EVENT: return Holds(profile.ListUniqueEvents, c.StringValue);
    case Condition::PREVIOUS_CHOICE:
        return std::any_of(profile.ListSavedEventsData.begin(), profile.ListSavedEventsData.end(),
                           [&](const auto& saved) { return saved && saved->ChoiceId == c.StringValue; });
    case Condition::OMBRELIA_MIN_WINS: return profile.OmbreliaWins >= c.Value;
    case Condition::OMBRELIA_MIN_LOSES: return profile.OmbreliaLoses >= c.Value;
    // Without a minor team this fails even for a Value of 0.
    case Condition::MINOR_TEAM_LOSSES: return minorTeam && minorTeam->Losses >= c.Value;
    case Condition::MISSING_SCOUT: return ScoutingEngine::GetInstance().GetDraftScouts().HasMissingScout();
    // International scouting is not built yet: it is never open in a baseball career.
    case Condition::INTERNATIONAL_NOT_OPEN: return DataContainer::Instance().Type == GameType::Baseball;
    case Condition::MIN_SEASONS_COUNT: return profile.SeasonsCount > c.Value;
    // INJURY, PERSONALITY, TRAIT (a player filter), TRAIT_TRIGGER; the my-player draw tests the level.
    default: return true;
    }
}

// Draws from a filtered pool and turns to a fixed fallback when nobody is left. noEvent is set
// only when a required trait finds no player; it is never cleared here, so the caller must pass it
// in as false.
std::shared_ptr<SportsPlayer> RandomEvents::SelectPlayer(const RandomEvent& e, const SportsTeam& team,
                                                         WillEngine& willEngine, bool& noEvent) {
    const auto type = DataContainer::Instance().Type;
    const auto& rosters = Rosters();
    std::vector<std::shared_ptr<SportsPlayer>> pool;
    switch (type) {
    // RequiresABatter is tested first, so an event with both flags draws from the batting lineup.
    case GameType::Baseball:
        // The coin is tossed only for an event that names neither side.
        pool = e.RequiresABatter || (!e.RequiresAPitcher && RandomExtension::GetRandomBool())
                   ? ListOf(rosters.BattingLineup, team)
                   : ListOf(rosters.Pitchers, team);
        break;
    case GameType::Basketball:
    case GameType::Football:
    case GameType::Hockey:
    case GameType::Soccer: pool = team.GetListAllPlayers(); break;
    default: break;
    }
    // Null entries go first because the filters below dereference every player.
    std::erase(pool, nullptr);
    if (e.RequiresAnAllStar)
        std::erase_if(pool, [](const auto& p) { return p->PlayerLevel != SportsPlayer::PLAYER_LEVEL_ALL_STAR; });
    const auto* trait = e.FirstCondition(Condition::TRAIT);
    if (trait) std::erase_if(pool, [&](const auto& p) { return !willEngine.HasPlayerTrait(*p, trait->StringValue); });
    if (auto picked = ListExtensions::Sample(pool)) return picked;
    // An event that asks for a trait gets no substitute: noEvent tells the caller to drop the
    // event altogether.
    if (trait) {
        noEvent = true;
        return nullptr;
    }
    std::vector<std::shared_ptr<SportsPlayer>> fallback;
    switch (type) {
    case GameType::Baseball: fallback = ListOf(rosters.BattingLineup, team); break;
    case GameType::Basketball: fallback = ListOf(rosters.Starters, team); break;
    case GameType::Football:
    case GameType::Hockey: fallback = team.GetListAllPlayers(); break;
    case GameType::Soccer: fallback = ListOf(rosters.PlayingPlayers, team); break;
    default: break;
    }
    // This is the first entry of the list, not a draw; it is null when the list is empty or the
    // sport has no case above.
    return fallback.empty() ? nullptr : fallback.front();
}

std::shared_ptr<RandomEvent> RandomEvents::GetRandomEvent(const PlayerProfile& playerProfile, const Season& season,
                                                          const SportsTeam& coachTeam, const MinorTeamView* minorTeam,
                                                          WillEngine& willEngine, int eventProbability) {
    if (season.IsInPlayoffs() || season.CurrentDay < 4) return nullptr;
    // Day 5 of the first season skips only the daily roll. Conditions, the trait search and the
    // rare roll can still leave the day without an event.
    const bool forced = season.CurrentDay == 5 && playerProfile.SeasonsCount == 1;
    const int roll = RandomExtension::RollD100();
    // With an eventProbability of 30, a roll of 30 goes on and 31 ends the draw.
    if (!forced && roll > eventProbability) return nullptr;

    const auto stats = season.GetTeamStatsById(coachTeam.Id);
    // Worked out once for all the events. A team without stats counts as a streak of 0, so a
    // WINNING_STREAK of 1 or more fails.
    const int32_t streak = stats ? WinningStreakOf(stats->Streak) : 0;

    std::vector<std::shared_ptr<RandomEvent>> candidates;
    for (const auto& e : ListEvents) {
        if (!e) continue;
        // A null condition counts as met, and an event without conditions is open from the start.
        const bool allHold = std::all_of(e->ListConditions.begin(), e->ListConditions.end(), [&](const auto& c) {
            return !c || ConditionHolds(*c, playerProfile, season, minorTeam, streak);
        });
        if (!allHold) continue;
        if (e->IsUnique && Holds(playerProfile.ListUniqueEvents, e->Id)) continue;
        candidates.push_back(e);
    }
    auto picked = ListExtensions::Sample(candidates);
    if (!picked) return nullptr;

    if (picked->RequiresAPlayer) {
        bool noEvent = false;
        // Written to the object ListEvents shares, not to a copy, so everyone holding this event
        // sees the new player.
        picked->SelectedPlayer = SelectPlayer(*picked, coachTeam, willEngine, noEvent);
        if (noEvent) return nullptr;
    }
    // This second roll comes after the pick, and failing it gives up the day's event instead of
    // trying another candidate. At the default of 50, a roll of 51 fails.
    if (picked->IsRareEvent && RandomExtension::RollD100() > picked->RareEventProbability) return nullptr;
    PrepareRandomEvent(*picked, playerProfile, nullptr);
    return picked;
}

void RandomEvents::PrepareRandomEvent(RandomEvent& randomEvent, const PlayerProfile& playerProfile,
                                      std::shared_ptr<SportsPlayer> player) {
    // Null keeps the current SelectedPlayer: GetRandomEvent relies on this, having stored its own
    // pick already. Other callers can name the player themselves.
    if (player) randomEvent.SelectedPlayer = std::move(player);
    auto& data = DataContainer::Instance();
    // Without a string provider the band list is empty, and the other tokens are still drawn.
    const auto bands = data.StringProvider ? data.StringProvider->GetStringArray(BANDS_STRING_ARRAY) : std::vector<std::string>{};
    randomEvent.GenerateTokens(playerProfile, data.GetListLastNames(), bands, UniversityMetadatas);
}

// Returns the authored object itself, so preparing it changes the entry in ListEvents. With
// duplicate ids the first one wins.
std::shared_ptr<RandomEvent> RandomEvents::GetEventById(const std::string& id) const {
    for (const auto& e : ListEvents)
        if (e && e->Id == id) return e;
    return nullptr;
}

std::shared_ptr<RandomEvents> RandomEvents::Load(std::string_view resourcePath) {
    return ConfigAsset::Load<RandomEvents>(resourcePath);
}

// Works in two passes because an event may refer to one further down the list: the first collects
// the ids and checks each event's own fields, the second checks the references.
void RandomEvents::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    std::unordered_set<std::string> ids;
    std::unordered_set<std::string> uniqueIds;
    std::unordered_set<std::string> choiceIds;
    for (size_t i = 0; i < ListEvents.size(); ++i) {
        const auto& e = ListEvents[i];
        const std::string at = AssetCheck::At("ListEvents", i);
        if (!c.NotNull(e, at)) continue;
        c.Id(e->Id, ids, at + ".Id", "event id");
        // Kept apart from ids because a PREVIOUS_EVENT condition may name only an event from this
        // smaller set.
        if (e->IsUnique) uniqueIds.insert(e->Id);
        c.NonEmpty(e->Text, at + ".Text");
        c.NonEmpty(e->ListChoices, at + ".ListChoices");
        c.Percent(e->RareEventProbability, at + ".RareEventProbability");
        // 9 is the number of RandomEventStoryArc values, 0 to 8, and has to grow with that enum.
        c.InRange(e->StoryArc, 9, at + ".StoryArc", "story arc");
        for (size_t j = 0; j < e->ListChoices.size(); ++j) {
            const auto& choice = e->ListChoices[j];
            const std::string cat = at + "." + AssetCheck::At("ListChoices", j);
            if (!c.NotNull(choice, cat)) continue;
            c.NonEmpty(choice->Text, cat + ".Text");
            // A choice may have no id; leaving empty ones out keeps a reference from resolving to
            // them.
            if (!choice->ChoiceId.empty()) choiceIds.insert(choice->ChoiceId);
            for (size_t k = 0; k < choice->ListRewards.size(); ++k) {
                const auto& r = choice->ListRewards[k];
                const std::string rat = cat + "." + AssetCheck::At("ListRewards", k);
                if (!c.NotNull(r, rat)) continue;
                c.InRange(r->RewardValueType, RandomEventReward::REWARD_TYPES, rat + ".RewardValueType", "reward type");
            }
        }
        // An empty university list matters only to events whose Text asks for a university.
        if (UniversityMetadatas.empty()) c.Require(!Contains(e->Text, RandomEvent::UNIVERSITY_TOKEN), at + ".Text",
                                                   "names a university but UniversityMetadatas is empty");
    }
    // References to other events and choices, once every id is known.
    for (size_t i = 0; i < ListEvents.size(); ++i) {
        const auto& e = ListEvents[i];
        // Null events and choices were reported in the first pass, so this one skips them
        // silently. Conditions are looked at only here, so null ones are reported here.
        if (!e) continue;
        const std::string at = AssetCheck::At("ListEvents", i);
        for (size_t j = 0; j < e->ListConditions.size(); ++j) {
            const auto& cond = e->ListConditions[j];
            const std::string cat = at + "." + AssetCheck::At("ListConditions", j);
            if (!c.NotNull(cond, cat)) continue;
            // The type decides how StringValue is read, so a condition with an unknown type gets
            // no further checks.
            if (!c.InRange(cond->Type, RandomEventCondition::CONDITION_TYPES, cat + ".Type", "condition type")) continue;
            // Only unique events are remembered as seen, so only they can be followed up.
            if (cond->Type == Condition::PREVIOUS_EVENT && c.Known(ids, cond->StringValue, cat + ".StringValue"))
                c.Require(uniqueIds.count(cond->StringValue) != 0, cat + ".StringValue", "must name a unique event");
            if (cond->Type == Condition::PREVIOUS_CHOICE) c.Known(choiceIds, cond->StringValue, cat + ".StringValue");
            if (cond->Type == Condition::TRAIT) c.NonEmpty(cond->StringValue, cat + ".StringValue");
        }
        for (size_t j = 0; j < e->ListChoices.size(); ++j) {
            if (!e->ListChoices[j]) continue;
            // Among the rewards only OTHER_EVENT refers to another event. Any known id will do,
            // unique or not, since unlike a PREVIOUS_EVENT condition it does not depend on the
            // event having been remembered.
            const auto& rewards = e->ListChoices[j]->ListRewards;
            for (size_t k = 0; k < rewards.size(); ++k)
                if (rewards[k] && rewards[k]->RewardValueType == RandomEventReward::RewardType::OTHER_EVENT)
                    c.Known(ids, rewards[k]->RandomEventId,
                            at + "." + AssetCheck::At("ListChoices", j) + "." + AssetCheck::At("ListRewards", k) + ".RandomEventId");
        }
    }
}

} // namespace VexoEngine20
