#pragma once
// Live commentary of a court game: match events may produce one line that the screen then shows.
// Written once below the sports; a sport names it with its own player and samples types, e.g.
//     using IOnCourtPersonaEngine = CourtCommentary<BasketballPlayer, PersonaCourtSamples>;
#include <memory>
#include <string>

namespace VexoEngine20 {

template <class Player, class Samples>
class CourtCommentary {
public:
    using PlayerPtr = std::shared_ptr<Player>;
    virtual ~CourtCommentary() = default;
    virtual void Init(std::shared_ptr<Samples> samples) = 0;
    virtual void OnDunk(const PlayerPtr& oPlayer, const PlayerPtr& dPlayer) = 0;
    virtual void OnThreePointer(const PlayerPtr& oPlayer) = 0;
    virtual void OnSteal(const PlayerPtr& oPlayer, const PlayerPtr& dPlayer) = 0;
    virtual void OnBlock(const PlayerPtr& oPlayer, const PlayerPtr& dPlayer) = 0;
    virtual void OnAndOne(const PlayerPtr& oPlayer) = 0;
    virtual void OnHotStreak(const PlayerPtr& oPlayer) = 0;
    virtual std::string GetTextToDisplay() = 0;
    virtual std::string GetFeaturedPlayerId() = 0;
    virtual void OnTextDisplayed() = 0;
};

} // namespace VexoEngine20
