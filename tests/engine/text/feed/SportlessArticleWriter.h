/*
 * Turns the article engine into a concrete class by overriding its sport-specific article methods
 * with ones that ignore their arguments and return an empty string. Whatever else the engine does
 * is inherited unchanged, so a test that calls it runs the real code and meets empty text wherever
 * a sport's article would stand.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/text/articles/BaseTreskoEngine.h"

namespace VexoTests {

// The article writer without a sport: the sport's own articles come out empty, so a test reaches
// the shared articles, the magazine and their mails.
class SportlessArticleWriter : public VexoEngine20::BaseTreskoEngine {
public:
    using PersonaCommentator = VexoEngine20::PersonaCommentator;
    using GameScore = VexoEngine20::GameScore;
    using SportsTeam = VexoEngine20::SportsTeam;
    using TreskoTeamStats = VexoEngine20::TreskoTeamStats;

    // The override keyword ties each signature to the base class: if a parameter changes there,
    // this stops compiling instead of silently becoming an unrelated method.
    std::string GetArticleAboutGame(const PersonaCommentator&, const GameScore&, const SportsTeam&, const SportsTeam&,
                                    const TreskoTeamStats&, const TreskoTeamStats&, bool, bool, bool) override {
        return {};
    }
    std::string CreateArticleAboutAllStarGame(const PersonaCommentator&, const std::vector<TeamPlayer>&,
                                              const std::vector<TeamPlayer>&, const std::string&,
                                              const std::string&) override {
        return {};
    }
    std::string CreateArticleAboutPowerRankings(const PersonaCommentator&, const TeamList&, const std::string&) override {
        return {};
    }
    std::string CreateArticleAboutPositionPlayersOfYear(const PersonaCommentator&, const std::vector<TeamPlayer>&,
                                                        const std::vector<std::string>&,
                                                        const std::vector<std::string>&) override {
        return {};
    }
    // The season pointer is never read, so this override gives the same empty result for a null
    // season.
    std::string CreateArticleAboutGamescore(const VexoEngine20::Season*, const GameScore&, const SportsTeam&,
                                            const SportsTeam&, const TreskoTeamStats&, const TreskoTeamStats&,
                                            const PersonaCommentator&, bool) override {
        return {};
    }
};

} // namespace VexoTests
