#include "core/Rijndael256.h"

#include <cstring>

namespace hoshi {
namespace {

using Byte = std::uint8_t;

constexpr Byte Xtime(Byte b) { return static_cast<Byte>((b << 1) ^ ((b & 0x80) ? 0x1b : 0)); }

constexpr Byte Multiply(Byte a, Byte b) {
    Byte product = 0;
    while (b) {
        if (b & 1) product ^= a;
        a = Xtime(a);
        b >>= 1;
    }
    return product;
}

struct Tables {
    std::array<Byte, 256> sbox{};
    std::array<Byte, 256> inverse{};
};

// The S-box from its definition: the multiplicative inverse in GF(2^8), then the affine map.
constexpr Tables MakeTables() {
    Tables t;
    for (int x = 0; x < 256; ++x) {
        Byte inv = 0;
        for (int y = 1; y < 256 && x != 0; ++y) {
            if (Multiply(static_cast<Byte>(x), static_cast<Byte>(y)) == 1) {
                inv = static_cast<Byte>(y);
                break;
            }
        }
        Byte s = inv;
        Byte r = inv;
        for (int i = 0; i < 4; ++i) {
            r = static_cast<Byte>((r << 1) | (r >> 7));
            s ^= r;
        }
        s ^= 0x63;
        t.sbox[x] = s;
        t.inverse[s] = static_cast<Byte>(x);
    }
    return t;
}

constexpr Tables kTables = MakeTables();
constexpr int kColumns = 8;
// Row r of a 256-bit block moves left by these many columns (1, 3, 4 for Nb = 8).
constexpr int kShift[4] = {0, 1, 3, 4};

// The state is column-major, as the cipher's bytes arrive: byte 4c + r is row r of column c.
void SubBytes(Byte* s, const std::array<Byte, 256>& box) {
    for (int i = 0; i < 32; ++i) s[i] = box[s[i]];
}

void ShiftRows(Byte* s, bool inverse) {
    Byte copy[32];
    std::memcpy(copy, s, 32);
    for (int r = 1; r < 4; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const int from = inverse ? (c - kShift[r] + kColumns) % kColumns : (c + kShift[r]) % kColumns;
            s[4 * c + r] = copy[4 * from + r];
        }
    }
}

void MixColumns(Byte* s, bool inverse) {
    // The rows of the forward matrix are rotations of (2 3 1 1), those of the inverse of (e b d 9).
    const Byte k0 = inverse ? 0x0e : 0x02, m1 = inverse ? 0x0b : 0x03, m2 = inverse ? 0x0d : 0x01,
               m3 = inverse ? 0x09 : 0x01;
    for (int c = 0; c < kColumns; ++c) {
        Byte* col = s + 4 * c;
        const Byte a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
        col[0] = Multiply(a0, k0) ^ Multiply(a1, m1) ^ Multiply(a2, m2) ^ Multiply(a3, m3);
        col[1] = Multiply(a0, m3) ^ Multiply(a1, k0) ^ Multiply(a2, m1) ^ Multiply(a3, m2);
        col[2] = Multiply(a0, m2) ^ Multiply(a1, m3) ^ Multiply(a2, k0) ^ Multiply(a3, m1);
        col[3] = Multiply(a0, m1) ^ Multiply(a1, m2) ^ Multiply(a2, m3) ^ Multiply(a3, k0);
    }
}

void AddRoundKey(Byte* s, const Byte* key) {
    for (int i = 0; i < 32; ++i) s[i] ^= key[i];
}

}  // namespace

Rijndael256::Rijndael256(std::span<const std::uint8_t, kKeyBytes> key) {
    constexpr int kKeyWords = 8;
    constexpr int kWords = kColumns * (kRounds + 1);
    std::memcpy(round_keys_.data(), key.data(), kKeyBytes);
    Byte rcon = 1;
    for (int i = kKeyWords; i < kWords; ++i) {
        Byte temp[4];
        std::memcpy(temp, &round_keys_[4 * (i - 1)], 4);
        if (i % kKeyWords == 0) {
            const Byte first = temp[0];
            temp[0] = static_cast<Byte>(kTables.sbox[temp[1]] ^ rcon);
            temp[1] = kTables.sbox[temp[2]];
            temp[2] = kTables.sbox[temp[3]];
            temp[3] = kTables.sbox[first];
            rcon = Xtime(rcon);
        } else if (i % kKeyWords == 4) {
            for (Byte& b : temp) b = kTables.sbox[b];
        }
        for (int j = 0; j < 4; ++j) round_keys_[4 * i + j] = round_keys_[4 * (i - kKeyWords) + j] ^ temp[j];
    }
}

void Rijndael256::EncryptBlock(Block block) const {
    Byte* s = block.data();
    AddRoundKey(s, round_keys_.data());
    for (int round = 1; round <= kRounds; ++round) {
        SubBytes(s, kTables.sbox);
        ShiftRows(s, false);
        if (round != kRounds) MixColumns(s, false);
        AddRoundKey(s, round_keys_.data() + kBlockBytes * round);
    }
}

void Rijndael256::DecryptBlock(Block block) const {
    Byte* s = block.data();
    AddRoundKey(s, round_keys_.data() + kBlockBytes * kRounds);
    for (int round = kRounds - 1; round >= 0; --round) {
        ShiftRows(s, true);
        SubBytes(s, kTables.inverse);
        AddRoundKey(s, round_keys_.data() + kBlockBytes * round);
        if (round != 0) MixColumns(s, true);
    }
}

}  // namespace hoshi
