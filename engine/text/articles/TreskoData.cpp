/*
 * Stores, imports and checks the authored sentence lists that the articles are drawn from. Visit
 * ties each list to its stored name. ImportFromJson reads another resource into a temporary record
 * and copies part of it over this one. Validate leaves the record unchanged: it checks the draft
 * and stadium lists for entries, hands the game-report lists to ValidateGameReport, then checks
 * the feature articles and last the magazine. The game-report checks ask two things: that a
 * sentence names no token its part of the report leaves unfilled, and that the kinds a sentence is
 * drawn for have a candidate.
 */
#include "engine/text/articles/TreskoData.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/JsonConverter.h"
#include "engine/core/ValidationReport.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

namespace {

// The cast is needed because isupper is undefined for negative values, which a plain char can hold
// for the bytes of accented letters. Digits, underscores and lower-case letters end a word.
bool IsTokenChar(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }

// The words in capitals the game report fills somewhere.
const std::vector<std::string>& GameReportTokens() {
    // Built once, on the first call. CheckGameReportList passes over any capital word that is
    // missing here, so a new token of the game report must be added to this list as well as to the
    // filled lists of the parts that use it; otherwise its misuse goes unreported.
    static const std::vector<std::string> tokens = {
        "GAMECITY", "WINNERSCORE", "LOSERSCORE", "ADJSCORE", "SCORE", "WINNER", "LOSER", "OTEAM", "INNINGDIR", "INNING",
        "PITCHERD", "PITCHER", "BATTERD", "BATTER", "POSITION", "PITCH", "SPEED", "OUTNUMBER", "OUT", "HITVERB", "RUN",
        "RUNS", "COACH", "BATTINGTEAM", "PITCHINGTEAM", "GHITS", "GRUNS", "GIP", "GK", "ERA", "WINRECORD", "TEAM", "CITY",
        "WINNERCITY", "LOSERCITY", "WWINS", "WLOSSES", "LWINS", "LLOSSES", "LEAD", "GB", "GAME", "FIRSTTEAM", "SECONDTEAM",
        "PTEAM"};
    return tokens;
}

// A word in capitals that the report fills elsewhere but not for this list would reach the reader raw.
template <class T>
void CheckGameReportList(AssetCheck& check, const std::vector<std::shared_ptr<T>>& list, const char* name,
                         std::initializer_list<const char*> filled) {
    // Cuts each text into its longest runs of capitals and compares whole runs, so WINNERSCORE is
    // looked up as one word and not as WINNER. For "The WINNER won 5-3" the runs are T and WINNER:
    // T is no known token and is skipped, while WINNER is reported unless the caller lists it as
    // filled.
    const auto& known = GameReportTokens();
    for (size_t i = 0; i < list.size(); ++i) {
        // A null entry must be skipped before its Text is read.
        if (!check.NotNull(list[i], AssetCheck::At(name, i))) continue;
        const std::string& text = list[i]->Text;
        for (size_t at = 0; at < text.size();) {
            if (!IsTokenChar(text[at])) {
                ++at;
                continue;
            }
            // Starts on a capital, so the run holds at least one character and the outer loop
            // moves forward on each pass.
            size_t end = at;
            while (end < text.size() && IsTokenChar(text[end])) ++end;
            const std::string word = text.substr(at, end - at);
            // Moved on before the two continue lines below, which would otherwise return to the
            // same word without end.
            at = end;
            // An ordinary word in capitals, such as an abbreviation the author wrote on purpose,
            // is not a token and may reach the reader as it is.
            if (std::find(known.begin(), known.end(), word) == known.end()) continue;
            if (std::find_if(filled.begin(), filled.end(), [&](const char* f) { return word == f; }) != filled.end()) continue;
            check.Fail(AssetCheck::At(name, i), "names " + word + ", which this part of the game report never fills");
        }
    }
}

// Passes when at least one entry that is not null satisfies the filter. An empty list fails too,
// since any_of finds nothing in it, so lists checked this way need no separate non-empty check.
// The text in what goes into the message and tells the author which entry to write.
template <class T, class Filter>
void RequireFitting(AssetCheck& check, const std::vector<std::shared_ptr<T>>& list, const char* name, const std::string& what,
                    Filter&& filter) {
    const bool found = std::any_of(list.begin(), list.end(), [&](const auto& s) { return s && filter(*s); });
    check.Require(found, name, "needs an entry for " + what);
}

// Lets the enum be compared with the loop counters and with -1, also where the number stands for a
// scoring type and not for a kind of game.
int TypeOf(const TreskoSample& s) { return static_cast<int>(s.Type); }

// The game report draws one entry of each list for every kind of game, scoring, pitching line
// and standing; a kind without an entry would end the report.
void ValidateGameReport(AssetCheck& check, const TreskoData& d) {
    // The braces hold the tokens that this part of the report fills. They must follow the code
    // that fills the sentence: a token left out here makes a good sentence fail, and one too many
    // lets a raw token through.
    CheckGameReportList(check, d.ListArticleTitles, "ListArticleTitles", {"PTEAM", "LOSER", "OTEAM"});
    CheckGameReportList(check, d.ArticleIntros, "ArticleIntros",
                        {"GAMECITY", "WINNERSCORE", "LOSERSCORE", "ADJSCORE", "SCORE", "WINNER", "LOSER"});
    CheckGameReportList(check, d.InningIntros, "InningIntros", {"OTEAM", "INNINGDIR", "INNING"});
    CheckGameReportList(check, d.OutsLabels, "OutsLabels",
                        {"PITCHERD", "PITCHER", "BATTER", "POSITION", "PITCH", "SPEED", "OUTNUMBER", "OUT"});
    CheckGameReportList(check, d.KLabels, "KLabels", {"PITCHERD", "PITCHER", "BATTER", "PITCH", "SPEED", "POSITION", "OUTNUMBER"});
    CheckGameReportList(check, d.WalkLabels, "WalkLabels", {"PITCHER", "BATTER", "PITCH"});
    CheckGameReportList(check, d.HitsLabels, "HitsLabels", {"BATTER", "PITCHER", "PITCH", "SPEED", "HITVERB"});
    CheckGameReportList(check, d.RunsLabels, "RunsLabels", {"RUN"});
    CheckGameReportList(check, d.RunsInterviews, "RunsInterviews", {"PITCHERD", "PITCHER", "BATTERD", "BATTER", "RUN", "COACH"});
    CheckGameReportList(check, d.InningManyRunsLabel, "InningManyRunsLabel", {"BATTINGTEAM", "PITCHINGTEAM", "RUNS"});
    CheckGameReportList(check, d.InningAdditionnalInfo, "InningAdditionnalInfo", {"BATTINGTEAM", "PITCHINGTEAM"});
    // The named list lives until the function ends, so both pitcher checks can read it. The two
    // lists are held to the same tokens; a token filled for just one of them would need separate
    // lists.
    const std::initializer_list<const char*> pitcherTokens = {"PITCHERD", "PITCHER", "GHITS", "GRUNS", "GIP", "GK", "ERA",
                                                              "WINRECORD", "TEAM", "CITY", "COACH"};
    CheckGameReportList(check, d.PitcherPerformance, "PitcherPerformance", pitcherTokens);
    CheckGameReportList(check, d.PitcherPerformanceExpectations, "PitcherPerformanceExpectations", pitcherTokens);
    const std::initializer_list<const char*> conclusionTokens = {"WINNERCITY", "LOSERCITY", "WINNERSCORE", "LOSERSCORE",
                                                                 "WWINS", "WLOSSES", "LWINS", "LLOSSES"};
    CheckGameReportList(check, d.ArticleConclusions, "ArticleConclusions", conclusionTokens);
    CheckGameReportList(check, d.ArticleConclusionsPlayoffs, "ArticleConclusionsPlayoffs", conclusionTokens);
    CheckGameReportList(check, d.ArticleConclusionsStanding, "ArticleConclusionsStanding", {"LEAD", "GB", "GAME", "FIRSTTEAM", "TEAM"});
    CheckGameReportList(check, d.ArticleConclusionsSameDivision, "ArticleConclusionsSameDivision",
                        {"GB", "GAME", "FIRSTTEAM", "SECONDTEAM"});

    // The bounds follow TreskoSampleType from Generic (0) to ExtraInnings (5). A new kind of game
    // needs a higher bound here, or a missing sentence for it is not noticed.
    for (int type = 0; type <= 5; ++type) {
        const std::string kind = "game type " + std::to_string(type);
        RequireFitting(check, d.ArticleIntros, "ArticleIntros", kind, [&](const TreskoSample& s) { return TypeOf(s) == type; });
        // Conclusions and titles may carry type -1, which fits any game, so a single such entry
        // satisfies all six passes. The intros above have no such fallback and need an entry for
        // each of the six types.
        RequireFitting(check, d.ArticleConclusions, "ArticleConclusions", kind,
                       [&](const TreskoSample& s) { return TypeOf(s) == -1 || TypeOf(s) == type; });
        RequireFitting(check, d.ListArticleTitles, "ListArticleTitles", kind,
                       [&](const TreskoSample& s) { return TypeOf(s) == -1 || TypeOf(s) == type; });
    }
    // The extra paragraph is written for a game led from start to finish only.
    RequireFitting(check, d.InningAdditionnalInfo, "InningAdditionnalInfo", "game type 1",
                   [](const TreskoSample& s) { return TypeOf(s) == 1; });
    // These lists use the same Type field for the kind of scoring, so the names of the enum do not
    // describe the numbers here. Only an exact match counts; -1 is not accepted as a fallback.
    for (int type = 0; type <= 3; ++type) {
        const std::string kind = "scoring type " + std::to_string(type);
        RequireFitting(check, d.InningIntros, "InningIntros", kind, [&](const TreskoSample& s) { return TypeOf(s) == type; });
        RequireFitting(check, d.RunsLabels, "RunsLabels", kind, [&](const TreskoSample& s) { return TypeOf(s) == type; });
    }
    // The interviews have one scoring type more than the intros and run labels: 0 to 4 instead of
    // 0 to 3.
    for (int type = 0; type <= 4; ++type)
        RequireFitting(check, d.RunsInterviews, "RunsInterviews", "scoring type " + std::to_string(type),
                       [&](const TreskoSample& s) { return TypeOf(s) == type; });
    // Entries that fit any count of outs, hits and strikeouts, so that every play has one.
    RequireFitting(check, d.OutsLabels, "OutsLabels", "any count (Outs and Hits -1)",
                   [](const TreskoOutSample& s) { return s.Outs == -1 && s.Hits == -1; });
    // Both fields must be -1 in the same entry. One entry with KCount -1 and Outs 2 beside another
    // with KCount 1 and Outs -1 does not pass, because a play with other counts could fit neither.
    RequireFitting(check, d.KLabels, "KLabels", "any count (KCount and Outs -1)",
                   [](const TreskoKSample& s) { return s.KCount == -1 && s.Outs == -1; });
    RequireFitting(check, d.HitsLabels, "HitsLabels", "any count (HitsCount -1)", [](const TreskoHitSample& s) { return s.HitsCount == -1; });
    // These four lists are not split by kind here, so one entry is enough. Null entries in them
    // were already checked by CheckGameReportList above.
    check.NonEmpty(d.WalkLabels, "WalkLabels");
    check.NonEmpty(d.InningManyRunsLabel, "InningManyRunsLabel");
    check.NonEmpty(d.ArticleConclusionsPlayoffs, "ArticleConclusionsPlayoffs");
    check.NonEmpty(d.ArticleConclusionsSameDivision, "ArticleConclusionsSameDivision");
    // Six buckets are needed: 40, 50, 60, 70, 80 and 90. The match is exact, so an entry with
    // Performance 45 counts for none of them.
    for (int bucket = 40; bucket <= 90; bucket += 10)
        RequireFitting(check, d.PitcherPerformance, "PitcherPerformance", "performance " + std::to_string(bucket),
                       [&](const TreskoPitcherSample& s) { return s.Performance == bucket; });
    // Three rating categories times three game score types make nine pairs, and each needs its own
    // entry: a sentence for category 0 and type 1 does not help category 1 and type 0.
    for (int category = 0; category <= 2; ++category)
        for (int gameScore = 0; gameScore <= 2; ++gameScore)
            RequireFitting(check, d.PitcherPerformanceExpectations, "PitcherPerformanceExpectations",
                           "rating category " + std::to_string(category) + " and game score type " + std::to_string(gameScore),
                           [&](const TreskoPitcherSample& s) {
                               return s.PlayerRatingCategory == category && s.GameScoreType == gameScore;
                           });
    // The standing sentence differs for a leader and for a team behind it, so both values of
    // Behind need an entry.
    for (const bool behind : {false, true})
        RequireFitting(check, d.ArticleConclusionsStanding, "ArticleConclusionsStanding",
                       behind ? "a team behind (Behind true)" : "a first-placed team (Behind false)",
                       [&](const TreskoConclusionSample& s) { return s.Behind == behind; });
}

} // namespace

