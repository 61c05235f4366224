#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace hoshi {

// Rijndael with a 256-bit block and a 256-bit key (Nb = Nk = 8, 14 rounds): the block cipher
// of the preference cipher. AES proper fixes the block at 128 bits and cannot read what this
// writes, and no maintained library offers the wide block, so it is ours; a test checks it
// against an independent implementation.
class Rijndael256 {
public:
    static constexpr std::size_t kBlockBytes = 32;
    static constexpr std::size_t kKeyBytes = 32;
    using Block = std::span<std::uint8_t, kBlockBytes>;

    explicit Rijndael256(std::span<const std::uint8_t, kKeyBytes> key);

    // In place, one block.
    void EncryptBlock(Block block) const;
    void DecryptBlock(Block block) const;

private:
    static constexpr int kRounds = 14;
    // Nb * (rounds + 1) words of four bytes each, as bytes.
    std::array<std::uint8_t, kBlockBytes*(kRounds + 1)> round_keys_{};
};

}  // namespace hoshi
