#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace Quillmoor {

/// The digest of RFC 1321, of bytes that may come in pieces.
class MD5 {
public:
    MD5();
    /// Already finalised.
    explicit MD5(std::string_view text);

    /// Ignored once finalised.
    void update(const void* bytes, std::size_t length);
    MD5& finalize();

    /// 32 lower-case digits; empty before `finalize`.
    const std::string& hexdigest() const { return hexdigest_; }

private:
    /// Null once finalised.
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
    std::string hexdigest_;
};

std::ostream& operator<<(std::ostream& stream, const MD5& digest);

std::string md5(std::string_view text);

}  // namespace Quillmoor
