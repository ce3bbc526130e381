#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace Quillmoor {

enum class BuffType;

/// A set of buff types: `{BuffType::Stun, BuffType::Sleep}`.
class BuffTypes {
public:
    BuffTypes(std::initializer_list<BuffType> types) { add(types); }
    BuffTypes(const std::vector<BuffType>& types) { add(types); }

    bool contains(BuffType type) const { return (bits_ & bitOf(type)) != 0; }

private:
    /// No type that does anything lies beyond the bits.
    static std::uint64_t bitOf(BuffType type) {
        const auto number = static_cast<unsigned>(type);
        return number < 64 ? std::uint64_t{1} << number : 0;
    }

    void add(std::span<const BuffType> types) {
        for (const BuffType type : types) bits_ |= bitOf(type);
    }

    std::uint64_t bits_ = 0;
};

}  // namespace Quillmoor
