/*
 * Enciphers texts and keeps them in the preference store, with both the entry's name and its value
 * enciphered. A write goes through Encrypt twice and then to the store. A read enciphers the name
 * to find the entry, then passes the stored text through TryDecrypt, which turns a CryptError into
 * a log line and an absent value. The cipher is built from the settings on each call that has
 * blocks to process, so no cipher state is kept between calls.
 */
#include "core/Crypt.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <span>

#include "core/Base64.h"
#include "core/Rijndael256.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PrefStore.h"
#include "platform/settings/Settings.h"

namespace hoshi {
namespace {

using platform::Debug;
using platform::PrefStore;
using platform::Settings;
using Bytes = std::array<std::uint8_t, Rijndael256::kBlockBytes>;

// A cipher setting's bytes; the value itself never appears in an error.
Bytes SettingBytes(const char* key) {
    const std::string value = Settings::GetString(key);
    // The length must match exactly, because the copy below always takes a whole block from the
    // value.
    if (value.size() != Rijndael256::kBlockBytes)
        throw CryptError(std::string("the setting ") + key + " must be 32 ASCII characters (it has " +
                         std::to_string(value.size()) + " bytes)");
    Bytes bytes;
    std::memcpy(bytes.data(), value.data(), bytes.size());
    return bytes;
}

// Key schedule and IV for one call. Construction throws CryptError when either setting has the
// wrong length.
struct Cipher {
    Rijndael256 rijndael;
    Bytes iv;
    Cipher() : rijndael(SettingBytes("crypt.key")), iv(SettingBytes("crypt.iv")) {}
};

// Accepts only a text that is a number from end to end: "-5" parses, while "12a", " 7", "" and a
// value too large for int give nothing.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::string Crypt::Encrypt(std::string_view text) {
    // Returning before the Cipher is built means an empty text needs no valid settings.
    if (text.empty()) return {};
    const Cipher cipher;
    std::string data(text);
    // Rounds up to whole blocks: 5 bytes become 32, 32 stay 32 with no padding added, and 33
    // become 64.
    data.resize((data.size() + Rijndael256::kBlockBytes - 1) / Rijndael256::kBlockBytes * Rijndael256::kBlockBytes, '\0');
    Bytes chain = cipher.iv;
    for (std::size_t at = 0; at < data.size(); at += Rijndael256::kBlockBytes) {
        auto* block = reinterpret_cast<std::uint8_t*>(data.data() + at);
        // Each block is mixed with the ciphertext before it, the first with the IV, so the blocks
        // must be processed in order.
        for (std::size_t i = 0; i < chain.size(); ++i) block[i] ^= chain[i];
        cipher.rijndael.EncryptBlock(std::span<std::uint8_t, Rijndael256::kBlockBytes>(block, Rijndael256::kBlockBytes));
        std::memcpy(chain.data(), block, chain.size());
    }
    return Base64::Encode(data);
}

std::string Crypt::Decrypt(std::string_view base64) {
    std::optional<std::string> data = Base64::Decode(base64);
    if (!data) throw CryptError("not Base64");
    if (data->size() % Rijndael256::kBlockBytes != 0)
        throw CryptError("not whole 32-byte blocks (" + std::to_string(data->size()) + " bytes)");
    if (data->empty()) return {};
    const Cipher cipher;
    Bytes chain = cipher.iv;
    for (std::size_t at = 0; at < data->size(); at += Rijndael256::kBlockBytes) {
        auto* block = reinterpret_cast<std::uint8_t*>(data->data() + at);
        Bytes ciphertext;
        // The block is deciphered in place, so its ciphertext is saved first; the next block needs
        // it as its chain value.
        std::memcpy(ciphertext.data(), block, ciphertext.size());
        cipher.rijndael.DecryptBlock(std::span<std::uint8_t, Rijndael256::kBlockBytes>(block, Rijndael256::kBlockBytes));
        for (std::size_t i = 0; i < chain.size(); ++i) block[i] ^= chain[i];
        chain = ciphertext;
    }
    // The padding carries no length, so NULs that ended the original text go with it, and a text
    // of NULs alone comes back empty.
    const std::size_t end = data->find_last_not_of('\0');
    data->resize(end == std::string::npos ? 0 : end + 1);
    return *data;
}

std::optional<std::string> Crypt::TryDecrypt(std::string_view base64, std::string_view what) {
    try {
        return Decrypt(base64);
    } catch (const CryptError& e) {
        Debug::LogWarning(std::string("Crypt: ") + std::string(what) + " does not decrypt (" + e.what() +
                          "); read as absent");
        return std::nullopt;
    }
}

bool Crypt::HasKey(std::string_view key) { return PrefStore::Default().HasKey(Encrypt(key)); }

void Crypt::SetString(std::string_view key, std::string_view value) {
    PrefStore::Default().SetString(Encrypt(key), Encrypt(value));
}

void Crypt::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

std::string Crypt::GetString(std::string_view key, std::string_view fallback) {
    // This runs outside TryDecrypt, so a cipher setting of the wrong length throws here instead of
    // yielding the fallback.
    const std::string stored_key = Encrypt(key);
    auto& prefs = PrefStore::Default();
    if (!prefs.HasKey(stored_key)) return std::string(fallback);
    const std::string what = "the ciphered entry \"" + std::string(key) + "\"";
    // A stored empty text deciphers to "" and is returned as such; the fallback is only for a
    // missing or unreadable entry.
    return TryDecrypt(prefs.GetString(stored_key), what).value_or(std::string(fallback));
}

int Crypt::GetInt(std::string_view key, int fallback) {
    const std::string stored_key = Encrypt(key);
    auto& prefs = PrefStore::Default();
    if (!prefs.HasKey(stored_key)) return fallback;
    const std::string what = "the ciphered entry \"" + std::string(key) + "\"";
    const std::optional<std::string> text = TryDecrypt(prefs.GetString(stored_key), what);
    if (!text) return fallback;
    // An entry holding an empty text ends up here too: it deciphers, but does not parse, so it is
    // logged and the fallback returned.
    if (const std::optional<int> value = ParseInt(*text)) return *value;
    Debug::LogWarning("Crypt: " + what + " is not a whole number; read as absent");
    return fallback;
}

std::string Crypt::GetRaw(std::string_view key) {
    const std::string stored_key = Encrypt(key);
    auto& prefs = PrefStore::Default();
    return prefs.HasKey(stored_key) ? prefs.GetString(stored_key) : std::string();
}

}  // namespace hoshi
