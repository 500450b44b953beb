#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sports/basketball/text/IOnCourtPersonaEngine.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class ValidationReport;

// One commentary template; "OPLAYER" and "DPLAYER" stand for the players of the event.
class PersonaCourtSample : public Platform::Record {
    VEXO_RECORD(PersonaCourtSample)
public:
    enum class Trigger : int32_t { DUNK = 0, THREE = 1, STEALS = 2, BLOCKS = 3, AND_ONE = 4, HOT_STREAK = 5 };

    int32_t Id = 0;
    std::string Text;
    Trigger SampleTrigger = Trigger::DUNK;

    void Visit(Platform::Archive& a) override;
};

// The authored commentary lines, at least one for every trigger.
class PersonaCourtSamples : public Platform::Record {
    VEXO_RECORD(PersonaCourtSamples)
public:
    static constexpr std::string_view RESOURCE = "Data/PersonaCourtSamples";
    static constexpr int32_t TRIGGERS_COUNT = 6;

    std::vector<std::shared_ptr<PersonaCourtSample>> ListSamples;

    void Visit(Platform::Archive& a) override;
    void Validate(ValidationReport& report, std::string_view asset) const;

    // Reads and validates the asset; a missing or bad file throws, naming the file and member.
    static std::shared_ptr<PersonaCourtSamples> Load(std::string_view resourcePath = RESOURCE);
    // The asset, else (logged, with the reason) the few lines built in.
    static std::shared_ptr<PersonaCourtSamples> LoadOrBuiltIn(std::string_view resourcePath = RESOURCE);
    // One plain line for every trigger, for a game without its asset.
    static std::shared_ptr<PersonaCourtSamples> BuiltIn();
};

// Turns remarkable events of a live game into one line at a time: while a line waits for the
// view, further events are dropped.
class OnCourtPersonaEngine : public IOnCourtPersonaEngine {
public:
    static inline const std::string OFFENSIVE_PLAYER_TOKEN = "OPLAYER";
    static inline const std::string DEFENSIVE_PLAYER_TOKEN = "DPLAYER";

    void Init(std::shared_ptr<PersonaCourtSamples> samples) override { personaData = std::move(samples); }
    void OnDunk(const PlayerPtr& oPlayer, const PlayerPtr& dPlayer) override;
    void OnThreePointer(const PlayerPtr& oPlayer) override;
    void OnSteal(const PlayerPtr& oPlayer, const PlayerPtr& dPlayer) override;
    void OnBlock(const PlayerPtr& oPlayer, const PlayerPtr& dPlayer) override;
    void OnAndOne(const PlayerPtr& oPlayer) override;
    void OnHotStreak(const PlayerPtr& oPlayer) override;
    std::string GetTextToDisplay() override { return textToDisplay; }
    std::string GetFeaturedPlayerId() override { return featuredPlayerId; }
    void OnTextDisplayed() override { textToDisplay.clear(); }

    bool CanPost(int probability) const;
    std::shared_ptr<PersonaCourtSample> GetSampleForTrigger(PersonaCourtSample::Trigger trigger) const;
    static std::string ReplaceCommonStrings(std::string text, const BasketballPlayer* oPlayer,
                                            const BasketballPlayer* dPlayer);

private:
    void Post(PersonaCourtSample::Trigger trigger, int chance, const PlayerPtr& oPlayer, const PlayerPtr& dPlayer,
              const PlayerPtr& featured);

    std::shared_ptr<PersonaCourtSamples> personaData;
    std::string textToDisplay;
    std::string featuredPlayerId;
};

} // namespace VexoEngine20
