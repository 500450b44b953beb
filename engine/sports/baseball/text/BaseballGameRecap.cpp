// The game recap: the decisive half-innings of a finished game told play by play, the two
// starters' reports and the standings, from the game's play records.
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/IStringProvider.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/StringExtensions.h"
#include "engine/core/Strings.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/league/Season.h"
#include "engine/sports/baseball/game/BaseballGameScore.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/text/BaseballPersonaEngine.h"
#include "engine/sports/baseball/text/BaseballTreskoEngine.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "engine/text/articles/TreskoData.h"
#include "engine/text/articles/TreskoTeamStats.h"
#include "engine/text/feed/PersonaData.h"

namespace VexoEngine20 {

namespace {

// Tokens in the templates are plain words and some contain others, so the order of calls matters
// throughout this file: WINNERSCORE has to be replaced before SCORE and before WINNER, or a part
// of it would be swapped and the rest left in the text.
std::string ReplaceAll(std::string_view text, std::string_view search, std::string_view value) {
    return TextReplace::ReplaceAll(text, search, value);
}

// Runs are entries of their own in the play list, so the score of a half-inning is the number of
// RUN entries; null entries are passed over.
int RunsIn(const GameHitList& hits) {
    return static_cast<int>(std::count_if(hits.begin(), hits.end(), [](const auto& h) { return h && h->result == GameHit::RUN; }));
}

// Lets the samples' differing Type fields be compared with the int constants of the writer.
int TypeOf(const TreskoSample& sample) { return static_cast<int>(sample.Type); }

// Zero takes the plural as well: 0 runs, 1 run, 2 runs.
std::string RunWord(size_t runs) { return runs == 1 ? "run" : "runs"; }

} // namespace

// True when a side that was level or behind ends the half-inning ahead. Home going from 1-2 to 3-2
// counts, and so does 2-2 to 3-2; going from 3-2 to 5-2 does not.
bool BaseballTreskoEngine::Hotspot::IsTakingLeadInning() const {
    return (beforeVisitorScore >= beforeHomeScore && afterVisitorScore < afterHomeScore) ||
           (beforeHomeScore >= beforeVisitorScore && afterHomeScore < afterVisitorScore);
}

// Replays the scoring half-inning by half-inning, keeping the running score in gameData, and
// collects the half-innings worth telling. The game type is overwritten as later rules match, so
// the last match wins: extra innings first, then rally or back-and-forth, then close, then
// dominant.
BaseballTreskoEngine::GameReading BaseballTreskoEngine::DetermineGameType(const InningHitResults& homeRecord,
                                                                          const InningHitResults& visitorRecord) {
    GameReading reading;
    auto& game = reading.gameData;
    if (homeRecord.size() > 9 || visitorRecord.size() > 9) game.gameType = GAME_TYPE_EXTRA_INNING;

    // The innings of both sides are merged, so one in which a single side batted, such as a ninth
    // the home team did not need, is still visited.
    std::set<int32_t> innings;
    for (const auto& [inning, hits] : homeRecord) innings.insert(inning);
    for (const auto& [inning, hits] : visitorRecord) innings.insert(inning);

    // Takes the score before the half-inning into the spot, adds the runs to the game and to the
    // spot, and then decides how often the spot is recorded.
    const auto halfInning = [&](int32_t inning, bool isHome, const GameHitList& hits) {
        Hotspot spot;
        spot.inning = inning;
        spot.isHomeTeam = isHome;
        // The id is drawn once per half-inning. Copies recorded for several reasons share it, and
        // Write uses that to tell the half-inning once.
        spot.id = RandomExtension::GenerateId();
        spot.beforeHomeScore = spot.afterHomeScore = game.homeScore;
        spot.beforeVisitorScore = spot.afterVisitorScore = game.visitorScore;
        const int runs = RunsIn(hits);
        // Found for any of three reasons, recorded once per reason with its final score.
        int found = runs >= 1 && game.homeScore == 0 && game.visitorScore == 0 ? 1 : 0;
        (isHome ? game.homeScore : game.visitorScore) += runs;
        (isHome ? spot.afterHomeScore : spot.afterVisitorScore) += runs;
        // Adds to the reason above: five runs that also open the scoring give two entries.
        if (runs >= 5) ++found;
        // A tie leads nobody: the lead changes when a side goes ahead of the one that led last,
        // so a team that opens the scoring and never trails has had no lead change.
        if (game.homeScore != game.visitorScore) {
            const bool homeLeads = game.homeScore > game.visitorScore;
            // isHomeLeading is empty until somebody leads, so the first leader is stored without
            // counting a change. It keeps its value through a tie: visitors ahead 1-0, then 1-1,
            // then home ahead 2-1 is one change.
            const bool changed = game.isHomeLeading && *game.isHomeLeading != homeLeads;
            game.isHomeLeading = homeLeads;
            if (changed) {
                ++found;
                ++game.leadChanges;
                // A rally needs a side that was behind when the half-inning began. Home turning
                // 3-4 into 5-4 in the eighth is one; breaking a 4-4 tie is not, though it may
                // still count towards back-and-forth as a fourth lead change.
                if (inning >= 8 && spot.beforeHomeScore != spot.beforeVisitorScore)
                    game.gameType = GAME_TYPE_RALLY;
                else if (game.leadChanges >= 4)
                    game.gameType = GAME_TYPE_BACK_FORTH;
            }
        }
        for (int i = 0; i < found; ++i) reading.hotspots.push_back(spot);
    };
    // The visitors bat first in each inning.
    for (const int32_t inning : innings) {
        // find gives null for an inning this side has no record of, and the half-inning is then
        // skipped.
        if (const auto* hits = visitorRecord.find(inning)) halfInning(inning, false, *hits);
        if (const auto* hits = homeRecord.find(inning)) halfInning(inning, true, *hits);
    }

    const int winner = std::max(game.homeScore, game.visitorScore);
    const int loser = std::min(game.homeScore, game.visitorScore);
    // Only 1-0 and 2-1 pass this test. The next line then claims any game without a lead change,
    // so 1-0 ends as dominant and 2-1 stays close when the losing side had led.
    if (winner - loser == 1 && winner <= 2) game.gameType = GAME_TYPE_CLOSE;
    if (game.leadChanges == 0) game.gameType = GAME_TYPE_DOMINANT;
    return reading;
}

// Sorts a change of score into first runs, taking the lead, tying or plain runs. It serves a whole
// half-inning as well as a single play. For the home side, 0-0 to 1-0 is first runs, 2-3 to 4-3
// takes the lead, 2-3 to 3-3 ties and 4-2 to 5-2 is plain runs.
int BaseballTreskoEngine::GetScoringType(bool isHomeTeam, int beforeHome, int afterHome, int beforeVisitor,
                                         int afterVisitor) {
    int type;
    // Tested before the lead, because going from 0-0 to 1-0 would pass that test too.
    if (beforeHome == 0 && beforeVisitor == 0 && std::max(afterHome, afterVisitor) > 0)
        type = SCORING_FIRST_RUNS;
    else if (isHomeTeam ? beforeVisitor >= beforeHome && afterVisitor < afterHome
                        : afterHome < afterVisitor && beforeHome >= beforeVisitor)
        type = SCORING_TAKING_LEAD;
    else
        type = SCORING_RUNS;
    // Asked last and overrides the others. It needs an uneven score before, so it cannot replace
    // first runs.
    if (beforeHome != beforeVisitor && afterHome == afterVisitor) type = SCORING_TYING;
    return type;
}

// Zero is written as "no runs", with a bare s added, so the text must have a regular plural. Other
// counts are written in words with a leading blank removed.
std::string BaseballTreskoEngine::PluralizeWithNo(const std::string& text, int count) {
    if (count == 0) return "no " + text + "s";
    std::string words = Strings::numberToWords(count);
    if (!words.empty() && words.front() == ' ') words.erase(0, 1);
    return words + SPACE + Strings::Pluralize(text, count);
}

int BaseballTreskoEngine::PitcherPerformanceBucket(int gameScore) {
    // By tens, a half going to the even ten: 45 is 40, 55 is 60.
    const int floorTens = gameScore >= 0 ? gameScore / 10 : -((-gameScore + 9) / 10);
    // The floor above rounds down for negative scores too, so the rest stays between 0 and 9: -3
    // gives -1 tens and a rest of 7, which rounds to 0 and is then raised to 40.
    const int rest = gameScore - floorTens * 10;
    int tens = floorTens;
    if (rest > 5 || (rest == 5 && floorTens % 2 != 0)) ++tens;
    // The result is one of 40, 50, 60, 70, 80 and 90. GeneratePitcherReport looks for a template
    // with exactly that performance, so each of the six needs one.
    return std::clamp(tens * 10, 40, 90);
}

// One recap in the writing: the names it has put in, each under one placeholder, so that a
// repeat of the same name can be found and turned into a pronoun.
class BaseballGameRecap {
public:
    // One half-inning of one side. listHits points into the game score's record, so the score must
    // outlive the recap's lists; inning counts from 1.
    struct Inning {
        const GameHitList* listHits = nullptr;
        int inning = 0;
        bool isHomeTeam = false;
    };
    using Game = BaseballTreskoEngine::TreskoGameData;
    using Hotspot = BaseballTreskoEngine::Hotspot;