// Pairs each member with its name in the stored data. The strings are separate from the member
// names: renaming a member leaves existing data readable, while changing a string asks for another
// field. A new list must be added here, and also to ImportFromJson if the import resource carries
// it.
void TreskoData::Visit(Platform::Archive& a) {
    a.Field("ListArticleTitles", ListArticleTitles);
    a.Field("ArticleIntros", ArticleIntros);
    a.Field("InningIntros", InningIntros);
    a.Field("OutsLabels", OutsLabels);
    a.Field("HitsLabels", HitsLabels);
    a.Field("KLabels", KLabels);
    a.Field("RunsLabels", RunsLabels);
    a.Field("RunsInterviews", RunsInterviews);
    a.Field("WalkLabels", WalkLabels);
    a.Field("InningAdditionnalInfo", InningAdditionnalInfo);
    a.Field("InningManyRunsLabel", InningManyRunsLabel);
    a.Field("PitcherPerformance", PitcherPerformance);
    a.Field("PitcherPerformanceExpectations", PitcherPerformanceExpectations);
    a.Field("ArticleConclusions", ArticleConclusions);
    a.Field("ArticleConclusionsPlayoffs", ArticleConclusionsPlayoffs);
    a.Field("ArticleConclusionsStanding", ArticleConclusionsStanding);
    a.Field("ArticleConclusionsSameDivision", ArticleConclusionsSameDivision);
    a.Field("ListAllStarTitles", ListAllStarTitles);
    a.Field("ListAllStarMessages", ListAllStarMessages);
    a.Field("ListPowerRankingsTitles", ListPowerRankingsTitles);
    a.Field("ListPowerRankingsMessages", ListPowerRankingsMessages);
    a.Field("ListPositionPlayersYearTitles", ListPositionPlayersYearTitles);
    a.Field("ListPositionPlayersYearMessages", ListPositionPlayersYearMessages);
    a.Field("ListDefendersYearTitles", ListDefendersYearTitles);
    a.Field("ListDefendersYearMessages", ListDefendersYearMessages);
    a.Field("ListStadiumAwardsTitles", ListStadiumAwardsTitles);
    a.Field("ListStadiumAwardsMessages", ListStadiumAwardsMessages);
    a.Field("ListDraftProjectionTitles", ListDraftProjectionTitles);
    a.Field("ListDraftProjectionMessages", ListDraftProjectionMessages);
    a.Field("ListDraftProspectInterviewTitles", ListDraftProspectInterviewTitles);
    a.Field("ListDraftProspectInterviewIntros", ListDraftProspectInterviewIntros);
    a.Field("ListDraftProspectInterviewPickPosition", ListDraftProspectInterviewPickPosition);
    a.Field("ListDraftProspectInterviewInterest", ListDraftProspectInterviewInterest);
    a.Field("ListDraftProspectInterviewConclusions", ListDraftProspectInterviewConclusions);
    a.Field("ListDraftSummaryTitles", ListDraftSummaryTitles);
    a.Field("ListDraftSummaryTexts", ListDraftSummaryTexts);
    a.Field("TreskoMagazineData", TreskoMagazineData);
}

