#pragma once
// The authored story of the prodigy mode for its story screens: acts of chapters, each an event
// of branches whose choices lead to the next branch. No rule of the engine walks them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class ProdigyEventBranchChoice : public Platform::Record {
    VEXO_RECORD(ProdigyEventBranchChoice)
public:
    std::string Id = RandomExtension::GenerateId();
    std::string Text;
    // The branch that follows.
    std::string NextBranchId;
    std::string Mood;

    ProdigyEventBranchChoice() = default;
    explicit ProdigyEventBranchChoice(Platform::LoadTag) : Id() {}

    void Visit(Platform::Archive& a) override;
};

class ProdigyEventBranch : public Platform::Record {
    VEXO_RECORD(ProdigyEventBranch)
public:
    std::string Id = RandomExtension::GenerateId();
    std::string Text;
    std::vector<std::shared_ptr<ProdigyEventBranchChoice>> ListChoices;

    ProdigyEventBranch() = default;
    explicit ProdigyEventBranch(Platform::LoadTag) : Id() {}

    void Visit(Platform::Archive& a) override;
};

class ProdigyEvent : public Platform::Record {
    VEXO_RECORD(ProdigyEvent)
public:
    // The values are saved: never renumber them.
    enum class Tag : int32_t { LOVE = 0, RIVALRY = 1, BEST_FRIEND = 2, COACH = 3, FAMILY = 4, BASEBALL = 5 };

    std::string Id = RandomExtension::GenerateId();
    std::string Title;
    std::vector<std::shared_ptr<ProdigyEventBranch>> ListBranches;
    std::string InternalNotes;
    std::vector<Tag> ListTags;

    ProdigyEvent() = default;
    explicit ProdigyEvent(Platform::LoadTag) : Id() {}

    std::string ToString() const { return Title; }

    void Visit(Platform::Archive& a) override;
};

// An event of the story placed on a day of the school year.
class ProdigyChapter : public ProdigyEvent {
    VEXO_RECORD(ProdigyChapter)
public:
    int32_t SeasonDay = 0;

    ProdigyChapter() = default;
    explicit ProdigyChapter(Platform::LoadTag t) : ProdigyEvent(t) {}

    void Visit(Platform::Archive& a) override;
};

class ProdigyAct : public Platform::Record {
    VEXO_RECORD(ProdigyAct)
public:
    int32_t Id = 0;
    std::string Title;
    std::string Description;
    bool HasReputationEnabled = true;
    bool IsLastAct = false;
    std::vector<std::shared_ptr<ProdigyChapter>> ListChapters;

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
