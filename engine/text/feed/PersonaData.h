/*
 * Defines the records that hold the authored feed templates and checks them once loaded. Small
 * records for commentators, nicknames, introductions and mound visit lines are gathered with the
 * sample types into PersonaData, one object with a list for each kind of post. Its members come
 * from a macro table that is expanded twice, once here to declare them and once in Visit to name
 * them for the archive, so the two cannot drift apart. Validate then passes the filled object to
 * the asset check and looks inside the nickname categories.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ValidationReport.h"
#include "engine/text/feed/PersonaSample.h"

namespace VexoEngine20 {

// An article introduction line.
class PersonaTreskoSample : public Platform::Record {
    VEXO_RECORD(PersonaTreskoSample)
    int32_t Id = 0;
    std::string Message;

    void Visit(Platform::Archive& a) override;
};

// A named voice of the feed: commentator, journalist or analyst.
class PersonaCommentator : public Platform::Record {
    // The id starts as "f", the same text as PersonaSample::FAN_ID, so a commentator that is given
    // no id of its own carries the fan id.
    VEXO_RECORD(PersonaCommentator)
    std::string id = "f";
    std::string name;
    std::string bio;

    void Visit(Platform::Archive& a) override;
};

// A single nickname inside a category. It is held by shared_ptr, so the pair returned by
// IPersonaEngine::GetNicknameForPlayer keeps it alive even if the category list is replaced later.
class PersonaNickname : public Platform::Record {
    VEXO_RECORD(PersonaNickname)
    std::string name;
    std::string text;

    void Visit(Platform::Archive& a) override;
};

// Nicknames for one personality archetype; id 0 suits every player.
class PersonaNicknameCategory : public Platform::Record {
    VEXO_RECORD(PersonaNicknameCategory)
    int32_t id = 0;
    std::string text;
    // Must hold at least one entry: Validate reports a category whose list is empty, since picking
    // from it could yield no nickname.
    std::vector<std::shared_ptr<PersonaNickname>> listNicknames;

    void Visit(Platform::Archive& a) override;
};

// What the coach says on the mound, by energy level (0, 1, 2) and morale level (-1, 1).
class PersonaMoundVisitMessage : public Platform::Record {
    VEXO_RECORD(PersonaMoundVisitMessage)
    std::string message;
    // Both levels start at 0. That is a valid energy level but not one of the two morale levels
    // named above, so an authored line has to set its morale to match either of them.
    int32_t energyLevel = 0;
    int32_t moraleLevel = 0;

    void Visit(Platform::Archive& a) override;
};

// Besides being short, the alias keeps commas out of the table below. The preprocessor splits
// macro arguments at commas that are not inside parentheses, so a row typed std::map<int, T> would
// be read as three arguments, while PersonaList<T> stays one.
template <class T>
using PersonaList = std::vector<std::shared_ptr<T>>;
using PersonaTextList = std::vector<std::string>;

// The sport feed templates. The table is the record's one list of fields: it declares the
// members and drives Visit.
#define VEXO_PERSONA_DATA_FIELDS(X)                                                                          \
    X(PersonaList<PersonaCommentator>, listCommentators)                                                     \
    X(PersonaTextList, listFans)                                                                             \
    X(PersonaTextList, listTradeMessages)                                                                    \
    X(PersonaList<PersonaTreskoSample>, listTreskoIntroductions)                                             \
    X(PersonaList<PersonaCommentator>, listJournalists)                                                      \
    X(PersonaList<PersonaCommentator>, listAnalysts)                                                         \
    X(PersonaList<PersonaSummarySample>, listMessagesSummary)                                                \
    X(PersonaList<PersonaSummarySample>, listMessagesPlayoffsSummary)                                        \
    X(PersonaList<PersonaSummarySample>, listMessagesEndSummary)                                             \
    X(PersonaList<PersonaSummarySample>, listMessagesPlayoffsEndSummary)                                     \
    X(PersonaList<PersonaInterviewSample>, listMessagesInterview)                                            \
    X(PersonaList<PersonaInterviewSample>, listMessagesFan)                                                  \
    X(PersonaList<PersonaStatsSample>, listStats)                                                            \
    X(PersonaList<PersonaStatsSample>, listPitcherStats)                                                     \
    X(PersonaList<PersonaStatsSample>, listInGameResults)                                                    \
    X(PersonaList<PersonaTeamSample>, listTeamMessages)                                                      \
    X(PersonaTextList, listPlayersWeekMessages)                                                              \
    X(PersonaTextList, listPlayersMonthMessages)                                                             \
    X(PersonaTextList, listCloserPitcherMessages)                                                            \
    X(PersonaTextList, listMvpMessages)                                                                      \
    X(PersonaTextList, listDpoyMessages)                                                                     \
    X(PersonaTextList, listEndSeasonMessages)                                                                \
    X(PersonaTextList, listDraftMessages)                                                                    \
    X(PersonaTextList, listAllStarMessages)                                                                  \
    X(PersonaTextList, listRookieBatterYearMessages)                                                         \
    X(PersonaTextList, listRookiePitcherYearMessages)                                                        \
    X(PersonaTextList, listRookiePlayerYearMessages)                                                         \
    X(PersonaTextList, listOffseasonMessages)                                                                \
    X(PersonaTextList, listEndOffseasonMessages)                                                             \
    X(PersonaTextList, listStadiumAwardsMessages)                                                            \
    X(PersonaTextList, ListInternationalBestMessages)                                                        \
    X(PersonaTextList, ListWorldCupEndMessages)                                                              \
    X(PersonaList<PersonaMoundVisitMessage>, listMoundVisitMessages)                                         \
    X(PersonaList<PersonaNicknameCategory>, listNicknameCategories)                                          \
    X(PersonaList<PersonaSummarySample>, ListMessagesTiedGameEndSummary)                                     \
    X(PersonaTextList, ListTradeRumorMessages)                                                               \
    X(PersonaTextList, ListTrainingMessages)                                                                 \
    X(PersonaTextList, ListScoutingRumors)                                                                   \
    X(PersonaTextList, ListInternationalScoutingRumors)                                                      \
    X(PersonaTextList, ListCoachHiredMessages)                                                               \
    X(PersonaTextList, ListMinorCoachHiredMessages)                                                          \
    X(PersonaTextList, ListPlayerSentToMinorsMessages)                                                       \
    X(PersonaTextList, ListTreskoQuoteMessages)                                                              \
    X(PersonaTextList, ListInterviewQuoteMessages)                                                           \
    X(PersonaTextList, ListRetiringPlayerMessages)                                                           \
    X(PersonaTextList, ListHofMessages)                                                                      \
    X(PersonaTextList, ListAlumniCupMessages)                                                                \
    X(PersonaTextList, ListMyUniversityJoinMessages)                                                         \
    X(PersonaTextList, ListMyUniversityCoachFiredMessages)                                                   \
    X(PersonaTextList, ListPowerContestMessages)                                                             \
    X(PersonaTextList, ListPitchingContestMessages)

// Expanding the table with VEXO_DECLARE_FIELD turns a row such as X(PersonaTextList, listFans)
// into the member declaration PersonaTextList listFans. A new list needs just one new row, because
// Visit expands the same table. The helper macro is undefined right after use so that it does not
// leak into files that include this header. Rows keep their order, so moving one changes the
// member order and the order in which the archive is called.
class PersonaData final : public Platform::Record {
    VEXO_RECORD(PersonaData)
#define VEXO_DECLARE_FIELD(Type, Name) Type Name;
    VEXO_PERSONA_DATA_FIELDS(VEXO_DECLARE_FIELD)
#undef VEXO_DECLARE_FIELD

    void Visit(Platform::Archive& a) override;

    // Changes no template: findings go to the caller's report under the given asset name. The
    // general check receives the whole record, and the loop after it covers what lies one level
    // deeper, because the category list can be filled while a category inside it has no nicknames.
    void Validate(ValidationReport& report, std::string_view asset) const {
        // Binds the report and the asset name together, so the checks below do not have to repeat
        // them.
        AssetCheck c(report, asset);
        c.EveryListFilled(*this);
        // The pointer is tested before it is followed, so a null category fails the condition
        // instead of being dereferenced. Each category gets its own Require call: with three
        // categories of which one is empty, two calls receive true and one false. When there are
        // no categories, the loop requires nothing.
        for (const auto& category : listNicknameCategories)
            c.Require(category && !category->listNicknames.empty(), "listNicknameCategories", "every category needs a nickname");
    }
};

} // namespace VexoEngine20
