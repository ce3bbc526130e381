/*
 * Fills printf patterns through fmt; a format_error is caught here and the bare pattern returned
 * instead.
 */
#include "engine/base/Format.h"

namespace Tavin {

std::string Detail::formatArguments(const char* pattern, fmt::printf_args arguments) {
    try {
        return fmt::vsprintf(fmt::string_view{pattern}, arguments);
    } catch (const fmt::format_error&) {
        return pattern;
    }
}

}  // namespace Tavin
