#pragma once
#include <string>
#include <vector>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// One trade proposal: the first (proposing) team gives players, perhaps with a pick, for the
// second team's wanted players; or pays transfer money for them.
class TradeOffer : public Platform::Record {
    VEXO_RECORD(TradeOffer)
public:
    std::string id;
    std::string proposingTeamId;
    std::string secondTeamId;
    // Empty in a money offer.
    std::vector<std::string> listProposingTeamPlayersId;
    std::vector<std::string> listWantedPlayersId;
    bool proposingTeamOffersPick = false;
    bool secondTeamOffersPick = false;
    // 0 in a player offer.
    double TransferMoney = 0;

    TradeOffer(std::string proposingTeamId, std::string secondTeamId, std::vector<std::string> offeredPlayerIds,
               std::vector<std::string> wantedPlayerIds, bool proposingTeamOffersPick, bool secondTeamOffersPick);
    TradeOffer(std::string proposingTeamId, std::string secondTeamId, double transferMoney,
               std::vector<std::string> wantedPlayerIds);
    explicit TradeOffer(Platform::LoadTag) {}

    // The offered ids joined with "-", then at once the wanted ids joined with "-": offered A, B
    // and wanted C, D give "A-BC-D". The season keeps these to make no offer twice.
    std::string GetOfferHash() const;

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
