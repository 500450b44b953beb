#pragma once
#include <memory>
#include <string>

namespace VexoEngine20 {

class PersonaCourtSamples;
class BasketballPlayer;

// Live basketball commentary: match events may produce a line the screen then shows.
class IOnCourtPersonaEngine {
public:
    using PlayerPtr = std::shared_ptr<BasketballPlayer>;
    virtual ~IOnCourtPersonaEngine() = default;
    virtual void Init(std::shared_ptr<PersonaCourtSamples> samples) = 0;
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
