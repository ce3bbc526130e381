#pragma once

#include "core/containers/ObjectVector.h"
#include "game/map/poi/BasicPOIModel.h"

namespace Quillmoor {

/// A group of wild pets to catch, led by one species.
class PetPOIModel : public Record<PetPOIModel, BasicPOIModel> {
public:
    /// How the place may be swept instead of fought.
    enum class SweepType { ManyStarsCommon = 1, ManyStarsRare = 2, FewStarsCommon = 3, FewStarsRare = 0, TooLow = 4 };

    bool initWithJson(const Json::Value& value) override;

    /// Of `PetModel`; each pet's position is its place in the server's group.
    ObjectVector* pets() const { return pets_; }
    /// The id of the `AppearModel`.
    const std::string& appearId() const { return appearId_; }
    const std::string& majorPetRaceId() const { return majorPetRaceId_; }
    bool mission() const { return mission_; }
    const std::string& scanId() const { return scanId_; }
    int openDiffStair() const { return openDiffStair_; }
    /// Whether catching it also gives `evolutionPetId`.
    bool getEvolutionPet() const { return getEvolutionPet_; }
    const std::string& evolutionPetId() const { return evolutionPetId_; }
    int star() const { return star_; }
    /// Map energy.
    int energyCost() const { return energyCost_; }
    SweepType sweepType() const { return sweepType_; }

    /// Those of the appearance; 0 without one.
    int speciality() const;
    int sweepCost() const;
    /// The stamp of the speciality; empty for none.
    std::string specialityTypeName() const;

private:
    SweepType sweepTypeOf() const;

    Retained<ObjectVector> pets_;
    std::string appearId_;
    std::string majorPetRaceId_;
    bool mission_ = false;
    std::string scanId_;
    int openDiffStair_ = 0;
    bool getEvolutionPet_ = false;
    std::string evolutionPetId_;
    int star_ = 0;
    int energyCost_ = 0;
    SweepType sweepType_ = SweepType::FewStarsRare;
};

}  // namespace Quillmoor
