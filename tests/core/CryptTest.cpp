/*
 * Checks Crypt against a fixed answer, against libmcrypt and through the preference store.
 * UseCipher puts the key and IV into Settings, and Crypt works with whatever is there at the time
 * of the call, so a test sets them before it encrypts. The store tests keep a ScopedPrefs alive
 * while they run and look at entries both through Crypt and directly in the store. The last test
 * takes Rijndael256 by itself, one block with no chaining or padding.
 */
#include "core/Crypt.h"

#include <gtest/gtest.h>
#include <mcrypt.h>

#include <random>
#include <string>

#include "core/Base64.h"
#include "core/Rijndael256.h"
#include "platform/prefs/PrefStore.h"
#include "platform/settings/Settings.h"
#include "support/ScopedPrefs.h"

namespace hoshi {
namespace {

using test::ScopedPrefs;

// libmcrypt's "rijndael-256" in CBC mode over the zero-padded text: an implementation we did
// not write, so both agreeing says more than our own round trip can.
std::string OracleEncrypt(const std::string& key, const std::string& iv, std::string text) {
    if (text.empty()) return {};
    // Rounds up to whole 32-byte blocks: 33 bytes become (33 + 31) / 32 * 32 = 64, while 32 stay
    // 32, so a full block gets no extra one.
    text.resize((text.size() + 31) / 32 * 32, '\0');
    MCRYPT td = mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>("cbc"), nullptr);
    EXPECT_TRUE(td != MCRYPT_FAILED);
    // The library takes pointers to writable memory, so it gets copies and the caller's strings
    // stay as they are.
    std::string k = key, v = iv;
    // The 32 is the key length in bytes. No length is passed for the IV, which must hold one full
    // block, also 32 bytes.
    EXPECT_EQ(mcrypt_generic_init(td, k.data(), 32, v.data()), 0);
    // Works in place: from here on text holds the cipher bytes.
    mcrypt_generic(td, text.data(), static_cast<int>(text.size()));
    mcrypt_generic_deinit(td);
    mcrypt_module_close(td);
    return Base64::Encode(text);
}

void UseCipher(const std::string& key, const std::string& iv) {
    // Nothing puts the earlier values back, so a test that depends on a certain cipher has to set
    // it itself.
    platform::Settings::Set("crypt.key", key);
    platform::Settings::Set("crypt.iv", iv);
}

TEST(CryptTest, KnownAnswer) {
    UseCipher(ScopedPrefs::kKey, ScopedPrefs::kIv);
    EXPECT_EQ(Crypt::Encrypt("hello"), "ykwTJJntAaZiki5u9DMzBwDHMLbl0WgHP7sKHeyKalo=");
    EXPECT_EQ(Crypt::Decrypt("ykwTJJntAaZiki5u9DMzBwDHMLbl0WgHP7sKHeyKalo="), "hello");
}

TEST(CryptTest, EdgeCasesAgreeWithTheOracleAndComeBack) {
    UseCipher(ScopedPrefs::kKey, ScopedPrefs::kIv);
    struct Case {
        std::string name;
        std::string text;
        // Follows from the padding: 32 bytes make 11 groups of four characters, 44, and 64 bytes
        // make 22 groups, 88.
        std::size_t base64_length;
        std::string back;  // what Decrypt gives
    };
    // Sizes count bytes, so the eight Japanese characters take 24 and fit one block. The text with
    // NULs needs its explicit length of 4, or the string would end at "ab"; its zeros cannot be
    // told from padding, so Decrypt drops them as well.
    const std::vector<Case> cases = {
        {"empty", "", 0, ""},
        {"exactly one block", std::string(32, 'x'), 44, std::string(32, 'x')},
        {"one byte over a block", std::string(33, 'y'), 88, std::string(33, 'y')},
        {"trailing NULs are lost", std::string("ab\0\0", 4), 44, "ab"},
        {"Japanese", "星降る小径の秘密", 44, "星降る小径の秘密"},
        {"the cookie's form", "sm0123456789abcdef0123", 44, "sm0123456789abcdef0123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string cipher = Crypt::Encrypt(c.text);
        EXPECT_EQ(cipher, OracleEncrypt(ScopedPrefs::kKey, ScopedPrefs::kIv, c.text));
        EXPECT_EQ(cipher.size(), c.base64_length);
        EXPECT_EQ(Crypt::Decrypt(cipher), c.back);
    }
}

TEST(CryptTest, RandomTextsKeysAndIvsAgreeWithTheOracle) {
    // A fixed seed repeats the same cases from run to run, so the round number in a failure leads
    // back to its inputs.
    std::mt19937 random(7);
    auto printable = [&](std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i) s += static_cast<char>(std::uniform_int_distribution<int>(33, 126)(random));
        return s;
    };
    for (int round = 0; round < 200; ++round) {
        const std::string key = printable(32), iv = printable(32);
        std::string text;
        const int length = std::uniform_int_distribution<int>(0, 100)(random);
        // Zero is left out because a text ending in it would come back shorter. Bytes up to 255
        // mean the text need not be valid UTF-8.
        for (int i = 0; i < length; ++i) text += static_cast<char>(std::uniform_int_distribution<int>(1, 255)(random));
        UseCipher(key, iv);
        SCOPED_TRACE(round);
        const std::string cipher = Crypt::Encrypt(text);
        ASSERT_EQ(cipher, OracleEncrypt(key, iv, text));
        ASSERT_EQ(Crypt::Decrypt(cipher), text);
    }
}

TEST(CryptTest, DecryptRefusesWhatEncryptCannotHaveWritten) {
    UseCipher(ScopedPrefs::kKey, ScopedPrefs::kIv);
    // In turn: characters outside the alphabet, the known answer without its final "=", and good
    // Base64 that holds three bytes, not a whole block.
    for (const char* bad : {"not base64!", "ykwTJJntAaZiki5u9DMzBwDHMLbl0WgHP7sKHeyKalo", "AAAA"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Crypt::Decrypt(bad), CryptError);
        EXPECT_EQ(Crypt::TryDecrypt(bad, "a test value"), std::nullopt);
    }
}

TEST(CryptTest, CipherSettingsOfTheWrongLengthAreAnErrorThatDoesNotQuoteThem) {
    UseCipher("short-secret", ScopedPrefs::kIv);
    try {
        Crypt::Encrypt("hello");
        FAIL() << "expected CryptError";
    } catch (const CryptError& e) {
        EXPECT_NE(std::string(e.what()).find("crypt.key"), std::string::npos);
        // The message names the setting at fault but must not reveal its value.
        EXPECT_EQ(std::string(e.what()).find("short-secret"), std::string::npos);
    }
}

TEST(CryptTest, CipheredEntriesInTheStore) {
    ScopedPrefs prefs;
    auto& store = platform::PrefStore::Default();
    Crypt::SetString("name", "葵");
    Crypt::SetInt("count", -42);
    EXPECT_TRUE(Crypt::HasKey("name"));
    // Names are stored encrypted as well. Looking one up works because the same text under the
    // same key and IV gives the same cipher text each time.
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_TRUE(store.HasKey(Crypt::Encrypt("name")));
    EXPECT_EQ(Crypt::Encrypt("name").size(), 44u);
    EXPECT_EQ(Crypt::GetString("name"), "葵");
    EXPECT_EQ(Crypt::GetInt("count"), -42);
    EXPECT_EQ(Crypt::GetRaw("name"), Crypt::Encrypt("葵"));
    EXPECT_EQ(Crypt::GetString("never stored"), "");
    EXPECT_EQ(Crypt::GetString("never stored", "def"), "def");
    EXPECT_EQ(Crypt::GetInt("never stored", 5), 5);
    EXPECT_EQ(Crypt::GetRaw("never stored"), "");
}

TEST(CryptTest, AStoredValueThatDoesNotDecryptReadsAsAbsent) {
    ScopedPrefs prefs;
    auto& store = platform::PrefStore::Default();
    // These go straight into the store under an encrypted name, so Crypt finds the entry and fails
    // only on its value.
    store.SetString(Crypt::Encrypt("broken"), "%%%not base64%%%");
    store.SetString(Crypt::Encrypt("short"), "AAAA");
    Crypt::SetString("words", "twelve");
    EXPECT_EQ(Crypt::GetString("broken", "def"), "def");
    EXPECT_EQ(Crypt::GetString("short"), "");
    EXPECT_EQ(Crypt::GetInt("broken", 3), 3);
    // This value decrypts well but is not a number, so the default is returned here too.
    EXPECT_EQ(Crypt::GetInt("words", 3), 3);
}

TEST(Rijndael256Test, BlocksComeBack) {
    std::array<std::uint8_t, 32> key{}, block{}, original{};
    for (int i = 0; i < 32; ++i) {
        // The largest value is 31 * 7 + 1 = 218, so nothing wraps and the 32 key bytes all differ.
        key[i] = static_cast<std::uint8_t>(i * 7 + 1);
        block[i] = original[i] = static_cast<std::uint8_t>(255 - i);
    }
    const Rijndael256 cipher(key);
    cipher.EncryptBlock(block);
    // Without this check, a cipher that left the block alone would pass the round trip.
    EXPECT_NE(block, original);
    cipher.DecryptBlock(block);
    EXPECT_EQ(block, original);
}

}  // namespace
}  // namespace hoshi
