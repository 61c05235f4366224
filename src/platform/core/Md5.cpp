/*
 * Hashes bytes through OpenSSL's EVP interface and spells out the digest as text.
 */
#include "platform/core/Md5.h"

#include <openssl/evp.h>

#include <cstdio>

namespace hoshi::platform {

std::string Md5::Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        char pair[3];
        // The padding keeps a leading zero, so byte 10 gives "0a"; the third char holds the
        // terminator.
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

}  // namespace hoshi::platform
