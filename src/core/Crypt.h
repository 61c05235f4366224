#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/CryptError.h"

namespace hoshi {

// The preference cipher: Rijndael-256 in CBC mode with a fixed IV and zero padding, text in,
// Base64 out. Because the IV is fixed, equal texts give equal ciphertexts, so a ciphered key
// name is a stable preference key. Key and IV are the secret settings "crypt.key" and
// "crypt.iv" (32 ASCII characters each); a new value makes every stored entry unreadable.
//
// Encrypt/Decrypt throw CryptError on what they cannot do. The Get* readers take their input
// from the preference store, which is outside data: a stored value that does not decrypt (or
// parse) reads as absent, with a log line naming the key, never as garbage.
class Crypt {
public:
    // "" stays "": an empty text has no blocks at all.
    static std::string Encrypt(std::string_view text);
    // The plaintext with every trailing NUL removed.
    static std::string Decrypt(std::string_view base64);
    // Decrypt for callers reading outside data: nothing (and a log line naming `what`) when
    // the text does not decrypt.
    static std::optional<std::string> TryDecrypt(std::string_view base64, std::string_view what);

    static bool HasKey(std::string_view key);
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    // The deciphered value, or `fallback` when the key is missing or its value unreadable.
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    // The stored Base64 as it is; "" when missing.
    static std::string GetRaw(std::string_view key);
};

}  // namespace hoshi