    // Keeps references only, so the writer and the templates must live as long as the recap.
    BaseballGameRecap(BaseballTreskoEngine& writer, const TreskoData& data) : writer(writer), data(data) {}

    // Reads the game, picks the half-innings to tell, writes the parts, stores the article and
    // returns the text. Each part is put in a variable of its own: the parts draw random templates
    // and fill values, and the operands of one long + would have no fixed order of evaluation.
    std::string Write(const PersonaCommentator& commentator, const BaseballGameScore& score, const BaseballTeam& winner,
                      const BaseballTeam& loser, const TreskoTeamStats& winnerStats, const TreskoTeamStats& loserStats,
                      bool isPlayoffs, bool addPersonaMessage) {
        auto reading = BaseballTreskoEngine::DetermineGameType(score.HomeHitResults, score.VisitorHitResults);
        auto& game = reading.gameData;
        // The score's home id decides the sides. If the winner does not carry it, the loser is
        // taken as the home team.
        game.homeTeam = winner.Id == score.homeTeamId ? &winner : &loser;
        game.visitorTeam = game.homeTeam == &winner ? &loser : &winner;

        std::vector<Hotspot> told;
        std::set<std::string> seen;
        // Hotspots come in playing order, so the first three different half-innings are told, not
        // the three biggest. A repeated id does not use up a place.
        for (const auto& spot : reading.hotspots)
            if (told.size() < 3 && seen.insert(spot.id).second) told.push_back(spot);

        const auto homeInnings = InningsOf(score.HomeHitResults, true);
        const auto visitorInnings = InningsOf(score.VisitorHitResults, false);
        const int winnerScore = std::max(game.homeScore, game.visitorScore);
        const int loserScore = std::min(game.homeScore, game.visitorScore);
        const std::string& separator = writer.PARAGRAPH_SEPARATOR;

        const std::string introduction =
            GenerateArticleIntroduction(winner, loser, *game.homeTeam, winnerScore, loserScore, game.gameType);
        std::string description;
        for (const auto& spot : told) {
            const auto& innings = spot.isHomeTeam ? homeInnings : visitorInnings;
            // The spot has the record's own inning number, the list a position counted from 1.
            // They agree as long as the record runs 1, 2, 3 without a gap.
            const auto inning = std::find_if(innings.begin(), innings.end(), [&](const Inning& i) { return i.inning == spot.inning; });
            if (inning == innings.end()) continue;
            description += DescribeInning(game, spot, *inning, *game.homeTeam, *game.visitorTeam) + separator;
        }
        const std::string reports = GeneratePitchingReports(score, *game.homeTeam, *game.visitorTeam, homeInnings, visitorInnings);
        const std::string conclusion = GenerateArticleConclusion(winner, loser, winnerStats, loserStats, winnerScore, loserScore,
                                                                 game.gameType, isPlayoffs);
        const std::string content = introduction + separator + description + reports + separator + conclusion;
        const std::string title = Expand(GetArticleTitle(game.gameType, winner, loser));
        // The title and content still hold placeholders here, so values goes along to resolve
        // them. The returned string is resolved separately on the next line.
        writer.CreateTreskoArticle("j" + commentator.id, commentator.name, title, content, score.id, addPersonaMessage, values);
        return values.ResolveMarkup(content);
    }

private:
    BaseballTreskoEngine& writer;
    const TreskoData& data;
    // Holds the names and other inserted values behind placeholders until the text is finished, so
    // that replacing a token or expanding a template does not change words inside a name.
    VerbatimValues values;
    // Maps a piece of markup to the placeholder it was given first.
    std::map<std::string, std::string> marks;

