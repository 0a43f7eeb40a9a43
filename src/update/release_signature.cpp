/*
 * Signs and verifies release programs with Ed25519 through OpenSSL. GenerateReleaseKey makes a key
 * pair as PEM and hex, SignMessage signs bytes with a PEM private key, and VerifyMessage checks a
 * signature against a hex public key. VerifyProgramSignature reads a program and its .sig file and
 * passes both to VerifyMessage. OpenSSL objects live in unique_ptrs with their free functions, so
 * every early return releases them.
 */
#include "update/release_signature.h"

#include "service/hex_text.h"
#include "update/file_bytes.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <array>
#include <memory>

namespace selvane {
namespace {

// Raw Ed25519 public keys are 32 bytes and signatures 64 bytes.
constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kSignatureBytes = 64;
// A signed program is read whole into memory; nothing a release holds comes near this.
constexpr std::uintmax_t kMaxProgramBytes = 1024ull * 1024 * 1024;

using PKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;
using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;

// Decodes exactly 64 hex digits into 32 bytes; any other length or a non-digit gives nothing. For
// example, the pair "42" gives 4 * 16 + 2 = 66.
std::optional<std::array<unsigned char, kKeyBytes>> FromHex(std::string_view hex)
{
    if (hex.size() != 2 * kKeyBytes)
        return std::nullopt;
    std::array<unsigned char, kKeyBytes> bytes{};
    for (std::size_t i = 0; i < kKeyBytes; ++i) {
        const int high = HexDigitValue(hex[2 * i]);
        const int low = HexDigitValue(hex[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes[i] = static_cast<unsigned char>(high * 16 + low);
    }
    return bytes;
}

}  // namespace

std::optional<ReleaseKeyPair> GenerateReleaseKey()
{
    PKey key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free);
    if (!key)
        return std::nullopt;
    std::array<unsigned char, kKeyBytes> raw{};
    std::size_t rawLength = raw.size();
    // rawLength goes in as the buffer size and must come back as 32.
    if (EVP_PKEY_get_raw_public_key(key.get(), raw.data(), &rawLength) != 1 || rawLength != kKeyBytes)
        return std::nullopt;
    ReleaseKeyPair pair;
    pair.publicHex = LowerHex(raw);
    Bio out(BIO_new(BIO_s_secmem()), BIO_free);
    // The private key is written as unencrypted PEM, with no cipher and no passphrase, into a
    // memory BIO and then copied out.
    if (!out || PEM_write_bio_PrivateKey(out.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return std::nullopt;
    char *pem = nullptr;
    const long pemLength = BIO_get_mem_data(out.get(), &pem);
    pair.privatePem.assign(pem, static_cast<std::size_t>(pemLength));
    return pair;
}

std::optional<std::string> SignMessage(std::string_view message, std::string_view privatePem)
{
    Bio in(BIO_new_mem_buf(privatePem.data(), static_cast<int>(privatePem.size())), BIO_free);
    if (!in)
        return std::nullopt;
    PKey key(PEM_read_bio_PrivateKey(in.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    // Keys of any other type are refused, so the fixed 64-byte signature buffer always fits.
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_ED25519)
        return std::nullopt;
    DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::string signature(kSignatureBytes, '\0');
    std::size_t length = signature.size();
    // Ed25519 signs the whole message in one call, so the init takes no digest and EVP_DigestSign
    // is used instead of update and final calls.
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1
        || EVP_DigestSign(context.get(), reinterpret_cast<unsigned char *>(signature.data()), &length,
                          reinterpret_cast<const unsigned char *>(message.data()), message.size())
               != 1
        || length != kSignatureBytes)
        return std::nullopt;
    return signature;
}

bool VerifyMessage(std::string_view message, std::string_view signature, std::string_view publicHex)
{
    const auto raw = FromHex(publicHex);
    if (!raw || signature.size() != kSignatureBytes)
        return false;
    PKey key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, raw->data(), raw->size()), EVP_PKEY_free);
    DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    return key && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1
        && EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char *>(signature.data()), signature.size(),
                            reinterpret_cast<const unsigned char *>(message.data()), message.size())
        == 1;
}

bool VerifyProgramSignature(const std::filesystem::path &program, std::string_view publicHex)
{
    std::filesystem::path signaturePath = program;
    signaturePath += std::string(kSignatureSuffix);
    // The 64-byte limit refuses a larger .sig file without reading it, and the size check refuses
    // a shorter one.
    const auto signature = ReadFileBytes(signaturePath, kSignatureBytes);
    if (!signature || signature->size() != kSignatureBytes)
        return false;
    // The program is read whole, up to 1 GiB, because one-shot Ed25519 verification needs the
    // entire message at once.
    const auto bytes = ReadFileBytes(program, kMaxProgramBytes);
    return bytes && VerifyMessage(*bytes, *signature, publicHex);
}

}  // namespace selvane
