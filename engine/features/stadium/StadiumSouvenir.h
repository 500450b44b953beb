#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/catalogue/ColorRgba.h"
#include "platform/serialization/Record.h"
#include "platform/system/DateTime.h"

namespace VexoEngine20 {

class IStringProvider;

// A great moment of the career (a hall-of-fame entry, an award, a cup), dated with the user's
// season count.
class Souvenir : public Platform::Record {
    VEXO_RECORD(Souvenir)
public:
    // The values are saved: never renumber them.
    enum class SouvenirType : int32_t {
        HOF = 0,
        MVP = 1,
        ROY = 2,
        CUP = 3,
        CONFERENCE_TITLE = 4,
        COTY = 5,
        DPOY = 6,
        POSITION_YEAR = 7,
        RANDOM_EVENT = 8,
    };
    static constexpr int32_t SOUVENIR_TYPE_COUNT = 9;

    std::string Id;
    SouvenirType Type = SouvenirType::HOF;
    // A player id, a team id or empty, by type.
    std::string Label;
    std::string PlayerName;
    int32_t Year = 0;

    // A new short id.
    Souvenir();
    explicit Souvenir(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;
};

// A monument of the user's stadium that honours a souvenir; it takes a day to build.
class StadiumSouvenir : public Platform::Record {
    VEXO_RECORD(StadiumSouvenir)
public:
    // The values are saved: never renumber them.
    enum class SouvenirSection : int32_t { Outdoor = 0, MainEntrance = 1, LeftField = 2, CenterField = 3, RightField = 4 };
    static constexpr int32_t SECTION_COUNT = 5;
    enum class SouvenirMonumentType : int32_t { Statue = 0, Plaque = 1, Memorabilia = 2, Exposition = 3, Banner = 4 };
    static constexpr int32_t MONUMENT_TYPE_COUNT = 5;
    enum class SouvenirRarity : int32_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3 };

    std::string Id;
    SouvenirSection Section = SouvenirSection::Outdoor;
    Souvenir::SouvenirType SouvenirType = Souvenir::SouvenirType::HOF;
    SouvenirMonumentType MonumentType = SouvenirMonumentType::Statue;
    SouvenirRarity Rarity = SouvenirRarity::Common;
    std::string EntityId;
    std::string EntityName;
    std::string Description;
    // Device clock.
    Platform::DateTime EndBuilding;
    int32_t Year = 0;
    // The souvenir it honours (empty in saves made before monuments remembered it).
    std::string SourceSouvenirId;

    // A new short id.
    StadiumSouvenir();
    explicit StadiumSouvenir(Platform::LoadTag) {}

    // The device's local time is before EndBuilding.
    bool IsBuilding() const;

    static const char* SectionName(SouvenirSection section);

    void Visit(Platform::Archive& a) override;
};

// How a kind of souvenir shows on the monument screens.
class SouvenirMetadata : public Platform::Record {
    VEXO_RECORD(SouvenirMetadata)
public:
    Souvenir::SouvenirType Type = Souvenir::SouvenirType::HOF;
    std::string Label;
    std::shared_ptr<ColorRgba> Color = std::make_shared<ColorRgba>();
    std::string Image;
    float Price = 0;
    // The monument kinds a souvenir of that type can become.
    std::vector<StadiumSouvenir::SouvenirMonumentType> ListCompatibleTypes;

    void Visit(Platform::Archive& a) override;
};

// Description templates of one kind of monument.
class SouvenirTextMetadata : public Platform::Record {
    VEXO_RECORD(SouvenirTextMetadata)
public:
    static constexpr const char NAME_TOKEN[] = "NAME";
    static constexpr const char SECTION_TOKEN[] = "SECTION";
    static constexpr const char POSITION_TOKEN[] = "POSITION";
    static constexpr const char ALL_STAR_TOKEN[] = "ALL_STAR";
    static constexpr const char PART_TOKEN[] = "<p>";
    static constexpr const char ALL_STAR_COUNT_TOKEN[] = "AS";
    static constexpr const char DEFENDER_TOKEN[] = "DEFENDER";
    static constexpr const char POSITION_YEAR_TOKEN[] = "POSITIONYEAR";

    StadiumSouvenir::SouvenirMonumentType Type = StadiumSouvenir::SouvenirMonumentType::Statue;
    std::vector<std::string> Descriptions;
    std::vector<std::string> ListAllStarSections;
    std::vector<std::string> ListMvpSections;
    // Kept for the assets' shape; no rule reads them.
    std::vector<std::string> ListPlayerYearSections;
    std::vector<std::string> ListDefenderYearSections;
    std::vector<std::string> ListPlayerAndDefenderYearSections;

    // The facts of a baseball player that a description tells; a sport module fills them.
    struct PlayerFacts {
        std::string PositionLabel;
        int32_t AllStarTitles = 0;
        bool IsMvp = false;
        bool IsBatter = false;
        int32_t PositionYearTitles = 0;
        int32_t DefenderYearTitles = 0;
    };
    // What the description knows of the honoured entity: a player (nickname, gender and, for
    // baseball, his facts) or anything else (a team, the coach).
    struct Entity {
        bool IsPlayer = false;
        std::string Nickname;
        std::string GenderArticle = "he";
        std::string GenderOwning = "his";
        std::string GenderQualifier = "him";
        bool HasBaseballFacts = false;
        PlayerFacts Facts;
    };

    // A drawn description with the name, the section and the entity's facts put in.
    std::string GenerateDescription(const IStringProvider* stringProvider, const StadiumSouvenir& souvenir,
                                    const std::string& entityName, StadiumSouvenir::SouvenirSection section,
                                    const Entity& entity) const;

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