    // ---- Names and helpers ----
    std::string Mark(const std::string& markup) {
        // The same markup must give the same placeholder each time. The out, strikeout and hit
        // descriptions and the final clean-up find a repeated pitcher by comparing placeholders,
        // and a fresh one per call would never match.
        auto it = marks.find(markup);
        if (it == marks.end()) it = marks.emplace(markup, values.ProtectMarkup(markup)).first;
        return it->second;
    }
    // A player in the recap: his link, bold, in bold once more.
    std::string Name(const Npc& player) { return Mark(StringExtensions::Bold(BaseTreskoEngine::MakePlayerLink(player, true))); }
    std::string Plain(const std::string& value) { return values.Protect(value); }
    // The article stays outside the protected part, so UpperThe, UcFirst and the ". the "
    // replacements can still reach it and give it a capital.
    std::string CompleteName(const SportsTeam& team) { return BaseballTreskoEngine::THE + Plain(team.City + " " + team.Name); }
    std::string TheName(const SportsTeam& team) { return BaseballTreskoEngine::THE + Plain(team.Name); }

    // Runs the procedural text engine over the text with values at hand. Without an engine the
    // text comes back unchanged.
    std::string Expand(const std::string& text) {
        auto& expander = DataContainer::Instance().ProceduralTextEngine;
        return expander ? expander->ReplaceAllProceduralText(text, values) : text;
    }

    // Gathers the samples that pass the filter and draws one of them. The returned reference stays
    // valid after the local list is gone, because the template lists in data still own the sample.
    template <class T, class Filter>
    const T& Pick(const std::vector<std::shared_ptr<T>>& list, const char* listName, Filter&& filter) {
        std::vector<std::shared_ptr<T>> matching;
        for (const auto& sample : list)
            if (sample && filter(*sample)) matching.push_back(sample);
        const auto chosen = ListExtensions::Sample(matching);
        // A gap in the templates ends the recap with an error that names the list.
        if (!chosen) throw std::runtime_error(std::string("the game report templates have no fitting entry in ") + listName);
        return *chosen;
    }
    template <class T>
    const T& PickOfType(const std::vector<std::shared_ptr<T>>& list, const char* listName, int type) {
        return Pick(list, listName, [&](const T& s) { return TypeOf(s) == type; });
    }
    // A sample of type -1 suits any game and is drawn alongside those of the wanted type.
    template <class T>
    const T& PickOfTypeOrAny(const std::vector<std::shared_ptr<T>>& list, const char* listName, int type) {
        return Pick(list, listName, [&](const T& s) { return TypeOf(s) == -1 || TypeOf(s) == type; });
    }
    // A wanted count of -1 in a template accepts any value: Fits(-1, 2) and Fits(2, 2) are true,
    // Fits(1, 2) is not.
    static bool Fits(int32_t wanted, int value) { return wanted == -1 || wanted == value; }

    // Each call draws again, but one replacement uses one draw, so a template naming PITCH twice
    // gets the same pitch in both places.
    std::string Pitch() { return ListExtensions::Sample(writer.pitchLabels); }
    static std::string Speed() { return std::to_string(RandomExtension::NextInt(85, 99)) + "mph"; }
    // Opens with a comma because the sentence before it has usually ended in a full stop;
    // TransformArticleForInning later turns the ". , " between them into ", ".
    std::string Link() { return ", " + ListExtensions::Sample(writer.linkLabels) + " "; }

    // Sorts the record by inning and numbers the result from 1, so keys stored as 2, 1, 3 come out
    // in playing order. The entries point at the record's own lists and copy nothing.
    std::vector<Inning> InningsOf(const InningHitResults& record, bool isHome) const {
        std::vector<std::pair<int32_t, const GameHitList*>> ordered;
        for (const auto& [inning, hits] : record) ordered.emplace_back(inning, &hits);
        std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Inning> innings;
        int number = 0;
        for (const auto& [inning, hits] : ordered) innings.push_back({hits, ++number, isHome});
        return innings;
    }

    // ---- The introduction ----
    std::string GenerateArticleIntroduction(const BaseballTeam& winner, const BaseballTeam& loser, const BaseballTeam& home,
                                            int winnerScore, int loserScore, int gameType) {
        // The game type must have an introduction of its own here; there is no entry that suits
        // any type.
        std::string text = PickOfType(data.ArticleIntros, "ArticleIntros", gameType).Text;
        text = ReplaceAll(text, "GAMECITY", StringExtensions::Bold(Plain(home.City)));
        text = ReplaceAll(text, "WINNERSCORE", std::to_string(winnerScore));
        text = ReplaceAll(text, "LOSERSCORE", std::to_string(loserScore));
        const auto* strings = DataContainer::Instance().StringProvider;
        // Without a string provider the adjective is left blank. ADJSCORE has to go before the
        // bare SCORE on the next line.
        text = values.Replace(text, "ADJSCORE", strings ? Strings::getAdjectiveForScore(*strings, winnerScore, loserScore) : std::string());
        text = ReplaceAll(text, "SCORE", std::to_string(winnerScore) + "-" + std::to_string(loserScore));
        text = ReplaceAll(text, "WINNER", CompleteName(winner));
        text = ReplaceAll(text, "LOSER", CompleteName(loser));
        return Expand(text);
    }

