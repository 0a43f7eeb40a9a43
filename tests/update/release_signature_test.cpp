// Ed25519 signatures of release programs: only the key's own signature of the exact bytes verifies.
#include "release_fixture.h"
#include "update/release_signature.h"

#include <gtest/gtest.h>

namespace selvane {
namespace {

// Pairs the shared process key with a freshly generated one, so the checks below compare two
// independent keys.
TEST(ReleaseSignatureTest, OnlyTheKeysSignatureOfTheSameBytesVerifies)
{
    const ReleaseKeyPair &key = test::TestKey();
    const auto other = GenerateReleaseKey();
    ASSERT_TRUE(other);
    // 64 hex characters are the 32-byte public key; the signature at the next check is 64 raw
    // bytes, not hex.
    EXPECT_EQ(key.publicHex.size(), 64u);
    EXPECT_NE(key.publicHex, other->publicHex);

    const std::string program = "#!/bin/sh\necho new\n";
    const auto signature = SignMessage(program, key.privatePem);
    ASSERT_TRUE(signature);
    EXPECT_EQ(signature->size(), 64u);
    EXPECT_TRUE(VerifyMessage(program, *signature, key.publicHex));

    // The upper-cased key must still verify, so hex parsing accepts either letter case.
    std::string upperKey = key.publicHex;
    for (char &c : upperKey)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(VerifyMessage(program, *signature, upperKey));

    // Each failing case changes one input only: the message's last byte, one bit of the
    // signature's eleventh byte, the key, or the signature length (63 bytes after substr(1)).
    std::string tampered = program;
    tampered.back() = ' ';
    std::string flipped = *signature;
    flipped[10] = static_cast<char>(flipped[10] ^ 1);
    EXPECT_FALSE(VerifyMessage(tampered, *signature, key.publicHex));
    EXPECT_FALSE(VerifyMessage(program, flipped, key.publicHex));
    EXPECT_FALSE(VerifyMessage(program, *signature, other->publicHex));
    EXPECT_FALSE(VerifyMessage(program, signature->substr(1), key.publicHex));
    // Malformed keys: empty, 62 characters, 66 characters, and 64 characters whose first two are
    // not hex; none may verify.
    for (const std::string &badKey : {std::string(), key.publicHex.substr(2), key.publicHex + "00",
                                     "zz" + key.publicHex.substr(2)})
        EXPECT_FALSE(VerifyMessage(program, *signature, badKey)) << badKey;

    // Key text that is not PEM makes signing give an empty result instead of a signature.
    EXPECT_FALSE(SignMessage(program, "not a key"));
}

TEST(ReleaseSignatureTest, AProgramFileVerifiesAgainstTheSignatureFileBesideIt)
{
    test::UpdateSandbox sandbox;
    const auto program = sandbox.programDir() / "Selvane";
    test::WriteFile(program, "program bytes");
    EXPECT_FALSE(VerifyProgramSignature(program, test::TestKey().publicHex));  // no signature file
    // The signature file is the program's name plus ".sig" in the same folder and holds the raw
    // signature bytes.
    test::WriteFile(sandbox.programDir() / "Selvane.sig", *SignMessage("program bytes", test::TestKey().privatePem));
    EXPECT_TRUE(VerifyProgramSignature(program, test::TestKey().publicHex));
    // Changing the program after signing must fail, so the program's bytes are read again on each
    // verification.
    test::WriteFile(program, "program bytes, changed");
    EXPECT_FALSE(VerifyProgramSignature(program, test::TestKey().publicHex));
}

}  // namespace
}  // namespace selvane