void TreskoData::ImportFromJson() {
    // Read whole first: a resource that fails leaves this asset as it was.
    const auto imported = JsonConverter::FromResFile<TreskoData>(IMPORT_RESOURCE_PATH);
    // Copying a list copies its pointers, not the sentences; the temporary record then goes out of
    // scope and leaves them to this one. Each assignment replaces the whole list, so entries that
    // existed here alone are dropped, and a list that is empty in the imported record empties this
    // one.
    ListArticleTitles = imported.ListArticleTitles;
    ArticleIntros = imported.ArticleIntros;
    InningIntros = imported.InningIntros;
    OutsLabels = imported.OutsLabels;
    HitsLabels = imported.HitsLabels;
    KLabels = imported.KLabels;
    RunsLabels = imported.RunsLabels;
    RunsInterviews = imported.RunsInterviews;
    WalkLabels = imported.WalkLabels;
    InningAdditionnalInfo = imported.InningAdditionnalInfo;
    InningManyRunsLabel = imported.InningManyRunsLabel;
    PitcherPerformance = imported.PitcherPerformance;
    PitcherPerformanceExpectations = imported.PitcherPerformanceExpectations;
    ArticleConclusions = imported.ArticleConclusions;
    ArticleConclusionsPlayoffs = imported.ArticleConclusionsPlayoffs;
    ArticleConclusionsStanding = imported.ArticleConclusionsStanding;
    ArticleConclusionsSameDivision = imported.ArticleConclusionsSameDivision;
    ListAllStarTitles = imported.ListAllStarTitles;
    ListAllStarMessages = imported.ListAllStarMessages;
    ListPowerRankingsTitles = imported.ListPowerRankingsTitles;
    ListPowerRankingsMessages = imported.ListPowerRankingsMessages;
    ListPositionPlayersYearTitles = imported.ListPositionPlayersYearTitles;
    ListPositionPlayersYearMessages = imported.ListPositionPlayersYearMessages;
    ListDefendersYearTitles = imported.ListDefendersYearTitles;
    ListDefendersYearMessages = imported.ListDefendersYearMessages;
    ListStadiumAwardsTitles = imported.ListStadiumAwardsTitles;
    ListStadiumAwardsMessages = imported.ListStadiumAwardsMessages;
}

