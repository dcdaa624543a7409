/*
 * Rasterises a sprite that is kept on disk, then tampers with the kept file to see when it is used
 * instead of drawing anew.
 */
#include "platform/drawing/sprite_library.h"

#include <gtest/gtest.h>

#include "engine/services/files.h"
#include "tests/support/temp_directory.h"

namespace ostrevan::test {
namespace {

TEST(SpriteLibrary, AKeptPictureIsRecalledUnlessItIsDamagedOrOfAnotherSize) {
    const TempDirectory directory;
    Files files(directory.path());
    const Assets assets;
    platform::SpriteLibrary library(assets);
    library.KeepOnDisk("title_backdrop", directory.path());
    const auto last_pixel = [&](int side) {
        const platform::Surface drawn = library.Rasterise(*library.Find("title_backdrop"), side, side, 1);
        return static_cast<const uint32_t*>(drawn->pixels)[side * side - 1];
    };

    const uint32_t drawn = last_pixel(8);
    std::string kept = files.Read("title_backdrop").value();
    // Four 'A' bytes make the last pixel 0x41414141 in either byte order. Seeing that value shows
    // that the picture came from the file.
    kept.replace(kept.size() - 4, 4, "AAAA");
    files.Write("title_backdrop", kept);
    EXPECT_EQ(last_pixel(8), 0x41414141u);
    EXPECT_NE(last_pixel(4), 0x41414141u);
    // One byte short, the file no longer holds a whole picture, so the sprite must be drawn again
    // and give its first pixel.
    files.Write("title_backdrop", kept.substr(0, kept.size() - 1));
    EXPECT_EQ(last_pixel(8), drawn);
}

}  // namespace
}  // namespace ostrevan::test
