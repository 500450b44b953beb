/*
 * Writes the soccer feed after matches and transfers, and registers the makers of all soccer text
 * engines with the core container. After a match the old messages are cleared, the posts are
 * chosen by result and by the user's side, and the feed is saved at the end on both paths.
 * Registration stores factories, so the engines themselves are built when the container calls for
 * them.
 */
#include "engine/sports/soccer/text/SoccerTextGenerators.h"

#include <algorithm>

#include "engine/core/ConfigAsset.h"
#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/NumberExtensions.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/sports/soccer/game/SoccerGameScore.h"
#include "engine/sports/soccer/roster/SoccerTeam.h"
#include "engine/sports/soccer/text/SoccerPostmanEngine.h"
#include "engine/sports/soccer/text/SoccerTreskoEngine.h"
#include "engine/text/articles/TreskoData.h"
#include "engine/text/feed/PersonaData.h"

namespace VexoEngine20 {

void SoccerPersonaEngine::Init() { personaData = ConfigAsset::Load<PersonaData>(PERSONA_RESOURCE); }

// Keeps two views of the same match: user against opponent for the fans' posts, and winner against
// loser for interviews and summary. They coincide when the user wins and are swapped when the user
// loses.
void SoccerPersonaEngine::GenerateMessagesForGame(const IStringProvider& stringProvider, const SoccerGameScore& gameScore,
                                                  const SoccerTeam& homeTeam, const SoccerTeam& visitorTeam, bool isInPlayoffs,
                                                  const std::string& coachTeamId, int fanMessagesCount) {
    const PersonaData& data = SportData();
    ClearMessages();
    // Any id other than the home team's selects the visitors, so the coach's team is expected to
    // be one of the two.
    const SoccerTeam& userTeam = homeTeam.Id == coachTeamId ? homeTeam : visitorTeam;
    const SoccerTeam& otherTeam = &userTeam == &homeTeam ? visitorTeam : homeTeam;
    const int32_t home = gameScore.FinalHomeTeamScore;
    const int32_t visitor = gameScore.FinalVisitorTeamScore;
    // With equal scores this names the visitors as winner, which has no effect because the draw
    // branch below uses neither winner nor loser.
    const SoccerTeam& winner = home > visitor ? homeTeam : visitorTeam;
    const SoccerTeam& loser = &winner == &homeTeam ? visitorTeam : homeTeam;
    const int32_t high = std::max(home, visitor);
    const int32_t low = std::min(home, visitor);
    if (home == visitor) {
        AddTiedGameSummary(data, homeTeam.getTeamCompleteName(true), visitorTeam.getTeamCompleteName(true), high, low);
    } else {
        const bool isWin = winner.Id == coachTeamId;
        // Fan samples are narrowed to those marked for the user's result, and null samples are
        // dropped on the way.
        FanSampleList kept;
        for (const auto& sample : data.listMessagesFan)
            if (sample && (isWin ? sample->fromWinner : sample->fromLoser)) kept.push_back(sample);
        PlayerList lineup;
        for (const auto& p : userTeam.GetListPlayingPlayers()) lineup.push_back(p);
        for (int i = 0; i < fanMessagesCount; ++i) {
            AddFanMessage(kept, data, lineup, nullptr, userTeam, otherTeam, gameScore.id);
            // Interviews go with every second fan post, starting at the first, and need more than
            // two posts in all: 5 posts bring interviews at 0, 2 and 4, while 2 posts bring none.
            // A null journalist skips that interview.
            if (fanMessagesCount > 2 && i % 2 == 0)
                if (const auto journalist = ListExtensions::Sample(data.listJournalists))
                    AddPersonaInterview(*journalist, data.listMessagesInterview, winner, loser, gameScore.id);
        }
        AddEndSummaryForGame(stringProvider, data, winner.getTeamCompleteName(true), loser.getTeamCompleteName(true), high, low, isInPlayoffs,
                             gameScore.id);
        // The names are given as home and visitor here, not as winner and loser; the result
        // travels in the last argument.
        if (!isInPlayoffs) AddTeamMessageForGame(data, userTeam, homeTeam.Name, visitorTeam.Name, gameScore, isWin);
    }
    SaveMessages();
}

// A missing template gives an empty text and a missing commentator a default one, so the post is
// still added. Both scores are equal in a draw, so two goals each read "2-2".
void SoccerPersonaEngine::AddTiedGameSummary(const PersonaData& data, const std::string& homeTeamName, const std::string& visitorTeamName,
                                             int32_t highScore, int32_t lowScore) {
    const auto sample = ListExtensions::Sample(data.ListMessagesTiedGameEndSummary);
    const auto commentator = ListExtensions::Sample(data.listCommentators);
    VerbatimValues values;
    std::string text = sample ? sample->message : std::string();
    text = values.Replace(text, "HOMETEAM", homeTeamName);
    text = values.Replace(text, "VISITORTEAM", visitorTeamName);
    text = values.Replace(text, "SCORE", std::to_string(highScore) + "-" + std::to_string(lowScore));
    AddGenericMessage(commentator ? *commentator : PersonaCommentator{}, text, values, false, 9, std::string(), true);
}

void SoccerPersonaEngine::AddSoccerTradeMessage(const SportsTeam& sendingTeam, const SportsTeam& receivingTeam,
                                                const std::vector<std::string>& listSentPlayers, double money) {
    std::string names;
    // The separator is added once something has been collected, so two players "A" and "B" read
    // "A, B" and a single one has no comma.
    for (const auto& name : listSentPlayers) names += (names.empty() ? "" : ", ") + name;
    // TEAM is the beginning of TEAM2, so the longer token is listed first, as a replacement in
    // list order needs.
    AddJournalistPost(SportData().listTradeMessages, {Plain("COACH_PLAYERS", names), Plain("TEAM2", receivingTeam.getTeamCompleteName(true)),
                                                      Plain("TEAM", sendingTeam.getTeamCompleteName(true)),
                                                      Plain("MONEY", NumberExtensions::ToSimplePercentageString(money))});
}

// The row is completed before it is handed to the container for the soccer game type.
void RegisterSoccerTextGenerators() {
    auto row = DataContainer::MakeTextGeneratorFactories<SoccerPostmanEngine, SoccerPersonaEngine>();
    // The articles' data is loaded when this factory is called, not at registration, so a load
    // failure surfaces where the engine is created. The engine is initialised before it is
    // returned.
    row.CreateTresko = [] {
        auto engine = std::make_shared<SoccerTreskoEngine>();
        engine->Init(ConfigAsset::Load<TreskoData>(TreskoData::RESOURCE_PATH));
        return std::shared_ptr<ITreskoEngine>(engine);
    };
    row.CreateNeverending = [] { return std::shared_ptr<INeverendingEngine>(std::make_shared<SoccerNeverendingEngine>()); };
    DataContainer::SetTextGeneratorFactories(DataContainer::GameType::Soccer, row);
}

} // namespace VexoEngine20