    // ---- A decisive half-inning ----
    std::string DescribeInning(const Game& game, const Hotspot& spot, const Inning& inning, const BaseballTeam& home,
                               const BaseballTeam& visitor) {
        // Retells one half-inning play by play, keeping its own running score, and stops once the
        // scoring has been told. The flags remember whether the previous play was an out or a hit
        // without runs, so that the next one can be joined to it.
        const BaseballTeam& batting = inning.isHomeTeam ? home : visitor;
        const BaseballTeam& pitching = inning.isHomeTeam ? visitor : home;
        const GameHitList& hits = *inning.listHits;
        // The first entry of a half-inning stands for the pitcher and carries his id in hitterId,
        // so it is looked up in the fielding team. If that fails, the half-inning gives no text.
        const auto pitcher = hits.empty() || !hits.front() ? nullptr : pitching.getPitcherById(hits.front()->hitterId);
        if (!pitcher) return {};

        // Judges the half-inning as a whole, for its introduction. The plays are judged one at a
        // time further down.
        const int scoring = BaseballTreskoEngine::GetScoringType(spot.isHomeTeam, spot.beforeHomeScore, spot.afterHomeScore,
                                                                 spot.beforeVisitorScore, spot.afterVisitorScore);
        const int target = spot.isHomeTeam ? spot.afterHomeScore : spot.afterVisitorScore;
        int homeScore = spot.beforeHomeScore, visitorScore = spot.beforeVisitorScore;
        // A reference to one of the two scores, so adding runs to it moves homeScore or
        // visitorScore, and GetScoringType sees the new value below.
        int& battingScore = inning.isHomeTeam ? homeScore : visitorScore;

        std::string text = GetInningIntroduction(inning.isHomeTeam, batting, scoring, inning.inning);
        int hitsCount = 0, outs = 0, strikeouts = 0, runsInInning = 0;
        bool outFollows = false, hitFollows = false, stop = false, summarise = false;
        for (size_t i = 0; i < hits.size() && !stop; ++i) {
            if (!hits[i]) continue;
            const GameHit& play = *hits[i];
            const auto batter = batting.getBatterById(play.hitterId);
            // Entries without a batter of this team are passed over, which also covers the
            // pitcher's opening entry.
            if (!batter) continue;
            switch (play.result) {
            case GameHit::OUT:
                // The counts are those before this play, and outs goes up afterwards: the first
                // out is described with outs at 0.
                text += GetOutDescription(*pitcher, *batter, hitsCount, outs, outFollows);
                ++outs;
                outFollows = true;
                hitFollows = false;
                break;
            case GameHit::WALK:
                text += GetWalkDescription(*pitcher, *batter);
                // A walk breaks the chain, so the following play starts a sentence of its own.
                outFollows = hitFollows = false;
                break;
            case GameHit::SINGLE:
            case GameHit::DOUBLE:
            case GameHit::TRIPLE:
            case GameHit::HOMERUN:
            case GameHit::SACRIFICE:
            case GameHit::ERROR: {
                const int before = battingScore;
                const int beforeHome = homeScore, beforeVisitor = visitorScore;
                // The runs are taken from the entries after this play. The loop meets those
                // entries again later and passes them through default, so they are not counted
                // twice.
                const auto runs = GetRunsForAction(hits, i);
                runsInInning += static_cast<int>(runs.size());
                battingScore += static_cast<int>(runs.size());
                const int playScoring =
                    BaseballTreskoEngine::GetScoringType(inning.isHomeTeam, beforeHome, homeScore, beforeVisitor, visitorScore);
                text += GetHitDescription(batting, *pitcher, *batter, play.result, hitsCount, hitFollows, runs, playScoring);
                // A home run ends the telling, and so does a scoring play that brings the
                // half-inning to three runs or more when the side already had a run before the
                // play. The runs left out are then covered by the summary.
                if (play.result == GameHit::HOMERUN || (!runs.empty() && before >= 1 && runsInInning >= 3)) stop = summarise = true;
                ++hitsCount;
                outFollows = false;
                // A play that scored ends with an interview, so the next hit must not be linked to
                // it.
                hitFollows = runs.empty();
                // Once the batting side has its final score for the half-inning, the plays that
                // remain cannot add to it and are left out.
                if (battingScore >= target) stop = true;
                break;
            }
            case GameHit::STRIKEOUT:
                text += GetKDescription(*pitcher, *batter, strikeouts, outs, outFollows);
                ++outs;
                ++strikeouts;
                outFollows = true;
                hitFollows = false;
                break;
            default: break;
            }
        }
        // The extra line is for the half-inning in which a side went ahead in a game whose lead
        // never changed hands.
        const bool additional = spot.IsTakingLeadInning() && game.gameType == BaseballTreskoEngine::GAME_TYPE_DOMINANT;
        return TransformArticleForInning(summarise, additional, inning, batting, pitching, text, game, *pitcher);
    }

    // The template is chosen by how the half-inning as a whole changed the score. OTEAM is the
    // city of the side at bat.
    std::string GetInningIntroduction(bool isHomeTeam, const BaseballTeam& batting, int scoring, int inning) {
        std::string text = PickOfType(data.InningIntros, "InningIntros", scoring).Text;
        text = ReplaceAll(text, "OTEAM", Plain(batting.City));
        // The visitors bat in the top half.
        text = ReplaceAll(text, "INNINGDIR", isHomeTeam ? writer.bottomLabel : writer.topLabel);
        // INNINGDIR begins with INNING, so it has to be gone before this replacement.
        text = ReplaceAll(text, "INNING", Strings::getOrdinalFor(inning));
        return Expand(text);
    }

    // A play's runs are the unbroken row of RUN entries right after it. In SINGLE, RUN, RUN, OUT
    // the single has two; another kind of entry or a null one ends the row. The pointers belong to
    // the hit list.
    static std::vector<const GameHit*> GetRunsForAction(const GameHitList& hits, size_t play) {
        std::vector<const GameHit*> runs;
        for (size_t i = play + 1; i < hits.size() && hits[i] && hits[i]->result == GameHit::RUN; ++i) runs.push_back(hits[i].get());
        return runs;
    }

    // Fills the tokens that outs and strikeouts share. The pitcher's description goes before his
    // name, and both before PITCH, so that a shorter token cannot cut into a longer one.
    std::string PlayTokens(std::string text, BaseballPitcher& pitcher, BaseballBatter& batter, int outs) {
        text = ReplaceAll(text, BaseballTreskoEngine::PITCHER_DESC_TOKEN, GetPitcherDescription(pitcher));
        text = ReplaceAll(text, BaseballTreskoEngine::PITCHER_TOKEN, Name(pitcher));
        text = ReplaceAll(text, BaseballTreskoEngine::BATTER_TOKEN, Name(batter));
        text = values.Replace(text, "POSITION", batter.preferedPosition);
        text = ReplaceAll(text, "PITCH", Pitch());
        text = ReplaceAll(text, "SPEED", Speed());
        // With one out before the play this reads as the second. It must be done here, before the
        // caller replaces OUT.
        text = ReplaceAll(text, "OUTNUMBER", Strings::getOrdinalFor(outs + 1));
        return text;
    }

    std::string GetOutDescription(BaseballPitcher& pitcher, BaseballBatter& batter, int hitsCount, int outs, bool isOutFollow) {
        // A template can ask for a number of outs and of earlier hits, or take any with -1.
        const auto& sample = Pick(data.OutsLabels, "OutsLabels",
                                  [&](const TreskoOutSample& s) { return Fits(s.Outs, outs) && Fits(s.Hits, hitsCount); });
        std::string text = PlayTokens(sample.Text, pitcher, batter, outs);
        text = ReplaceAll(text, "OUT", ListExtensions::Sample(writer.outLabels));
        text = BaseProceduralTextEngine::ReplaceGenderTexts(text, batter);
        if (isOutFollow) {
            const std::string name = Name(pitcher);
            // A linked sentence that opens with the pitcher's name gets his pronoun instead, since
            // the sentence before has just named him. rfind from position 0 tests the start of the
            // text only.
            if (text.rfind(name, 0) == 0) text = ReplaceAll(text, name, pitcher.GetGenderArticle());
            text = Link() + text;
        }
        return Expand(text);
    }

