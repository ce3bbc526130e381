#pragma once

#include "core/Engine.h"

/// What the server is told of a battle.
namespace Quillmoor {

class Fight;
class FightPetRegiment;

/// The result, every pet's hp and stats, the stars and the snapshots.
Json::Value generateFightReport(const Fight& fight);
/// 1 to 3 by the hp that the winner has left, or 0.
int starsOf(const Fight& fight);
/// The numbers of every pet and skill as they are now.
Json::Value snapshotOf(const Fight& fight);

/// Writes the report into the cache folder and answers the path; empty when it cannot.
std::string exportReport(const Fight& fight);
/// From one side's array of a report's "petlist"; null for anything but an array.
FightPetRegiment* createRegimentWithReportJson(const Json::Value& petlist);

}  // namespace Quillmoor
