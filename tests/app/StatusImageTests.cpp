#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace velquin {
namespace {

struct PngHeader {
    bool valid = false;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

PngHeader headerOf(const std::string& bytes) {
    static const std::string signature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < 24 || bytes.compare(0, 8, signature) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0) {
        return {};
    }
    return {true, bigEndian(bytes, 16), bigEndian(bytes, 20)};
}

TEST(StatusImageTest, BothImagesAreSquarePngsThatDiffer) {
    const std::filesystem::path resources = VELQUIN_RESOURCES_DIR;
    const auto normal = contentsOf(resources / "LightAndDarkIcon.png");
    const auto inverted = contentsOf(resources / "AppIcon-Inverted-32.png");
    for (const auto* image : {&normal, &inverted}) {
        const auto header = headerOf(*image);
        ASSERT_TRUE(header.valid);
        EXPECT_EQ(header.width, 32u);
        EXPECT_EQ(header.height, 32u);
    }
    EXPECT_NE(normal, inverted);
}

} // namespace
} // namespace velquin