    // Walks have no conditions, so any template in the list may be drawn, and the text is never
    // linked to the play before.
    std::string GetWalkDescription(BaseballPitcher& pitcher, BaseballBatter& batter) {
        const auto& sample = Pick(data.WalkLabels, "WalkLabels", [](const TreskoSample&) { return true; });
        std::string text = ReplaceAll(sample.Text, BaseballTreskoEngine::PITCHER_TOKEN, Name(pitcher));
        text = ReplaceAll(text, BaseballTreskoEngine::BATTER_TOKEN, Name(batter));
        return ReplaceAll(text, "PITCH", Pitch());
    }

    std::string GetKDescription(BaseballPitcher& pitcher, BaseballBatter& batter, int strikeouts, int outs, bool isFollow) {
        // Chosen by the strikeouts and outs before this one, so the first strikeout of the
        // half-inning is looked up with 0.
        const auto& sample = Pick(data.KLabels, "KLabels",
                                  [&](const TreskoKSample& s) { return Fits(s.KCount, strikeouts) && Fits(s.Outs, outs); });
        std::string text = PlayTokens(sample.Text, pitcher, batter, outs);
        text = BaseProceduralTextEngine::ReplaceGenderTexts(text, batter);
        if (isFollow) {
            const std::string name = Name(pitcher);
            // Unlike an out, a linked strikeout drops the pitcher's name altogether, and the verb
            // follows straight after the link.
            if (text.rfind(name, 0) == 0) text = ReplaceAll(text, name, "");
            text = Link() + text;
        }
        return text;
    }

    // Sacrifices and errors pass through the hit description as well, so they need wording here.
    static std::string HitVerb(int32_t play) {
        switch (play) {
        case GameHit::SINGLE: return "singled";
        case GameHit::DOUBLE: return "doubled";
        case GameHit::TRIPLE: return "tripled";
        case GameHit::HOMERUN: return "homered";
        case GameHit::SACRIFICE: return "hit a sac fly";
        case GameHit::ERROR: return "advanced on an error";
        default: return "hit";
        }
    }

    std::string GetHitDescription(const BaseballTeam& batting, BaseballPitcher& pitcher, BaseballBatter& batter, int32_t play,
                                  int hitsCount, bool isFollow, const std::vector<const GameHit*>& runs, int scoring) {
        // hitsCount is the number of hits told before this one, so a template for the first hit
        // asks for 0.
        const auto& sample = Pick(data.HitsLabels, "HitsLabels", [&](const TreskoHitSample& s) { return Fits(s.HitsCount, hitsCount); });
        std::string text = ReplaceAll(sample.Text, BaseballTreskoEngine::BATTER_TOKEN, Name(batter));
        text = ReplaceAll(text, BaseballTreskoEngine::PITCHER_TOKEN, Name(pitcher));
        text = ReplaceAll(text, "PITCH", Pitch());
        text = ReplaceAll(text, "SPEED", Speed());
        text = ReplaceAll(text, "HITVERB", HitVerb(play));
        text = BaseProceduralTextEngine::ReplaceGenderTexts(text, batter);
        if (isFollow) {
            // In a linked sentence the pitcher is known already, so " from " and his name are cut.
            // This relies on Name giving the same placeholder as the call above.
            text = ReplaceAll(text, " from " + Name(pitcher), "");
            text = Link() + text;
        }
        // A play without runs ends its sentence here; otherwise the scoring label brings its own
        // ending.
        text += runs.empty() ? std::string(". ") : GetScoringLabel(batting, runs, scoring, play, batter, pitcher);
        return Expand(text);
    }

    // Lists who scored, adds the runs phrase and an interview on a line of its own, and may also
    // send the interview to the feed.
    std::string GetScoringLabel(const BaseballTeam& batting, const std::vector<const GameHit*>& runs, int scoring, int32_t play,
                                BaseballBatter& batter, BaseballPitcher& pitcher) {
        if (runs.empty()) return ". ";
        std::vector<std::string> names;
        for (const auto* run : runs) {
            // The batter is not listed as driving himself in. A runner the team does not know is
            // left out of the names too, but both still count in runs.size().
            if (run->hitterId == batter.Id) continue;
            if (const auto runner = batting.getBatterById(run->hitterId)) names.push_back(Name(*runner));
        }
        // One name stands alone, two read "A and B", three read "A, B and C".
        std::string label;
        for (size_t i = 0; i < names.size(); ++i)
            label += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
        // A batter who only drove himself in (a solo home run) names nobody.
        if (!label.empty()) label = ", scoring " + label;
        label += ReplaceAll(PickOfType(data.RunsLabels, "RunsLabels", scoring).Text, BaseballTreskoEngine::RUN_TOKEN, RunWord(runs.size()));

        // A home run has interviews of its own, whatever it did to the score.
        const int interviewType = play == GameHit::HOMERUN ? BaseballTreskoEngine::SCORING_HOME_RUN : scoring;
        const auto& sample = PickOfType(data.RunsInterviews, "RunsInterviews", interviewType);
        std::string interview = ReplaceAll(sample.Text, BaseballTreskoEngine::PITCHER_DESC_TOKEN, GetPitcherDescription(pitcher));
        interview = ReplaceAll(interview, BaseballTreskoEngine::PITCHER_TOKEN, Name(pitcher));
        interview = ReplaceAll(interview, BaseballTreskoEngine::BATTER_DESC_TOKEN, GetBatterDescription(batter));
        interview = ReplaceAll(interview, BaseballTreskoEngine::BATTER_TOKEN, Name(batter));
        interview = ReplaceAll(interview, BaseballTreskoEngine::RUN_TOKEN, RunWord(runs.size()));
        interview = values.Replace(interview, BaseballTreskoEngine::COACH_TOKEN, batting.CoachName);
        interview = Expand(BaseProceduralTextEngine::ReplaceGenderTexts(interview, batter));
        // The roll is made only for samples that allow it. The feed gets the same wording as the
        // article.
        if (sample.CanBeUsedForPersona && RandomExtension::RollD100() <= 74) PostInterview(interview);
        return label + "\n" + interview;
    }

