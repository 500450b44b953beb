#pragma once

namespace VexoEngine20 {

// The five total ratings of the user's franchise player (base rating plus equipment). The career
// features implement it; the league only reads it, so it does not depend on that layer.
class IFranchisePlayerRatings {
public:
    virtual ~IFranchisePlayerRatings() = default;
    virtual int GetTotalStat1Rating() const = 0;
    virtual int GetTotalStat2Rating() const = 0;
    virtual int GetTotalStat3Rating() const = 0;
    virtual int GetTotalStat4Rating() const = 0;
    virtual int GetTotalStat5Rating() const = 0;
};

} // namespace VexoEngine20
