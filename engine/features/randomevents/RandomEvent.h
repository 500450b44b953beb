#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RandomExtension.h"
#include "engine/core/ValidationReport.h"
#include "platform/serialization/OrderedMap.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class BaseProceduralTextEngine;
class PlayerProfile;
class RandomEventSavedData;
class Scout;
class Season;
class SportsPlayer;
class SportsTeam;
class WillEngine;
class WillTraitMetadata;

// A test an event puts on the career before it may be drawn.
class RandomEventCondition : public Platform::Record {
    VEXO_RECORD(RandomEventCondition)
public:
    // The values are authored: never renumber them.
    enum class ConditionType : int32_t {
        MIN_DAY = 0,
        MAX_DAY = 1,
        SPRING_TRAINING = 2,
        INJURY = 3,
        WINNING_STREAK = 4,
        PREVIOUS_EVENT = 5,
        PREVIOUS_CHOICE = 6,
        PERSONALITY = 7,
        TRAIT = 8,
        TRAIT_TRIGGER = 9,
        OMBRELIA_MIN_WINS = 10,
        OMBRELIA_MIN_LOSES = 11,
        MINOR_TEAM_LOSSES = 12,
        MISSING_SCOUT = 13,
        INTERNATIONAL_NOT_OPEN = 14,
        MIN_SEASONS_COUNT = 15,
        FRANCHISE_PLAYER_LEVEL = 16,
    };
    static constexpr int32_t CONDITION_TYPES = 17;
    enum class TraitTriggerType : int32_t { NONE = 0 };

    ConditionType Type = ConditionType::MIN_DAY;
    int32_t Value = 0;
    std::string StringValue;
    TraitTriggerType TraitTrigger = TraitTriggerType::NONE;
    int32_t TraitTriggerValue = 0;

    void Visit(Platform::Archive& a) override;
};

// What a choice gives or takes.
class RandomEventReward : public Platform::Record {
    VEXO_RECORD(RandomEventReward)
public:
    // The values are authored: never renumber them.
    enum class RewardType : int32_t {
        TRAINING_POINTS = 0,
        STADIUM_MONEY = 1,
        MORALE = 2,
        ENERGY = 3,
        POPULARITY = 4,
        FANS = 5,
        NICKNAME = 6,
        TRAIT = 7,
        TRAIT_REMOVE = 8,
        OMBRELIA_CHALLENGE = 9,
        OTHER_EVENT = 10,
        INJURY = 11,
        MY_PLAYER_TP = 12,
        MY_PLAYER_FRIEND = 13,
        PERSONA_MESSAGE = 14,
        POSTMAN_MESSAGE = 15,
    };
    static constexpr int32_t REWARD_TYPES = 16;

    RewardType RewardValueType = RewardType::TRAINING_POINTS;
    int32_t RewardValue = 0;
    std::string RewardStringValue;
    std::shared_ptr<WillTraitMetadata> Trait;
    std::shared_ptr<WillTraitMetadata> TraitToRemove;
    std::string RandomEventId;
    std::string RewardFriendValue;
    std::string PersonaMessageToPost;
    std::string PostmanMessageToPost;

    void Visit(Platform::Archive& a) override;
};

// One answer the user may give to an event.
class RandomEventChoice : public Platform::Record {
    VEXO_RECORD(RandomEventChoice)
public:
    std::string Text;
    std::string Consequence;
    std::vector<std::shared_ptr<RandomEventReward>> ListRewards;
    // The choice is remembered in the profile for later events.
    bool ShouldSaveForLater = false;
    std::vector<std::string> ListTokensToSave;
    std::string ChoiceId;

    void Visit(Platform::Archive& a) override;
};

// The story line an event belongs to (the draw does not read it). Authored: never renumber.
enum class RandomEventStoryArc : int32_t {
    NONE = 0,
    ULVEK_BRANNOW = 1,
    BAND = 2,
    COACH_TAVREL = 3,
    OSKEL = 4,
    LOVE_STORY = 5,
    ADVENTURES = 6,
    JUSTICE_CORP = 7,
    MY_FRANCHISE_PLAYER = 8,
};

// What the draw and the texts read of the club's minor team (the minor-league model lives with
// the sports): its losses and its coach.
struct MinorTeamView {
    int32_t Losses = 0;
    std::optional<std::string> CoachName;
};

// An authored story event of a career day. A draw fills SelectedPlayer and MapTokensAndValues on
// the authored object itself: they hold until the next draw (OnChoicePicked forgets the player).
class RandomEvent : public Platform::Record {
    VEXO_RECORD(RandomEvent)
public:
    static constexpr const char UNIVERSITY_TOKEN[] = "UNIVERSITY";
    static constexpr const char PLAYER_TOKEN[] = "PLAYER";
    static constexpr const char PLAYER2_TOKEN[] = "PLAYER2";
    static constexpr const char BAND_TOKEN[] = "BAND";
    static constexpr const char NAME_TOKEN[] = "NAME";

    std::string Id = RandomExtension::GenerateId();
    std::string Title;
    std::string Text;
    bool IsUnique = false;
    bool RequiresAPlayer = false;
    bool RequiresABatter = false;
    bool RequiresAPitcher = false;
    bool RequiresAnAllStar = false;
    bool IsRareEvent = false;
    int32_t RareEventProbability = 50;
    std::vector<std::shared_ptr<RandomEventCondition>> ListConditions;
    std::vector<std::shared_ptr<RandomEventChoice>> ListChoices;
    Platform::OrderedMap<std::string, std::string> MapTokensAndValues;
    RandomEventStoryArc StoryArc = RandomEventStoryArc::NONE;
    // Run-time only, never saved: the players of "PLAYER" and "PLAYER2".
    std::shared_ptr<SportsPlayer> SelectedPlayer;
    std::shared_ptr<SportsPlayer> SecondaryPlayer;

