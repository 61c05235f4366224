/*
 * Writes PNG files with WritePng and checks the bytes on disk by hand: the test walks the chunks,
 * recomputes each CRC and inflates the pixel data with libdeflate, so no image loader can smooth
 * over a mistake. WritePng answers with a string, empty on success and otherwise the reason.
 */
#include <gtest/gtest.h>

#include <libdeflate.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/render/PngFile.h"
#include "support/TestContent.h"

namespace hoshi::platform {
namespace {

// PNG stores its numbers with the highest byte first. Widening before the shift keeps a first byte
// of 0x80 or more from overflowing a signed int. Four readable bytes are required at the pointer.
std::uint32_t BigEndian(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) << 24 | static_cast<std::uint32_t>(at[1]) << 16 |
           static_cast<std::uint32_t>(at[2]) << 8 | at[3];
}

// Reads the file back chunk by chunk, as a strict reader does: every chunk's CRC must hold,
// and the pixels are those given, as RGB rows with no filter.
TEST(PngFileTest, EveryChunkChecksAndThePixelsComeBackAsRgb) {
    test::TestContent dir;
    const std::string path = dir.DirString() + "/three.png";
    // 3 x 2 pixels, rows 16 bytes apart (a pitch wider than the row), alpha to be dropped.
    const std::uint32_t rows[2][4] = {{0xFFFF0000, 0x8000FF00, 0x000000FF, 0xDEADBEEF},
                                      {0xFF123456, 0xFFFFFFFF, 0xFF000000, 0xDEADBEEF}};
    // Three pixels use 12 of each row's 16 bytes. The 0xDEADBEEF column is padding, and would show
    // up in the output if the writer ignored the pitch.
    ASSERT_EQ(WritePng(path, reinterpret_cast<const std::uint8_t*>(rows), 3, 2, 16), "");

    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GT(file.size(), 8u);
    EXPECT_EQ(std::string(file.begin() + 1, file.begin() + 4), "PNG");
    std::vector<std::string> types;
    std::vector<std::uint8_t> header, packed;
    // The first 8 bytes are the signature. A chunk is a 4-byte length, a 4-byte type, the data and
    // a 4-byte CRC, so it takes 12 bytes more than its data.
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const std::uint32_t size = BigEndian(&file[at]);
        ASSERT_LE(at + 12 + size, file.size());
        const std::string type(file.begin() + static_cast<std::ptrdiff_t>(at) + 4, file.begin() + static_cast<std::ptrdiff_t>(at) + 8);
        types.push_back(type);
        // The CRC covers the type and the data but not the length, hence the start at + 4 and the
        // 4 + size bytes.
        EXPECT_EQ(BigEndian(&file[at + 8 + size]), libdeflate_crc32(0, &file[at + 4], 4 + size)) << type;
        const auto data = file.begin() + static_cast<std::ptrdiff_t>(at) + 8;
        if (type == "IHDR") header.assign(data, data + size);
        if (type == "IDAT") packed.insert(packed.end(), data, data + size);
        at += 12 + size;
    }
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    ASSERT_EQ(header.size(), 13u);
    EXPECT_EQ(BigEndian(&header[0]), 3u);
    EXPECT_EQ(BigEndian(&header[4]), 2u);
    EXPECT_EQ(header[8], 8);  // bits per channel
    EXPECT_EQ(header[9], 2);  // RGB

    // Each row is one filter byte and three RGB pixels, 10 bytes, so two rows make 20.
    std::vector<std::uint8_t> raw(2 * (1 + 3 * 3));
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    std::size_t got = 0;
    const auto result = libdeflate_zlib_decompress(inflater, packed.data(), packed.size(), raw.data(), raw.size(), &got);
    libdeflate_free_decompressor(inflater);
    ASSERT_EQ(result, LIBDEFLATE_SUCCESS);
    // The zero that opens each row is its filter byte. Alpha is dropped without scaling the
    // colour: 0x8000FF00 comes back as full green.
    EXPECT_EQ(raw, (std::vector<std::uint8_t>{0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF,  //
                                              0, 0x12, 0x34, 0x56, 0xFF, 0xFF, 0xFF, 0, 0, 0}));
}

TEST(PngFileTest, AFileThatCannotBeOpenedIsAnError) {
    const std::uint32_t pixel = 0xFF000000;
    EXPECT_EQ(WritePng("/nonexistent-folder/x.png", reinterpret_cast<const std::uint8_t*>(&pixel), 1, 1, 4),
              "cannot open the file for writing");
}

}  // namespace
}  // namespace hoshi::platform
