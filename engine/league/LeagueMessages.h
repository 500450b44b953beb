#pragma once
// The inbox mails, feed posts and text expansion that the league mechanics ask for. The text
// library sits above this layer: it fills these slots at start-up. A slot left empty sends
// nothing (a mail or post), or leaves the text as it is (an expansion).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace VexoEngine20 {

class IPostmanEngine;
class BasePersonaEngine;
class SportsTeam;
class SportsPlayer;
class MinorTeam;
class MinorCoach;
class Scout;
class DraftScout;
class UniversityData;
class UniversityMetadata;
class UniversityMetadatas;

struct LeagueMessageSlots {
    // Inbox.
    std::function<void(IPostmanEngine&, const MinorTeam&, const MinorCoach&)> SendMinorCoachRetireMessage;
    // The farm's coach may level up: to the user's team, about its minor team.
    std::function<void(IPostmanEngine&, const SportsTeam&, const MinorTeam&)> SendMinorCoachLevelUpMessage;
    std::function<void(IPostmanEngine&, const Scout&)> SendScoutLevelUpMessage;
    // The draft staff and the draft.
    std::function<void(IPostmanEngine&, const DraftScout&)> SendDraftScoutLevelUpMessage;
    std::function<void(IPostmanEngine&, const std::string& name, int32_t age)> SendScoutRetiringMessage;
    std::function<void(IPostmanEngine&, const SportsTeam&, const Scout&)> SendScoutOfYearMessage;
    std::function<void(IPostmanEngine&, const SportsTeam& coachTeam, const std::string& author, bool isPositive,
                       int32_t averageRating, int32_t averageReportRating)>
        SendPostDraftScoutingReport;
    std::function<void(IPostmanEngine&, const UniversityData&, const UniversityMetadata*, const SportsPlayer& bestPlayer)>
        SendUniversityBestPlayerMessage;
    std::function<void(IPostmanEngine&, const SportsTeam&, const UniversityData&, const UniversityMetadata*)>
        SendUniversityBestFriendFiredMessage;
    std::function<void(IPostmanEngine&, const UniversityMetadatas&, const std::vector<std::shared_ptr<UniversityData>>&,
                       const std::vector<std::shared_ptr<UniversityData>>&)>
        SendUniversityRankingMessages;
    std::function<void(IPostmanEngine&, const SportsTeam&, const UniversityData&, const UniversityMetadata*)>
        SendMyUniversityFiredMessage;
    // Feed.
    std::function<void(BasePersonaEngine&, const SportsPlayer&, const SportsTeam*, const Scout&)> AddScoutingRumorMessage;
    std::function<void(BasePersonaEngine&, const SportsPlayer&, const SportsTeam*, const Scout&)>
        AddInternationalScoutingRumorMessage;
    // The feed's nickname for a player; empty when it has none.
    std::function<std::string(BasePersonaEngine&, const SportsPlayer&)> GetNicknameForPlayer;
    std::function<void(BasePersonaEngine&, const SportsTeam&, const UniversityData&, const UniversityMetadata*)>
        AddMyUniversityJoinMessage;
    std::function<void(BasePersonaEngine&, const SportsTeam&, const UniversityData&, const UniversityMetadata*)>
        AddMyUniversityCoachFiredMessage;
    // Text: the gender tokens of a person, and the whole template grammar of the shared expander.
    std::function<std::string(std::string_view text, std::string_view article, std::string_view owning,
                              std::string_view qualifier)>
        ReplaceGenderTexts;
    std::function<std::string(std::string_view text)> ReplaceAllProceduralText;
};

class LeagueMessages {
public:
    static LeagueMessageSlots& Slots() {
        static LeagueMessageSlots slots;
        return slots;
    }

    // The text helpers with their fallbacks (the text unchanged).
    template <class Person>
    static std::string ReplaceGenderTexts(std::string_view text, const Person& person) {
        const auto& f = Slots().ReplaceGenderTexts;
        return f ? f(text, person.GetGenderArticle(), person.GetGenderOwning(), person.GetGenderQualifier())
                 : std::string(text);
    }
    static std::string ReplaceAllProceduralText(std::string_view text) {
        const auto& f = Slots().ReplaceAllProceduralText;
        return f ? f(text) : std::string(text);
    }
    // "an " before a vowel, "a " otherwise; nothing for an empty word.
    static std::string GetArticleForEpithet(std::string_view word);
};

} // namespace VexoEngine20