    // The feed is an extra: if the persona engine cannot be had, the interview is not posted and
    // the recap goes on.
    void PostInterview(const std::string& interview) {
        std::shared_ptr<BaseballPersonaEngine> feed;
        // A logic_error from the engine's getter is logged and swallowed. An engine for another
        // sport makes the cast null, which ends the method quietly.
        try {
            feed = std::dynamic_pointer_cast<BaseballPersonaEngine>(DataContainer::Instance().GetPersonaEngine());
        } catch (const std::logic_error& e) {
            Logger::LogWarning(std::string("A recap's interview stays out of the feed: ") + e.what());
        }
        if (!feed) return;
        // The feed does not know this recap's placeholders, so they are turned into markup before
        // the message leaves.
        if (const auto reporter = feed->GetRandomReporter()) feed->AddTreskoInterviewMessage(*reporter, values.ResolveMarkup(interview));
    }

    // Closes a half-inning: adds the summary and the extra line where wanted, then mends the
    // joints between the sentences.
    std::string TransformArticleForInning(bool summarise, bool additional, const Inning& inning, const BaseballTeam& batting,
                                          const BaseballTeam& pitching, std::string text, const Game& game,
                                          BaseballPitcher& pitcher) {
        // Counts the runs of the whole half-inning, including those of plays the telling left out.
        const int runs = RunsIn(*inning.listHits);
        const auto teams = [&](std::string t) {
            t = ReplaceAll(t, "BATTINGTEAM", TheName(batting));
            return ReplaceAll(t, "PITCHINGTEAM", TheName(pitching));
        };
        // Four runs or more are needed. With exactly three, no total is added even when the
        // telling stopped early.
        if (summarise && runs > 3) {
            const auto& sample = Pick(data.InningManyRunsLabel, "InningManyRunsLabel", [](const TreskoSample&) { return true; });
            text += ReplaceAll(teams(sample.Text), "RUNS", BaseballTreskoEngine::PluralizeWithNo("run", runs));
        }
        if (additional) text += teams(PickOfType(data.InningAdditionnalInfo, "InningAdditionnalInfo", game.gameType).Text);
        // The pairs run in this order over the same text, and a later one works on what an earlier
        // one made. "flied out. , then  he" first becomes "flied out, then  he" and then loses the
        // double blank.
        for (const auto& [from, to] : std::initializer_list<std::pair<const char*, const char*>>{
                 {". , ", ", "}, {"then  ", "then "}, {"and  ", "and "}, {"and Then ", "and then "}, {"then Then", "then"}, {". the ", ". The "}})
            text = ReplaceAll(text, from, to);
        const std::string name = Name(pitcher);
        // Where one sentence ends with the pitcher and the next begins with him, the second
        // mention becomes a capitalised pronoun.
        return ReplaceAll(text, name + ". " + name, name + ". " + StringExtensions::UcFirst(pitcher.GetGenderArticle()));
    }

    // ---- The starters ----
    std::string GeneratePitchingReports(const BaseballGameScore& score, const BaseballTeam& home, const BaseballTeam& visitor,
                                        const std::vector<Inning>& homeInnings, const std::vector<Inning>& visitorInnings) {
        // The sides are crossed: the home starter is found in the half-innings in which the
        // visitors batted, and the visiting starter in the home side's.
        const std::string homeReport = GeneratePitcherReport(score, home, visitorInnings);
        const std::string visitorReport = GeneratePitcherReport(score, visitor, homeInnings);
        std::string text = homeReport + writer.PARAGRAPH_SEPARATOR + ListExtensions::Sample(writer.pitchersReportLinks);
        // The second report continues the linking phrase, so its first letter is made small.
        if (!visitorReport.empty()) text += StringExtensions::LcFirst(visitorReport);
        return text;
    }

    // Takes the pitcher of the first half-inning as the starter, tallies his half-innings and
    // fills a performance text and an expectation text. It is empty when there is no such entry or
    // the team does not know him.
    std::string GeneratePitcherReport(const BaseballGameScore& score, const BaseballTeam& team, const std::vector<Inning>& innings) {
        if (innings.empty() || innings.front().listHits->empty() || !innings.front().listHits->front()) return {};
        const std::string starterId = innings.front().listHits->front()->hitterId;
        const auto pitcher = team.getPitcherById(starterId);
        if (!pitcher) return {};
        const int bucket = BaseballTreskoEngine::PitcherPerformanceBucket(score.GetGameScoreForPitcher(team));
        // Buckets 80 and 90 are a strong game (2), 60 and 70 a middling one (1), 40 and 50 a weak
        // one (0).
        const int gameScoreType = bucket >= 80 ? 2 : bucket >= 60 ? 1 : 0;
        const double era = pitcher->SeasonEra();
        // A lower ERA is better: 2.50 still falls in category 2, 3.50 in category 1 and 3.60 in
        // category 0.
        const int category = era <= 2.5 ? 2 : era <= 3.5 ? 1 : 0;

        int inningsPitched = 0, hits = 0, runs = 0, strikeouts = 0;
        for (const auto& inning : innings) {
            const auto& list = *inning.listHits;
            // Half-innings opened by another pitcher are left out of his figures.
            if (list.empty() || !list.front() || list.front()->hitterId != starterId) continue;
            for (const auto& hit : list) {
                if (!hit) continue;
                // His own entry in a list marks a half-inning of pitching, so counting his id
                // counts innings rather than outs.
                if (hit->hitterId == starterId) ++inningsPitched;
                if (hit->IsHit()) ++hits;
                if (hit->result == GameHit::RUN) ++runs;
                if (hit->result == GameHit::STRIKEOUT) ++strikeouts;
            }
        }
        std::string text = Pick(data.PitcherPerformance, "PitcherPerformance",
                                [&](const TreskoPitcherSample& s) { return s.Performance == bucket; }).Text;
        // Compares how he did today with how he has done this season, so the templates need an
        // entry for each pairing of the three categories with the three game types.
        text += Pick(data.PitcherPerformanceExpectations, "PitcherPerformanceExpectations", [&](const TreskoPitcherSample& s) {
                    return s.PlayerRatingCategory == category && s.GameScoreType == gameScoreType;
                }).Text;
        text = ReplaceAll(text, BaseballTreskoEngine::PITCHER_DESC_TOKEN, GetPitcherDescription(*pitcher));
        text = ReplaceAll(text, BaseballTreskoEngine::PITCHER_TOKEN, Name(*pitcher));
        text = ReplaceAll(text, "GHITS", BaseballTreskoEngine::PluralizeWithNo("hit", hits));
        text = ReplaceAll(text, "GRUNS", BaseballTreskoEngine::PluralizeWithNo("run", runs));
        text = ReplaceAll(text, "GIP", BaseballTreskoEngine::PluralizeWithNo("inning", inningsPitched));
        text = ReplaceAll(text, "GK", BaseballTreskoEngine::PluralizeWithNo("K", strikeouts));
        char eraText[32];
        std::snprintf(eraText, sizeof eraText, "%.2f ERA", era);
        text = ReplaceAll(text, "ERA", eraText);
        text = ReplaceAll(text, "WINRECORD", std::to_string(pitcher->SeasonWins) + "-" + std::to_string(pitcher->SeasonLoses));
        text = ReplaceAll(text, "TEAM", Plain(team.Name));
        text = ReplaceAll(text, "CITY", Plain(team.City));
        text = values.Replace(text, BaseballTreskoEngine::COACH_TOKEN, team.CoachName);
        // A team name put in after a full stop brings a small "the", which gets its capital here.
        text = ReplaceAll(text, ". the ", ". The ");
        // The report is about the pitcher, so the gender forms follow him and not a batter.
        return Expand(BaseProceduralTextEngine::ReplaceGenderTexts(text, *pitcher));
    }

