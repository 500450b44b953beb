/*
 * Ties the endless-season story's texts and settings to their stored form. Load reads a whole
 * asset, and the Visit methods pair key strings with members, reaching the nested records through
 * the lists. ImportFromJson reads a second resource into the same type and takes over only part of
 * it. Validate walks the loaded lists and reports bad entries to the caller's report without
 * changing the data.
 */
#include "engine/features/neverending/NeverendingData.h"

#include "engine/core/ConfigAsset.h"
#include "engine/features/randomevents/RandomEvent.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

// An entry without an id keeps -1, and the story engine skips it once the profile's last sent id
// is -1 or higher.
void NeverendingPlotMessage::Visit(Platform::Archive& a) {
    a.Field("id", id);
    a.Field("message", message);
    a.Field("subject", subject);
    a.Field("sender", sender);
    a.Field("chapter", chapter);
    a.Field("day", day);
    a.Field("offersReward", offersReward);
    a.Field("repeat", repeat);
}

void NeverendingTauntMessage::Visit(Platform::Archive& a) {
    a.Field("id", id);
    a.Field("message", message);
    a.Field("subject", subject);
    a.Field("sender", sender);
    a.Field("level", level);
    a.Field("reputation", reputation);
}

void NeverendingNpc::Visit(Platform::Archive& a) {
    a.Field("id", id);
    a.Field("name", name);
    a.Field("listMessages", listMessages);
}

void Sponsor::Visit(Platform::Archive& a) {
    a.Field("Name", Name);
    a.Field("Description", Description);
    a.Field("Ceo", Ceo);
}

// The keys follow the member names letter for letter, with upper and lower case mixed.
// ImportFromJson's resource is read as this same type, so a changed key touches both resources.
void NeverendingData::Visit(Platform::Archive& a) {
    a.Field("listHiddenPlotMessages", listHiddenPlotMessages);
    a.Field("listRivalMessages", listRivalMessages);
    a.Field("listVantrelArrivalMessages", listVantrelArrivalMessages);
    a.Field("listVantrelFirstYearMessages", listVantrelFirstYearMessages);
    a.Field("listVantrelFiredMessages", listVantrelFiredMessages);
    a.Field("listVantrelTauntMessages", listVantrelTauntMessages);
    a.Field("OmbreliaChallengeProbability", OmbreliaChallengeProbability);
    a.Field("OmbreliaTrainingPointsReward", OmbreliaTrainingPointsReward);
    a.Field("ListOmbreliaStartMessages", ListOmbreliaStartMessages);
    a.Field("OmbreliaFirstDialog", OmbreliaFirstDialog);
    a.Field("OmbreliaRandomEvents", OmbreliaRandomEvents);
    a.Field("listSponsors", listSponsors);
}

std::shared_ptr<NeverendingData> NeverendingData::Load(std::string_view resourcePath) {
    return ConfigAsset::Load<NeverendingData>(resourcePath);
}

void NeverendingData::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    c.Percent(OmbreliaChallengeProbability, "OmbreliaChallengeProbability");
    c.NotNegative(OmbreliaTrainingPointsReward, "OmbreliaTrainingPointsReward");
    // These six lists share the Messages type, so one loop can walk pointers to them. The first
    // element spells out std::pair, which gives the braced others their type. NotNull guards the
    // dereference after it, and an empty list adds no finding.
    for (const auto& [list, name] : {std::pair{&listHiddenPlotMessages, "listHiddenPlotMessages"},
                                     {&listRivalMessages, "listRivalMessages"},
                                     {&listVantrelArrivalMessages, "listVantrelArrivalMessages"},
                                     {&listVantrelFirstYearMessages, "listVantrelFirstYearMessages"},
                                     {&listVantrelFiredMessages, "listVantrelFiredMessages"},
                                     {&ListOmbreliaStartMessages, "ListOmbreliaStartMessages"}})
        for (size_t i = 0; i < list->size(); ++i)
            if (c.NotNull((*list)[i], AssetCheck::At(name, i))) c.NonEmpty((*list)[i]->message, AssetCheck::At(name, i) + ".message");
    // The taunts hold another record type, so their list cannot join the pairs above.
    for (size_t i = 0; i < listVantrelTauntMessages.size(); ++i)
        if (c.NotNull(listVantrelTauntMessages[i], AssetCheck::At("listVantrelTauntMessages", i)))
            c.NonEmpty(listVantrelTauntMessages[i]->message, AssetCheck::At("listVantrelTauntMessages", i) + ".message");
    for (size_t i = 0; i < listSponsors.size(); ++i)
        if (c.NotNull(listSponsors[i], AssetCheck::At("listSponsors", i))) c.NonEmpty(listSponsors[i]->Name, AssetCheck::At("listSponsors", i) + ".Name");
    // The events are optional. The suffix on the asset name shows that a finding lies in the
    // nested object; the view becomes a std::string first so that text can be appended.
    if (OmbreliaRandomEvents) OmbreliaRandomEvents->Validate(report, std::string(asset) + " (OmbreliaRandomEvents)");
}

void NeverendingData::ImportFromJson(std::string_view textsResource) {
    // Read and checked whole before anything is copied.
    const auto texts = ConfigAsset::Load<NeverendingData>(textsResource);
    // Only the pointers are copied: the records stay alive through these lists after texts is
    // gone. The old records are released unless someone else still holds them, so a reference into
    // a list must not be kept across an import.
    listHiddenPlotMessages = texts->listHiddenPlotMessages;
    listRivalMessages = texts->listRivalMessages;
    listVantrelArrivalMessages = texts->listVantrelArrivalMessages;
    listVantrelFirstYearMessages = texts->listVantrelFirstYearMessages;
    listVantrelFiredMessages = texts->listVantrelFiredMessages;
    listVantrelTauntMessages = texts->listVantrelTauntMessages;
    listSponsors = texts->listSponsors;
}

} // namespace VexoEngine20
