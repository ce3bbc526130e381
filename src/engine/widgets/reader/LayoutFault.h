#pragma once

#include <stdexcept>

namespace Tavin {

/// What is wrong with a layout. It never leaves the reader.
class LayoutFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Tavin
