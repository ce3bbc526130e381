#pragma once

/// How well one faction's attacks work on another.
namespace Quillmoor::Faction {

/// Reads the table; the first `attackFactor` does it too.
void init();
/// While set, every factor is 1. Each battle sets it from its configuration.
void setDisabled(bool isDisabled);
/// 0 for a pair that the table lacks.
double attackFactor(int attacking, int defending);

}  // namespace Quillmoor::Faction
