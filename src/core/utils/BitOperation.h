#pragma once

namespace Quillmoor {

/// The bit operators that the scripts' language lacks.
struct BitOperation {
    static int bitAnd(int a, int b) { return a & b; }
    static int bitOr(int a, int b) { return a | b; }
    static int bitXor(int a, int b) { return a ^ b; }
};

}  // namespace Quillmoor
