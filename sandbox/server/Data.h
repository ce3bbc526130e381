#pragma once

#include <json/value.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// Reading, building and changing JSON. A number and its decimal text are the same thing to every function here.
namespace Sandbox {

/// The fallback when the value is neither a number, a boolean nor the text of a number.
double real(const Json::Value& value, double fallback = 0);
int integer(const Json::Value& value, int fallback = 0);
/// Empty for null, an array or an object.
std::string text(const Json::Value& value);

Json::Value object(std::initializer_list<std::pair<std::string, Json::Value>> members = {});
Json::Value array(std::initializer_list<Json::Value> elements = {});

/// Adds to a number, null counting as 0, and answers the sum.
int add(Json::Value& number, int amount);
bool contains(const Json::Value& list, const Json::Value& element);
/// The first record of the list with that value under the key, or null.
Json::Value* find(Json::Value& list, const Json::Value& value, const std::string& key = "id");
const Json::Value* find(const Json::Value& list, const Json::Value& value, const std::string& key = "id");
/// Removes the elements that are that value, or that have it under the key; false when there are none.
bool erase(Json::Value& list, const Json::Value& value, const std::string& key = "id");
/// Objects are merged member by member; anything else is replaced.
void merge(Json::Value& target, const Json::Value& changes);

std::optional<Json::Value> parse(std::string_view json);
/// On one line.
std::string written(const Json::Value& value);

/// Null when the file is missing; throws when it is not JSON.
Json::Value readJsonFile(const std::filesystem::path& file);
/// Replaces the file at one stroke, making its folder if need be; throws when it cannot.
void writeFile(const std::filesystem::path& file, std::string_view content);

}  // namespace Sandbox