// Records problems through the AssetCheck and goes on, so that one run can show an author several
// of them. The magazine comes last because a missing one ends the method; a check added after it
// would be skipped in that case.
void TreskoData::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck check(report, asset);
    // The draft and stadium lists are checked for entries alone, without a look at single entries
    // or their tokens.
    check.NonEmpty(ListDraftProjectionTitles, "ListDraftProjectionTitles");
    check.NonEmpty(ListDraftProjectionMessages, "ListDraftProjectionMessages");
    check.NonEmpty(ListDraftProspectInterviewTitles, "ListDraftProspectInterviewTitles");
    check.NonEmpty(ListDraftProspectInterviewIntros, "ListDraftProspectInterviewIntros");
    check.NonEmpty(ListDraftProspectInterviewPickPosition, "ListDraftProspectInterviewPickPosition");
    check.NonEmpty(ListDraftProspectInterviewInterest, "ListDraftProspectInterviewInterest");
    check.NonEmpty(ListDraftProspectInterviewConclusions, "ListDraftProspectInterviewConclusions");
    check.NonEmpty(ListStadiumAwardsTitles, "ListStadiumAwardsTitles");
    check.NonEmpty(ListStadiumAwardsMessages, "ListStadiumAwardsMessages");
    check.NonEmpty(ListDraftSummaryTitles, "ListDraftSummaryTitles");
    check.NonEmpty(ListDraftSummaryTexts, "ListDraftSummaryTexts");
    ValidateGameReport(check, *this);
    // The feature articles: every list is drawn from, and a message that lacks a list token
    // would drop the players it exists to name.
    const auto feature = [&](const SampleList& list, const char* name, std::initializer_list<const char*> tokens) {
        // Tokens are searched for in the message as plain, case-sensitive text, and each missing
        // one is reported on its own. A players' message without PITCHERS2, for example, is
        // reported for that token even if the other three are there.
        check.NonEmpty(list, name);
        for (size_t i = 0; i < list.size(); ++i) {
            if (!check.NotNull(list[i], AssetCheck::At(name, i))) continue;
            for (const char* token : tokens)
                check.Require(list[i]->Message.find(token) != std::string::npos, AssetCheck::At(name, i),
                              std::string("must name ") + token);
        }
    };
    // Titles and power rankings pass no tokens, so for them the loop checks just that the entries
    // are not null.
    feature(ListAllStarTitles, "ListAllStarTitles", {});
    feature(ListAllStarMessages, "ListAllStarMessages", {"BATTERS1", "PITCHERS1", "BATTERS2", "PITCHERS2"});
    feature(ListPowerRankingsTitles, "ListPowerRankingsTitles", {});
    feature(ListPowerRankingsMessages, "ListPowerRankingsMessages", {});
    feature(ListPositionPlayersYearTitles, "ListPositionPlayersYearTitles", {});
    feature(ListPositionPlayersYearMessages, "ListPositionPlayersYearMessages", {"BATTERS"});
    feature(ListDefendersYearTitles, "ListDefendersYearTitles", {});
    feature(ListDefendersYearMessages, "ListDefendersYearMessages", {"BATTERS"});
    if (!check.NotNull(TreskoMagazineData, "TreskoMagazineData")) return;
    const auto& magazine = *TreskoMagazineData;
    check.NonEmpty(magazine.ListIssuesData, "TreskoMagazineData.ListIssuesData");
    check.NonEmpty(magazine.ListMagazineSamples, "TreskoMagazineData.ListMagazineSamples");
    check.NonEmpty(magazine.ListPostmanTexts, "TreskoMagazineData.ListPostmanTexts");
    for (size_t i = 0; i < magazine.ListIssuesData.size(); ++i) {
        // Built once as the prefix for the nested names below, so that a message points at the
        // issue and at the list inside it.
        const std::string at = AssetCheck::At("TreskoMagazineData.ListIssuesData", i);
        if (!check.NotNull(magazine.ListIssuesData[i], at)) continue;
        check.NonEmpty(magazine.ListIssuesData[i]->ListTitles, at + ".ListTitles");
        check.NonEmpty(magazine.ListIssuesData[i]->ListAllowedTypes, at + ".ListAllowedTypes");
    }
}

} // namespace VexoEngine20
