#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace selvane {

// Releases are signed with Ed25519: the archive carries, beside the program, a detached
// signature of it in a file of the program's name followed by this suffix.
inline constexpr std::string_view kSignatureSuffix = ".sig";

// A new signing key: the private key as PKCS#8 PEM (a secret: never log or print it) and the
// public key as the 64 hexadecimal digits of its raw 32 bytes, the form the client is built with.
struct ReleaseKeyPair {
    std::string privatePem;
    std::string publicHex;
};
std::optional<ReleaseKeyPair> GenerateReleaseKey();

// The 64-byte signature of the message, or nothing when the key is not an Ed25519 private key.
std::optional<std::string> SignMessage(std::string_view message, std::string_view privatePem);

// True only when the signature is the public key's signature of the message. A key that is not
// 64 hexadecimal digits verifies nothing.
bool VerifyMessage(std::string_view message, std::string_view signature, std::string_view publicHex);

// Verifies a program file against its detached signature file beside it.
bool VerifyProgramSignature(const std::filesystem::path &program, std::string_view publicHex);

}  // namespace selvane
