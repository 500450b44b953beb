#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "guild/tutorial/HelpMessage.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {
class ValidationReport;
}

namespace Guild {

class GameMasterData;

// The help screen's articles in display order.
class HelpMessages : public Platform::Record {
    VEXO_RECORD(HelpMessages)
    static constexpr std::string_view RESOURCE_PATH = "Guild/HelpMessages";

    std::vector<std::shared_ptr<HelpMessage>> ListMessages;

    void Visit(Platform::Archive& a) override;

    static std::shared_ptr<const HelpMessages> Load(const GameMasterData& data);
    void Validate(const GameMasterData& data, const std::string& file, VexoEngine20::ValidationReport& report) const;

    // The entries the help screen lists: not feature-locked, or their feature available.
    std::vector<std::shared_ptr<const HelpMessage>> GetListAvailableMessages() const;
    // The entry another screen opens the help at, or none.
    std::shared_ptr<const HelpMessage> GetMessageByReferenceId(const std::string& referenceId) const;
};

} // namespace Guild
