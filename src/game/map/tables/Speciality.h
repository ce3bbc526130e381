#pragma once

#include <string>

namespace Quillmoor {

/// What is special about a wild pet's appearance, as an `AppearModel` marks it.
enum class Speciality { None = 0, PlaceType = 1, Province = 2, EarlyMorning = 3, LateNight = 4, Weekend = 5 };

/// The texts of a speciality's stamp.
namespace SpecialityNames {

/// The name of the type of place, or "POI" for a type that the table lacks.
std::string placeType(const std::string& poiTypeId);
/// The province of the position in force, or "本地" while the map knows none.
std::string province();

}  // namespace SpecialityNames

}  // namespace Quillmoor
