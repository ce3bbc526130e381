#pragma once

#include "core/Engine.h"
#include "core/notifications/Subscriptions.h"

namespace Quillmoor {

/// The numbered messages, each with what its payload points to.
enum ObserverKey : int {
    ObserverKeyPetUpgraded = 203,            ///< the pet's id, a `std::string`
    ObserverKeyEmbattleDetail = 205,         ///< nobody posts it
    ObserverKeyEquipmentReplaced = 206,      ///< the piece's id, a `std::string`
    ObserverKeyEquipmentSlotSelected = 207,  ///< a `PetModel`
    SkillSelected = 302,                     ///< a `SkillModel`
    SkillPetSelected = 303,                  ///< a `PetModel`
    SkillChipSelected = 304,                 ///< a `SkillChipModel`
    SkillForgetRequested = 309,              ///< a `SkillModel`
    SkillChipComposeRequested = 311,         ///< a `SkillChipModel`
    ObserverKeyPetInfoRefresh = 401,         ///< nothing
};

/// Mixed into whatever subscribes to numbered messages; its subscriptions end with it.
class ObserverListener_Old {
public:
    ObserverListener_Old() = default;
    ObserverListener_Old(const ObserverListener_Old&) = delete;
    ObserverListener_Old& operator=(const ObserverListener_Old&) = delete;
    virtual ~ObserverListener_Old();
};

/// The older notification centre, which the pet, skill and equipment screens use among themselves. Main thread only.
class ObserverManager_Old : public Singleton<ObserverManager_Old> {
public:
    void addObserver(ObserverKey key, ObserverListener_Old* listener, std::function<void(void* payload)> handler);

    /// The same for a handler that takes the key's payload as what it is: `addObserver<SkillModel>(...)`.
    template <class Payload>
    void addObserver(ObserverKey key, ObserverListener_Old* listener,
                     std::type_identity_t<std::function<void(Payload*)>> handler) {
        addObserver(key, listener, [handler](void* payload) { handler(static_cast<Payload*>(payload)); });
    }

    void postMessage(ObserverKey key, void* payload = nullptr);

    void removeObserver(ObserverKey key, ObserverListener_Old* listener);
    void removeObserver(ObserverListener_Old* listener);

private:
    Subscriptions<ObserverKey, ObserverListener_Old*, void*> subscriptions_;
};

}  // namespace Quillmoor
