#include "bindings/Areas.h"
#include "core/config/ShenHeManager.h"
#include "core/services/DeviceManager.h"
#include "core/services/SoundManager.h"
#include "core/services/SoundResourceModel.h"
#include "core/services/TimeManager.h"
#include "core/storage/UserPreferences.h"
#include "core/timers/CountDownTimer.h"
#include "core/utils/BitOperation.h"

namespace Quillmoor {
namespace {

void bindPreferences(Module& qm) {
    qm.add<UserPreferences>("UserPreferences")
        .singleton()
        .method("getBool", &UserPreferences::getBool, false)
        .method("getInteger", &UserPreferences::getInteger, 0)
        .method("getDouble", &UserPreferences::getDouble, 0)
        .method("getString", &UserPreferences::getString, "")
        .method("getJson", &UserPreferences::getJson, nullptr)
        .method("setBool", &UserPreferences::setBool)
        .method("setInteger", &UserPreferences::setInteger)
        .method("setDouble", &UserPreferences::setDouble)
        .method("setString", &UserPreferences::setString)
        .method("setJson", &UserPreferences::setJson)
        .method("setValue", &UserPreferences::setValue)
        .method("deleteKey", &UserPreferences::deleteKey)
        .method("getRawData", &UserPreferences::getRawData)
        .method("saveRawData", &UserPreferences::saveRawData)
        .method("getSharedString", &UserPreferences::getSharedString)
        .method("setSharedString", &UserPreferences::setSharedString)
        .method("isUserExist", &UserPreferences::isUserExist)
        .method("configFile", &UserPreferences::configFile);
}

void bindSound(Module& qm) {
    qm.add<SoundManager>("SoundManager")
        .singleton()
        .method("playMusic", &SoundManager::playMusic)
        .method("playEffect", &SoundManager::playEffect)
        .method("playMusicFile", &SoundManager::playMusicFile)
        .method("playEffectFile", &SoundManager::playEffectFile)
        .method("stopMusic", &SoundManager::stopMusic)
        .method("pauseMusic", &SoundManager::pauseMusic)
        .method("resumeMusic", &SoundManager::resumeMusic)
        .method("stopAllEffects", &SoundManager::stopAllEffects);

    addRecord<SoundResourceModel>(qm, "SoundResourceModel")
        .method("des", &SoundResourceModel::des)
        .method("path", &SoundResourceModel::path);
}

void bindTime(Module& qm) {
    qm.add<TimeManager>("TimeManager").singleton().method("sync", &TimeManager::sync).method("now", &TimeManager::now);

    qm.add<CountDownTimer>("CountDownTimer")
        .creatable<double, int, bool, CountDownTimer::Callback>(nullptr)
        .creatable<double, int, int, bool, CountDownTimer::Callback>(nullptr)
        .method("init", &CountDownTimer::init, nullptr)
        .method("getCountLeft", &CountDownTimer::getCountLeft)
        .method("resetCountLeft", &CountDownTimer::resetCountLeft)
        .method("round", &CountDownTimer::round)
        .method("stop", &CountDownTimer::stop);
}

}  // namespace

void bindServices(Module& qm) {
    bindPreferences(qm);
    bindSound(qm);
    bindTime(qm);

    qm.add<DeviceManager>("DeviceManager")
        .singleton()
        .method("screenType", &DeviceManager::screenType)
        .method("platform", &DeviceManager::platform)
        .method("resolutionPolicy", &DeviceManager::resolutionPolicy);

    qm.add<ShenHeManager>("ShenHeManager").singleton().method("isShenHe", &ShenHeManager::isShenHe);

    qm.add<BitOperation>("BitOperation")
        .function("bitAnd", &BitOperation::bitAnd)
        .function("bitOr", &BitOperation::bitOr)
        .function("bitXor", &BitOperation::bitXor);
}

}  // namespace Quillmoor