    RandomEvent() = default;
    // For loaders: the id comes from the file, nothing is drawn.
    explicit RandomEvent(Platform::LoadTag) : Id() {}

    void Visit(Platform::Archive& a) override;

    const RandomEventCondition* FirstCondition(RandomEventCondition::ConditionType type) const;
    void GenerateTokens(const PlayerProfile& playerProfile, const std::vector<std::string>& listNames,
                        const std::vector<std::string>& listBands, const std::vector<std::string>& universityMetadatas);
    void GenerateTokensFromPreviousEvent(const PlayerProfile& playerProfile);
    // `minorTeam` may be none.
    std::string GetTransformedText(BaseProceduralTextEngine& proceduralTextEngine, std::string_view text,
                                   const SportsTeam& team, const MinorTeamView* minorTeam) const;
    // Forgets the selected player; the record to keep when the choice is remembered, else none.
    // Throws std::out_of_range for an index outside the choices.
    std::shared_ptr<RandomEventSavedData> OnChoicePicked(int choiceIndex);
};

// The authored list of events and the draw of the day.
class RandomEvents : public Platform::Record {
    VEXO_RECORD(RandomEvents)
public:
    static constexpr const char RESOURCE_PATH[] = "Data/Scriptables/RandomEvents/RandomEvents";
    static constexpr const char BANDS_STRING_ARRAY[] = "stadium_event_concert_bands";

    std::vector<std::shared_ptr<RandomEvent>> ListEvents;
    // The universities' names the "UNIVERSITY" placeholder draws from.
    std::vector<std::string> UniversityMetadatas;

    void Visit(Platform::Archive& a) override;
    static std::shared_ptr<RandomEvents> Load(std::string_view resourcePath = RESOURCE_PATH);
    void Validate(ValidationReport& report, std::string_view asset) const;

    // The rosters the sport modules know: a baseball batting lineup and pitchers, basketball
    // starters, soccer's playing players. A list left unset is the team's whole roster.
    using RosterList = std::function<std::vector<std::shared_ptr<SportsPlayer>>(const SportsTeam&)>;
    struct RosterLists {
        RosterList BattingLineup;
        RosterList Pitchers;
        RosterList Starters;
        RosterList PlayingPlayers;
    };
    static void SetRosterLists(RosterLists lists) { Rosters() = std::move(lists); }
    // The international scouts ("ISCOUT" texts); unset: none.
    using ScoutsSource = std::function<std::vector<std::shared_ptr<Scout>>()>;
    static void SetScoutsSource(ScoutsSource source) { Scouts() = std::move(source); }
    static std::vector<std::shared_ptr<Scout>> GetListScouts() { return Scouts() ? Scouts()() : std::vector<std::shared_ptr<Scout>>{}; }

    // The event of the day, or none. `minorTeam` may be none; `eventProbability` is a percentage.
    std::shared_ptr<RandomEvent> GetRandomEvent(const PlayerProfile& playerProfile, const Season& season,
                                                const SportsTeam& coachTeam, const MinorTeamView* minorTeam,
                                                WillEngine& willEngine, int eventProbability);
    void PrepareRandomEvent(RandomEvent& randomEvent, const PlayerProfile& playerProfile,
                            std::shared_ptr<SportsPlayer> player);
    std::shared_ptr<RandomEvent> GetEventById(const std::string& id) const;

    // The number after "W" in a standings streak text ("W3" is 3); 0 for any other text.
    static int32_t WinningStreakOf(const std::string& streak);
    static bool ConditionHolds(const RandomEventCondition& condition, const PlayerProfile& playerProfile,
                               const Season& season, const MinorTeamView* minorTeam, int32_t winningStreak);

private:
    static RosterLists& Rosters() {
        static RosterLists lists;
        return lists;
    }
    static ScoutsSource& Scouts() {
        static ScoutsSource source;
        return source;
    }
    // Empty when the event finds no player it may be about.
    static std::shared_ptr<SportsPlayer> SelectPlayer(const RandomEvent& randomEvent, const SportsTeam& coachTeam,
                                                      WillEngine& willEngine, bool& noEvent);
};

// The rewards of a picked choice, in list order, then the choice's record into the profile. The
// caller saves. The baseball my-player rewards go through the slot the my-player career fills.
class RandomEventRewards {
public:
    struct MyPlayerRewards {
        std::function<void(const Season&, int32_t)> AddTrainingPoints;
        std::function<void(const std::string&)> AddFriend;
    };
    static void SetMyPlayerRewards(MyPlayerRewards rewards) { Slot() = std::move(rewards); }

    // The follow-up event's id (an OTHER_EVENT reward), or none. `profile` and `stadiums` may be
    // none. A choice index outside the choices throws std::out_of_range before any reward.
    static std::optional<std::string> ApplyRandomEventRewards(const Season& season, SportsTeam& coachTeam,
                                                              RandomEvent& randomEvent, int choiceIndex,
                                                              PlayerProfile* profile, class IStadiumContainer* stadiums);

private:
    static MyPlayerRewards& Slot() {
        static MyPlayerRewards rewards;
        return rewards;
    }
};

} // namespace VexoEngine20
