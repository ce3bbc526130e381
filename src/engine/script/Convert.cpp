/*
 * Carries JSON to and from script values by recursion. push leaves one script value on the stack
 * for each JSON value. Reading goes through readJson, which hands a table to readArray or
 * readObject; these call it again for each member, one level deeper.
 */
#include "engine/script/Convert.h"

namespace Tavin::Script {
namespace {

// Also what ends a table that contains itself.
constexpr int kDeepestNesting = 100;

// A whole number becomes an integer and any other stays real: 3.0 is stored as 3, 2.5 as 2.5.
Json::Value jsonOf(double number) {
    const auto whole = truncated<std::int64_t>(number);
    return static_cast<double>(whole) == number ? Json::Value{Json::Int64{whole}} : Json::Value{number};
}

bool readJson(Stack stack, int position, Json::Value& value, int depth);

bool readArray(Stack stack, int table, Json::Value& array, int depth) {
    array = Json::arrayValue;
    for (int index = 1, count = stack.length(table); index <= count; ++index) {
        // Takes each element off the stack before the next one, so a long array needs no more room
        // than a short one.
        const StackGuard guard{stack};
        if (!readJson(stack, stack.pushElement(table, index), array.append({}), depth)) return false;
    }
    return true;
}

bool readObject(Stack stack, int table, Json::Value& object, int depth) {
    object = Json::objectValue;
    const StackGuard guard{stack};
    stack.pushNil();
    // The key has to stay on the stack, as the next pair is found from it; setTop drops just the
    // value.
    for (const int keyPlace = stack.top(); stack.pushNextPair(table); stack.setTop(keyPlace)) {
        std::string key;
        if (!stack.readText(keyPlace, key) || !readJson(stack, keyPlace + 1, object[key], depth)) return false;
    }
    return true;
}

bool readJson(Stack stack, int position, Json::Value& value, int depth) {
    if (stack.isTable(position)) {
        // A length of 0 means an object, so an empty array that went to a script comes back as an
        // empty object.
        const auto readTable = stack.length(position) > 0 ? readArray : readObject;
        // The outermost table has depth 0, so 100 tables inside one another pass and the next one
        // fails.
        return depth < kDeepestNesting && readTable(stack, position, value, depth + 1);
    }
    if (bool flag = false; stack.readBoolean(position, flag)) {
        value = flag;
    } else if (double number = 0; stack.readNumber(position, number)) {
        value = jsonOf(number);
    } else if (std::string text; stack.readText(position, text)) {
        value = text;
    } else {
        // Nil succeeds without a write; readArray and readObject pass in a new value, which is
        // already null.
        return stack.isNil(position);
    }
    return true;
}

}  // namespace

void Convert<Json::Value>::push(Stack stack, JsonView value) {
    if (value.isArray()) {
        const int table = stack.pushTable();
        for (int index = 0; index < value.size(); ++index) {
            push(stack, value[index]);
            // JSON arrays count from 0, script tables from 1.
            stack.storeElement(table, index + 1);
        }
    } else if (value.isObject()) {
        const int table = stack.pushTable();
        for (const auto& [name, member] : value.members()) {
            stack.pushText(name);
            push(stack, member);
            stack.storePair(table);
        }
    } else if (value.isBool()) {
        stack.pushBoolean(value.boolean());
    } else if (value.isNumber()) {
        stack.pushNumber(value.real());
    } else if (value.isText()) {
        stack.pushText(value.text());
    } else {
        stack.pushNil();
    }
}

bool Convert<Json::Value>::read(Stack stack, int position, Json::Value& value) {
    return readJson(stack, position, value, 0);
}

}  // namespace Tavin::Script