    // The index picks a phrase from one of the writer's string tables, so the order of those
    // tables is fixed by the callers below.
    std::string Alternative(const std::vector<std::string>& alternatives, size_t index, const Npc& player) {
        // A short string table falls back to the name rather than to nothing.
        return index < alternatives.size() && !alternatives[index].empty() ? alternatives[index] : Name(player);
    }

    // One draw picks the kind of description by bands: hand, level, a general phrase, role,
    // nickname or MVP, and from 70 up the plain name. A band that has nothing fitting for this
    // pitcher falls through to a later one.
    std::string GetPitcherDescription(BaseballPitcher& pitcher) {
        const auto& alt = writer.pitcherAltDescriptions;
        const int x = RandomExtension::NextInt(0, 99);
        if (x < 15) {
            // Left-handers have two phrases to choose from, 0 and 1; the other pitchers share
            // phrase 2.
            if (pitcher.hand == BaseballPlayer::HAND_LEFT) return Alternative(alt, RandomExtension::RollD100() <= 49 ? 0 : 1, pitcher);
            return Alternative(alt, 2, pitcher);
        }
        // A pitcher who is no all-star, legend or rookie goes on to the next test, so a draw of 20
        // gives him the general phrase 5.
        if (x < 35) {
            if (pitcher.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR) return Alternative(alt, 3, pitcher);
            if (pitcher.IsLegendary()) return Alternative(alt, 4, pitcher);
            if (pitcher.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE) return Alternative(alt, 8, pitcher);
        }
        if (x < 50) return Alternative(alt, 5, pitcher);
        if (x < 60) return Alternative(alt, pitcher.IsStarter ? 6 : 7, pitcher);
        // With neither a nickname nor an MVP title he ends up with his name.
        if (x < 70) {
            if (!pitcher.Nickname.empty()) return Plain(pitcher.Nickname);
            if (pitcher.IsMvp()) return Alternative(alt, 9, pitcher);
        }
        return Name(pitcher);
    }

    // Works like the pitcher's version with other bands: up to 9 the hand, 10 to 29 the level, 30
    // to 59 the nickname, and from 60 the name. At 20 a batter without a special level goes on to
    // his nickname, then to the MVP phrase, then to his name.
    std::string GetBatterDescription(BaseballBatter& batter) {
        const auto& alt = writer.batterAltDescriptions;
        const int d = RandomExtension::RollD100();
        if (d <= 9) return Alternative(alt, batter.hand == BaseballPlayer::HAND_LEFT ? 1 : 0, batter);
        if (d <= 29) {
            if (batter.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE) return Alternative(alt, 4, batter);
            if (batter.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR) return Alternative(alt, 2, batter);
            if (batter.IsLegendary()) return Alternative(alt, 3, batter);
        } else if (d >= 60) {
            return Name(batter);
        }
        if (!batter.Nickname.empty()) return Plain(batter.Nickname);
        return batter.IsMvp() ? Alternative(alt, 5, batter) : Name(batter);
    }

    // ---- The conclusion and the title ----
    std::string ConclusionTokens(std::string text, const BaseballTeam& winner, const BaseballTeam& loser, const TreskoTeamStats& w,
                                 const TreskoTeamStats& l, int winnerScore, int loserScore) {
        text = ReplaceAll(text, "WINNERCITY", Plain(winner.City));
        text = ReplaceAll(text, "LOSERCITY", Plain(loser.City));
        text = ReplaceAll(text, "WINNERSCORE", std::to_string(winnerScore));
        text = ReplaceAll(text, "LOSERSCORE", std::to_string(loserScore));
        text = ReplaceAll(text, "WWINS", std::to_string(w.wins));
        text = ReplaceAll(text, "WLOSSES", std::to_string(w.loses));
        text = ReplaceAll(text, "LWINS", std::to_string(l.wins));
        return ReplaceAll(text, "LLOSSES", std::to_string(l.loses));
    }

    // In the playoffs one template is the whole conclusion. Otherwise the closing line is followed
    // by the standings, told together when the two teams share a conference and one by one when
    // they do not.
    std::string GenerateArticleConclusion(const BaseballTeam& winner, const BaseballTeam& loser, const TreskoTeamStats& winnerStats,
                                          const TreskoTeamStats& loserStats, int winnerScore, int loserScore, int gameType,
                                          bool isPlayoffs) {
        if (isPlayoffs) {
            const auto& sample = Pick(data.ArticleConclusionsPlayoffs, "ArticleConclusionsPlayoffs", [](const TreskoSample&) { return true; });
            return ConclusionTokens(sample.Text, winner, loser, winnerStats, loserStats, winnerScore, loserScore);
        }
        std::string text = ConclusionTokens(PickOfTypeOrAny(data.ArticleConclusions, "ArticleConclusions", gameType).Text, winner,
                                            loser, winnerStats, loserStats, winnerScore, loserScore) +
                           "\n";
        if (winner.Conference == loser.Conference)
            return text + DescribeSameDivisionTeamsStandings(winner, loser, winnerStats, loserStats);
        // One draw after the other: the winner's line first.
        text += DescribeTeamStandings(winner, winnerStats) + "\n";
        return text + DescribeTeamStandings(loser, loserStats);
    }

    static std::string UpperThe(std::string text) {
        // Index 3 is the t right after "<b>". Text that starts in another way is left alone.
        if (text.rfind("<b>the", 0) == 0) text[3] = 'T';
        return text;
    }

