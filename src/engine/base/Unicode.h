#pragma once

#include <string>
#include <string_view>

/// Between UTF-8, which all our texts are, and the other encodings. What is ill-formed becomes U+FFFD.
namespace Tavin {

/// Takes the first character off a text that is not empty.
char32_t takeCharacter(std::string_view& utf8);
void appendCharacter(std::string& utf8, char32_t character);

bool isWellFormed(std::string_view utf8);
/// Well-formed text comes back byte for byte.
std::string wellFormed(std::string_view utf8);

std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);

}  // namespace Tavin
