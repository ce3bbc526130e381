/*
 * Binds the public configuration references to fields of two singletons, so a later `setChannel`
 * or `Deployment::set` shows through them without any copying. They are bound during static
 * initialization, so the static initializers of other files cannot count on them yet.
 */
#include "core/config/Config.h"

#include "core/config/Deployment.h"
#include "core/script/LuaManager.h"

namespace Quillmoor::Config {
namespace {

/// What the activity reports at start.
struct Reported : Tavin::Singleton<Reported> {
    std::string version = "2.6.1";
    std::string channel = "111281";
};

}  // namespace

const std::string& Product::Channel = Reported::getInstance()->channel;
const std::string& Product::UpdateUrl = Deployment::getInstance()->updateUrl;

const std::map<std::string, bool> Network::webSocketURLMap{{"chat", true}};

const bool& Function::isEncryptNetwork = Deployment::getInstance()->isEncryptNetwork;
const bool& Function::isShowSkipButton = Deployment::getInstance()->isShowSkipButton;
const bool& Function::isShowLoginPanel = Deployment::getInstance()->isShowLoginPanel;

const std::string& Product::Version() {
    return Reported::getInstance()->version;
}

void Product::setVersion(std::string version) {
    Reported::getInstance()->version = std::move(version);
}

std::string Product::Revision() {
    LuaManager* scripts = LuaManager::getInstance();
    // The module is run before the lookup, so that the value it defines can be found. With the
    // fallback, `AppVersion` reads "2.6.1.00000000".
    scripts->engine()->require("gui.share.init");
    return scripts->getString("Config.Product.Revision", "00000000");
}

// Has to come before the first use of `ShenHeManager`, which compares the channel once and keeps
// the answer.
void Product::setChannel(std::string channel) {
    Reported::getInstance()->channel = std::move(channel);
}

}  // namespace Quillmoor::Config
