#pragma once

#include <json/value.h>

#include <type_traits>
#include <utility>

/// Records and reports are arrays whose positions have a meaning.
namespace Quillmoor {

/// Appends the elements to the array; an enumerator goes in as its number.
template <class... Elements>
void extend(Json::Value& array, Elements&&... elements) {
    [[maybe_unused]] const auto append = [&array]<class Element>(Element&& element) {
        if constexpr (std::is_enum_v<std::remove_cvref_t<Element>>) {
            array.append(static_cast<int>(element));
        } else {
            array.append(Json::Value{std::forward<Element>(element)});
        }
    };
    (append(std::forward<Elements>(elements)), ...);
}

template <class... Elements>
Json::Value arrayOf(Elements&&... elements) {
    Json::Value array{Json::arrayValue};
    extend(array, std::forward<Elements>(elements)...);
    return array;
}

}  // namespace Quillmoor
