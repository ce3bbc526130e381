#pragma once

namespace Quillmoor {

class LoadingTask;

/// A step of the run after login: asks the update service for new resource packs and downloads them, counting the
/// bytes in the step's status. The game can do without them, so the step finishes whatever happens.
void updateResourcePacks(LoadingTask* step);

}  // namespace Quillmoor
