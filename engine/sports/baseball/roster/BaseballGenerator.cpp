#include "engine/sports/baseball/roster/BaseballGenerator.h"

#include "engine/core/DataContainer.h"

#include <string>
#include <utility>

#include "engine/core/ListExtensions.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"

namespace VexoEngine20 {
namespace {

std::shared_ptr<const std::vector<std::string>>& LastNamesSlot() {
    static std::shared_ptr<const std::vector<std::string>> names;
    return names;
}

} // namespace

void BaseballGenerator::SetLastNames(std::shared_ptr<const std::vector<std::string>> lastNames) {
    LastNamesSlot() = std::move(lastNames);
}

std::string BaseballGenerator::DrawLastName() {
    const auto& names = LastNamesSlot();
    return ListExtensions::Sample(names ? *names : DataContainer::Instance().GetListLastNames());
}

std::vector<std::shared_ptr<BaseballBatter>> BaseballGenerator::GenerateListBatters(int battersCount, int level) {
    std::vector<std::shared_ptr<BaseballBatter>> list;
    for (int i = 0; i < battersCount; ++i) {
        const std::string name = DrawLastName();
        const std::string position(ListExtensions::Sample(BaseballBatter::POSITIONS));
        list.push_back(BaseballBatter::GenerateBatter(name, position, level, 0));
    }
    return list;
}

std::vector<std::shared_ptr<BaseballPitcher>> BaseballGenerator::GenerateListPitchers(int pitchersCount, int level) {
    std::vector<std::shared_ptr<BaseballPitcher>> list;
    const float starterThreshold = static_cast<float>(pitchersCount) * 0.66f;
    for (int i = 0; i < pitchersCount; ++i) {
        const std::string name = DrawLastName();
        list.push_back(BaseballPitcher::GeneratePitcher(name, level, starterThreshold < static_cast<float>(i), 0));
    }
    return list;
}

} // namespace VexoEngine20
