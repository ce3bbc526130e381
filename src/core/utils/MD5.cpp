#include "core/utils/MD5.h"

#include <openssl/evp.h>

#include <array>
#include <ostream>

#include "core/Engine.h"

namespace Quillmoor {

MD5::MD5() : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    if (context_ && EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr) != 1) context_.reset();
}

MD5::MD5(std::string_view text) : MD5() {
    update(text.data(), text.size());
    finalize();
}

void MD5::update(const void* bytes, std::size_t length) {
    if (context_) EVP_DigestUpdate(context_.get(), bytes, length);
}

MD5& MD5::finalize() {
    std::array<unsigned char, 16> digest{};
    if (context_ && EVP_DigestFinal_ex(context_.get(), digest.data(), nullptr) == 1) {
        for (const unsigned char byte : digest) hexdigest_ += formatText("%02x", byte);
    }
    context_.reset();
    return *this;
}

std::ostream& operator<<(std::ostream& stream, const MD5& digest) {
    return stream << digest.hexdigest();
}

std::string md5(std::string_view text) {
    return MD5{text}.hexdigest();
}

}  // namespace Quillmoor