    std::string DescribeTeamStandings(const BaseballTeam& team, const TreskoTeamStats& stats) {
        const bool isFirst = stats.rank == 1;
        // Behind marks the templates for teams that are not first, so a leader draws from those
        // where it is false.
        const auto& sample = Pick(data.ArticleConclusionsStanding, "ArticleConclusionsStanding",
                                  [&](const TreskoConclusionSample& s) { return s.Behind == !isFirst; });
        std::string text = sample.Text;
        if (isFirst) {
            text = ReplaceAll(text, "LEAD", std::to_string(stats.lead));
            text = ReplaceAll(text, BaseballTreskoEngine::GAME_TOKEN, stats.lead < 2 ? "game" : "games");
        } else {
            text = ReplaceAll(text, "GB", std::to_string(stats.gb));
            text = ReplaceAll(text, BaseballTreskoEngine::GAME_TOKEN, stats.gb == 1 ? "game" : "games");
            // FIRSTTEAM contains TEAM, so it must be filled before the team's own name below.
            text = ReplaceAll(text, "FIRSTTEAM",
                              stats.firstRankedTeam ? StringExtensions::Bold(CompleteName(*stats.firstRankedTeam)) : std::string("F"));
        }
        text = UpperThe(ReplaceAll(text, "TEAM", StringExtensions::Bold(CompleteName(team))));
        return Expand(text);
    }

    // Names the better-ranked team first, whichever of them won. Any template in the list will do,
    // as there is no type to match.
    std::string DescribeSameDivisionTeamsStandings(const BaseballTeam& winner, const BaseballTeam& loser, const TreskoTeamStats& w,
                                                   const TreskoTeamStats& l) {
        const auto& sample = Pick(data.ArticleConclusionsSameDivision, "ArticleConclusionsSameDivision", [](const TreskoSample&) { return true; });
        const bool winnerFirst = w.rank < l.rank;
        const BaseballTeam& first = winnerFirst ? winner : loser;
        const BaseballTeam& second = winnerFirst ? loser : winner;
        // The gap between the two, not to the conference leader: neither may be first.
        const int gap = winnerFirst ? l.gb - w.gb : w.gb - l.gb;
        // With the winner second and 3 games back and the loser fourth and 7 back, the gap is 7 -
        // 3 = 4 games.
        std::string text = ReplaceAll(sample.Text, "GB", std::to_string(gap));
        text = ReplaceAll(text, BaseballTreskoEngine::GAME_TOKEN, gap == 1 ? "game" : "games");
        text = ReplaceAll(text, "FIRSTTEAM", StringExtensions::Bold(CompleteName(first)));
        text = ReplaceAll(text, "SECONDTEAM", StringExtensions::Bold(CompleteName(second)));
        return UpperThe(text);
    }

    // LOSER takes the bare team name, while PTEAM and OTEAM take the article, city and name. The
    // first letter is raised at the end because a title may open with such a "the".
    std::string GetArticleTitle(int gameType, const BaseballTeam& winner, const BaseballTeam& loser) {
        std::string text = PickOfTypeOrAny(data.ListArticleTitles, "ListArticleTitles", gameType).Text;
        text = ReplaceAll(text, "PTEAM", CompleteName(winner));
        text = ReplaceAll(text, "LOSER", Plain(loser.Name));
        text = ReplaceAll(text, "OTEAM", CompleteName(loser));
        return StringExtensions::UcFirst(text);
    }
};

// The base stores the templates first; the phrase tables come from the string provider and are
// loaded separately.
void BaseballTreskoEngine::Init(std::shared_ptr<const TreskoData> data) {
    BaseTreskoEngine::Init(std::move(data));
    LoadStringTables();
}

void BaseballTreskoEngine::LoadStringTables() {
    const auto* strings = DataContainer::Instance().StringProvider;
    // The loaded flag stays false here, so GetArticleAboutGame tries again when an article is
    // asked for.
    if (!strings) return;
    stringTablesLoaded = true;
    pitchLabels = strings->GetStringArray("tresko_pitches");
    outLabels = strings->GetStringArray("tresko_outs");
    linkLabels = strings->GetStringArray("tresko_links");
    pitchersReportLinks = strings->GetStringArray("tresko_pitchers_report");
    batterAltDescriptions = strings->GetStringArray("tresko_batter_alt_desc");
    // The positions in both description tables matter: GetPitcherDescription asks for 0 to 9 and
    // GetBatterDescription for 0 to 5. A short table makes them use the player's name.
    pitcherAltDescriptions = strings->GetStringArray("tresko_pitcher_alt_desc");
    scoreAdjectives = strings->GetStringArray("game_adjectives");
    topLabel = strings->GetString("tresko_inning_top");
    bottomLabel = strings->GetString("tresko_inning_bottom");
}

// Checks the types and the templates before anything is written, so a wrong sport or a writer
// without templates leaves no half-made article behind.
std::string BaseballTreskoEngine::GetArticleAboutGame(const PersonaCommentator& commentator, const GameScore& gameScore,
                                                      const SportsTeam& winnerTeam, const SportsTeam& loserTeam,
                                                      const TreskoTeamStats& winnerStats, const TreskoTeamStats& loserStats,
                                                      bool isPlayoffs, bool, bool addPersonaMessage) {
    const auto* score = dynamic_cast<const BaseballGameScore*>(&gameScore);
    const auto* winner = dynamic_cast<const BaseballTeam*>(&winnerTeam);
    const auto* loser = dynamic_cast<const BaseballTeam*>(&loserTeam);
    if (!score || !winner || !loser) throw std::invalid_argument("a baseball recap needs a baseball game and its two teams");
    if (!treskoData) throw std::runtime_error("the article writer has no templates");
    // A writer made before the string tables were there reads them now.
    if (!stringTablesLoaded) LoadStringTables();
    // A new recap for each article, so placeholders and names from one game cannot turn up in the
    // next.
    BaseballGameRecap recap(*this, *treskoData);
    return recap.Write(commentator, *score, *winner, *loser, winnerStats, loserStats, isPlayoffs, addPersonaMessage);
}

// Works out the playoff state from the season and passes the rest through. The season may be null,
// and the game is then told as a regular one, with standings.
std::string BaseballTreskoEngine::CreateArticleAboutGamescore(const Season* season, const GameScore& gameScore,
                                                              const SportsTeam& winnerTeam, const SportsTeam& loserTeam,
                                                              const TreskoTeamStats& winnerStats,
                                                              const TreskoTeamStats& loserStats,
                                                              const PersonaCommentator& commentator, bool addPersonaMessage) {
    const bool isPlayoffs = season && season->IsInPlayoffs();
    const bool isInFinale = season && !season->ListPlayoffsFinaleTeamIds.empty() && winnerStats.PlayoffsWins > 3;
    return GetArticleAboutGame(commentator, gameScore, winnerTeam, loserTeam, winnerStats, loserStats, isPlayoffs, isInFinale,
                               addPersonaMessage);
}

} // namespace VexoEngine20
