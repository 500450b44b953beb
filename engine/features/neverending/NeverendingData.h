#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ValidationReport.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class RandomEvents;

// A story mail: -1 in id, chapter or day means none.
class NeverendingPlotMessage : public Platform::Record {
    VEXO_RECORD(NeverendingPlotMessage)
public:
    int32_t id = -1;
    std::string message;
    std::string subject;
    std::string sender;
    int32_t chapter = -1;
    int32_t day = -1;
    bool offersReward = false;
    bool repeat = false;

    void Visit(Platform::Archive& a) override;
};

// The rival coach's taunt after a rivalry game.
class NeverendingTauntMessage : public Platform::Record {
    VEXO_RECORD(NeverendingTauntMessage)
public:
    int32_t id = -1;
    std::string message;
    std::string subject;
    std::string sender;
    int32_t level = -1;
    int32_t reputation = -1;

    void Visit(Platform::Archive& a) override;
};

class NeverendingNpc : public Platform::Record {
    VEXO_RECORD(NeverendingNpc)
public:
    int32_t id = -1;
    std::string name;
    std::vector<std::shared_ptr<NeverendingPlotMessage>> listMessages;

    void Visit(Platform::Archive& a) override;
};

class Sponsor : public Platform::Record {
    VEXO_RECORD(Sponsor)
public:
    std::string Name;
    std::string Description;
    std::string Ceo;

    void Visit(Platform::Archive& a) override;
};

// The endless-season story's authored data.
class NeverendingData : public Platform::Record {
    VEXO_RECORD(NeverendingData)
public:
    static constexpr const char RESOURCE_PATH[] = "Data/Scriptables/Neverending/NeverendingData";
    static constexpr const char TEXTS_RESOURCE[] = "Data/neverending";

    using Messages = std::vector<std::shared_ptr<NeverendingPlotMessage>>;
    Messages listHiddenPlotMessages;
    Messages listRivalMessages;
    Messages listVantrelArrivalMessages;
    Messages listVantrelFirstYearMessages;
    Messages listVantrelFiredMessages;
    std::vector<std::shared_ptr<NeverendingTauntMessage>> listVantrelTauntMessages;
    // Percent: the Ombrelia chapter's daily event probability.
    int32_t OmbreliaChallengeProbability = 2;
    int32_t OmbreliaTrainingPointsReward = 0;
    Messages ListOmbreliaStartMessages;
    std::string OmbreliaFirstDialog;
    std::shared_ptr<RandomEvents> OmbreliaRandomEvents;
    std::vector<std::shared_ptr<Sponsor>> listSponsors;

    void Visit(Platform::Archive& a) override;
    static std::shared_ptr<NeverendingData> Load(std::string_view resourcePath = RESOURCE_PATH);
    void Validate(ValidationReport& report, std::string_view asset) const;

    // The story texts and sponsors of `textsResource` replace this asset's (a list the text does
    // not hold becomes empty); the Ombrelia fields stay as authored. A broken resource throws,
    // naming it, and changes nothing.
    void ImportFromJson(std::string_view textsResource = TEXTS_RESOURCE);
};

} // namespace VexoEngine20
