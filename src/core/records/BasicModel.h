#pragma once

#include "core/Engine.h"

namespace Quillmoor {

/// Root of every data record: a configuration row, a piece of a server reply, a step of a battle.
/// A record class derives from it through `Record`.
class BasicModel : public Object {
public:
    /// An empty record; unlike its subclasses' `create`, this does not run `init()`.
    static BasicModel* create() { return make<BasicModel>(); }

    /// The stem of the configuration file that holds this class's rows. A configuration class hides it with its own.
    static std::string getModelCacheFileName() { return {}; }

    virtual std::string id() const { return id_; }
    void set_id(std::string id) { id_ = std::move(id); }
    virtual std::string name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    /// Prepares a record that is built empty.
    virtual bool init() { return true; }
    /// True when the record is usable. This version reads "id" and "name" and never fails.
    virtual bool initWithJson(const Json::Value& value);
    /// False, with the record untouched, when the text is not JSON.
    bool initWithString(const std::string& text);
    virtual void toJson(Json::Value& /*value*/) const {}

private:
    std::string id_;
    std::string name_;
};

/// Derives `Self` from `Base` and gives it the three factories. Each answers null for a record that refuses.
///
///     class FontModel : public Record<FontModel> { ... };
///     class PetReward : public Record<PetReward, BaseReward> { ... };
template <class Self, class Base = BasicModel>
class Record : public Creatable<Self, Base> {
public:
    using Creatable<Self, Base>::Creatable;

    static Self* createWithJson(const Json::Value& value) {
        return makeIf<Self>([&value](Self& record) { return record.initWithJson(value); });
    }

    /// A text that is not JSON counts as null.
    static Self* createWithString(const std::string& text) {
        return createWithJson(parseJson(text).value_or(Json::Value{}));
    }
};

}  // namespace Quillmoor
