// The draft rankings builder of BasePostmanEngine: an article about the year's picks, stored by
// the article writer, and the mail that announces it.
#include <string>

#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/StringExtensions.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/league/SportsPlayer.h"
#include "engine/league/SportsTeam.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/text/articles/ITreskoEngine.h"
#include "engine/text/feed/IPersonaEngine.h"
#include "engine/text/feed/PersonaData.h"
#include "engine/text/inbox/BasePostmanEngine.h"

namespace VexoEngine20 {
namespace {

// A name shown in bold as typed: nothing in it opens a tag.
std::string BoldName(std::string_view name) { return StringExtensions::Bold(VerbatimValues::EscapeMarkup(name)); }

// The university at the player's position in the authored list; empty when there is none there.
std::string UniversityNameAt(int32_t position) {
    const auto metadatas = UniversityEngine::GetInstance().UniversityMetadatas;
    // With three entries, positions 0 to 2 pass. Position 3, a negative position, a list that
    // isn't loaded or a null entry all end in the warning and an empty name, so the caller can
    // still write its article.
    if (!metadatas || position < 0 || static_cast<size_t>(position) >= metadatas->ListMetadatas.size() ||
        !metadatas->ListMetadatas[static_cast<size_t>(position)]) {
        Logger::LogWarning("Inbox: no university at position " + std::to_string(position) +
                           " for the draft rankings; the article names none");
        return {};
    }
    return metadatas->ListMetadatas[static_cast<size_t>(position)]->Name;
}

} // namespace

// Each check that can stop the mail runs before the article is created, so an early return leaves
// neither an article nor a mail behind. A missing university or reporter doesn't stop it.
void BasePostmanEngine::SendPostDraftRankingMessage(IPersonaEngine& personaEngine, ITreskoEngine& treskoEngine,
                                                    const TeamIdAndPlayers& mapTeamIdAndPlayers,
                                                    const TeamList& listRankedTeams,
                                                    const std::vector<int32_t>& listTeamPoints,
                                                    const std::string& playerTeamId) {
    if (!postmanData) {
        Logger::LogWarning("Inbox: no sport templates loaded, no mail sent");
        return;
    }
    const auto article = ListExtensions::Sample(postmanData->listPostDraftRankingArticles);
    const auto announce = ListExtensions::Sample(postmanData->listPostDraftRankingMessages);
    if (!article || !announce) {
        Logger::LogWarning("Inbox: no template in listPostDraftRankingArticles or listPostDraftRankingMessages, no mail sent");
        return;
    }
    // This has to come before the keys are read below, because front() needs at least one key.
    if (mapTeamIdAndPlayers.empty()) {
        Logger::LogWarning("Inbox: a draft without picks has no rankings to write, no mail sent");
        return;
    }
    // The article features one team, the first key of the map, and one player sampled from that
    // team's own picks rather than from the whole draft.
    const std::string firstTeamId = mapTeamIdAndPlayers.keys().front();
    const std::shared_ptr<SportsPlayer> prospect = ListExtensions::Sample(mapTeamIdAndPlayers.at(firstTeamId));
    std::shared_ptr<SportsTeam> featured;
    // The map holds only the id, so the team object is looked up in the ranked list. Null entries
    // are passed over.
    for (const auto& team : listRankedTeams)
        if (team && team->Id == firstTeamId) {
            featured = team;
            break;
        }
    if (!prospect || !featured) {
        Logger::LogWarning("Inbox: the first pick of the draft rankings or its team is missing, no mail sent");
        return;
    }

    std::string ranking;
    for (size_t i = 0; i < listRankedTeams.size(); ++i) {
        const auto& team = listRankedTeams[i];
        // A null team is left out but keeps its place: with the second of three teams null, the
        // lines read 1. and 3., and the points still match by index.
        if (!team) continue;
        // A points list shorter than the team list gives the remaining teams 0.
        const int32_t points = i < listTeamPoints.size() ? listTeamPoints[i] : 0;
        std::string line = std::to_string(i + 1) + ". " + VerbatimValues::EscapeMarkup(team->teamCompleteName()) + " (" +
                           std::to_string(points) + "/80)<br/>";
        ranking += team->Id == playerTeamId ? "<b>" + line + "</b>" : line;
    }

    VerbatimValues values;
    std::string body = article->body;
    body = values.ReplaceMarkup(body, "PLAYER", BoldName(prospect->Name));
    body = values.ReplaceMarkup(body, "UNIVERSITY", BoldName(UniversityNameAt(prospect->UniversityId)));
    body = values.ReplaceMarkup(body, "TEAM", BoldName(featured->getTeamCompleteName(true)));
    // The ranking goes in without BoldName because it carries its own tags; escaping it here would
    // show them as text. The team names in it were escaped line by line above.
    body = values.ReplaceMarkup(body, "RANKING", ranking);
    body = values.ResolveMarkup(body);

    const auto reporter = personaEngine.GetRandomReporter();
    // Used when no reporter is returned, so the article is still created, with a default persona.
    const PersonaCommentator none;
    const std::string articleId = treskoEngine.CreateArticleAboutDraftRankings(reporter ? *reporter : none,
                                                                               article->subject, body);
    // The article must exist first, since its id goes into the mail. Sender and subject come from
    // the article template, and only the body from the announcement.
    sendGenericMessage(article->sender, article->subject, announce->body, DRAFT_RANKINGS_TAG, articleId, {}, false);
}

} // namespace VexoEngine20
