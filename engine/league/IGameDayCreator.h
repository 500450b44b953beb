#pragma once
#include <memory>

namespace VexoEngine20 {

// How a season receives a newly built game day of its sport.
template <class T>
class IGameDayCreator {
public:
    virtual ~IGameDayCreator() = default;
    virtual void AddNewGameDay(const std::shared_ptr<T>& gameDay) = 0;
};

} // namespace VexoEngine20
