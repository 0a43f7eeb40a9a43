/*
 * Hashes bytes with OpenSSL's MD5 and renders the digest, whose length EVP_Digest reports as 16
 * bytes, as 32 lower-case hex characters.
 */
#include "service/md5.h"

#include "service/hex_text.h"

#include <openssl/evp.h>

#include <array>

namespace selvane {

std::string Md5Hex(std::string_view bytes)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr);
    return LowerHex(std::span(digest.data(), length));
}

}  // namespace selvane
