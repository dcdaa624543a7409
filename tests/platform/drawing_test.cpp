#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <set>

#include "engine/log.h"
#include "engine/services/assets.h"
#include "engine/services/files.h"
#include "platform/screens.h"
#include "tests/support/temp_directory.h"

namespace ostrevan::test {
namespace {

using Kind = DrawCommand::Kind;

constexpr Color kRed = Color::Rgb(0xFF0000);
constexpr Color kBlue = Color::Rgb(0x0000FF);
constexpr Color kBlack = Color::Rgb(0);
constexpr Rect kWhole{{0, 0}, {200, 100}};

class Drawing : public testing::Test {
protected:
    Drawing() {
        Files files(folder_.path());
        files.MakeDirectory("assets/art/test");
        files.Write("assets/art/test/flag.svg", R"(<svg width="20" height="10" data-pivot="0 10">
            <rect width="10" height="10" fill="#f00"/><rect x="10" width="10" height="10" fill="#00f"/></svg>)");
        files.Write("assets/art/test/frame.svg", R"(<svg width="12" height="12" data-slice="2 2 2 2">
            <rect width="12" height="12" fill="#f00"/><rect x="2" y="2" width="8" height="8" fill="#00f"/></svg>)");
        screen_ = platform::OffscreenScreen::Create(assets_, 200, 100);
    }

    DrawCommand SpriteAt(std::string_view name, Rect area) {
        return {.kind = Kind::kSprite, .area = area, .clip = kWhole, .sprite = screen_->FindSprite(name)};
    }

    Color At(const DrawCommand& command, int x, int y) {
        screen_->Present({command});
        return screen_->PixelAt(x, y);
    }

    TempDirectory folder_;
    Assets assets_{folder_.path()};
    std::unique_ptr<platform::OffscreenScreen> screen_;
};

TEST_F(Drawing, SpritesAreStretchedFlippedTurnedTintedAndClipped) {
    EXPECT_EQ(screen_->FindSprite("none"), nullptr);
    EXPECT_EQ(screen_->FindSprite("flag")->pivot, (Vec2{-10, -5}));

    DrawCommand flag = SpriteAt("flag", {{0, 0}, {80, 80}});
    EXPECT_EQ(At(flag, 39, 79), kRed);
    EXPECT_EQ(At(flag, 40, 79), kBlue);
    flag.rotation = 90;
    EXPECT_EQ(At(flag, 20, 20), kBlue);
    flag.rotation = 0;
    flag.flip_x = true;
    EXPECT_EQ(At(flag, 60, 60), kRed);
    flag.color = Color::Rgb(0x80FFFF);
    flag.clip.max.x = 50;
    EXPECT_EQ(At(flag, 49, 60), Color::Rgb(0x800000));
    EXPECT_EQ(At(flag, 50, 60), kBlack);
}

TEST_F(Drawing, ANineSliceBorderKeepsItsWidth) {
    DrawCommand frame = SpriteAt("frame", kWhole);
    frame.pixels_per_unit = 3;
    EXPECT_EQ(At(frame, 5, 50), kRed);
    EXPECT_EQ(At(frame, 6, 50), kBlue);
    EXPECT_EQ(At(frame, 100, 93), kBlue);
    EXPECT_EQ(At(frame, 100, 94), kRed);
    frame.area.max.x = 3;
    EXPECT_EQ(At(frame, 2, 50), kRed) << "narrower than its own border";
}

TEST_F(Drawing, WhatMovesAwayUncoversWhatWasBehindIt) {
    const DrawCommand ground{.area = kWhole, .clip = kWhole, .color = kWhite};
    screen_->Present({ground, SpriteAt("flag", {{0, 0}, {20, 10}})});
    EXPECT_EQ(screen_->PixelAt(5, 5), kRed);
    screen_->Present({ground, SpriteAt("flag", {{100, 50}, {120, 60}})});
    EXPECT_EQ(screen_->PixelAt(5, 5), kWhite);
    EXPECT_EQ(screen_->PixelAt(105, 55), kRed);
    screen_->Present({ground});
    EXPECT_EQ(screen_->PixelAt(105, 55), kWhite);
}

TEST_F(Drawing, ChangesInOppositeCornersDrawOnlyTheirOwnAreas) {
    const DrawCommand ground{.area = kWhole, .clip = kWhole, .color = kWhite};
    const auto flags = [&](float left, float right) {
        return DrawList{ground, SpriteAt("flag", {{left, 0}, {left + 20, 10}}),
                        SpriteAt("flag", {{right, 90}, {right + 20, 100}})};
    };
    screen_->Present(flags(0, 180));
    EXPECT_EQ(screen_->Draw(), std::vector{kWhole});
    screen_->Present(flags(2, 178));
    const std::vector<Rect> drawn = screen_->Draw();
    ASSERT_EQ(drawn.size(), 2);
    for (const Rect& area : drawn) EXPECT_LT(area.size().x * area.size().y, 30 * 20);
    EXPECT_EQ(screen_->PixelAt(2, 5), kRed);
    EXPECT_EQ(screen_->PixelAt(1, 5), kWhite);
    EXPECT_EQ(screen_->PixelAt(197, 95), kBlue);
    EXPECT_EQ(screen_->PixelAt(198, 95), kWhite);

    screen_->Present(flags(2.3f, 177.8f));
    EXPECT_EQ(screen_->Draw(), std::vector<Rect>{}) << "moved by less than a pixel";
    screen_->Present({SpriteAt("flag", {{40, 40}, {60, 50}}), ground});
    screen_->Draw();
    screen_->Present({SpriteAt("flag", {{60, 40}, {80, 50}}), ground});
    EXPECT_EQ(screen_->Draw(), std::vector<Rect>{}) << "behind something opaque";
}

// Beneath what keeps changing, the rest is kept drawn. What changes there now and then, such as a clip playing beneath
// a pulsing button, is drawn again into what is kept, only where it changed: every frame is the whole picture, and what
// is kept is not drawn anew.
TEST_F(Drawing, AChangeBeneathWhatKeepsChangingIsDrawnIntoWhatIsKept) {
    const DrawCommand ground{.area = kWhole, .clip = kWhole, .color = kWhite};
    const auto picture = [&](float beneath, float above) {
        return DrawList{ground, SpriteAt("flag", {{beneath, 40}, {beneath + 20, 50}}),
                        SpriteAt("flag", {{above, 45}, {above + 20, 55}})};
    };
    const auto whole = platform::OffscreenScreen::Create(assets_, 200, 100);
    constexpr int kSettled = 4;  // pictures in which only the flag above moved
    const struct {
        float beneath;
        float above;
    } frames[] = {{40, 100}, {40, 102}, {40, 104},  {40, 106},  {40, 108}, {44, 110}, {48, 112},
                  {48, 114}, {48, 116}, {110, 118}, {110, 120}, {40, 122}, {40, 124}};
    uint64_t kept = 0;
    for (int frame = 0; frame < std::ssize(frames); ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        if (frame == kSettled) kept = screen_->BackdropPixels();
        const DrawList shown = picture(frames[frame].beneath, frames[frame].above);
        screen_->Present(shown);
        whole->Present(shown);
        whole->Invalidate();
        const std::vector<Color> seen = screen_->Pixels();
        const std::vector<Color> expected = whole->Pixels();
        const auto at = std::ranges::mismatch(seen, expected).in1 - seen.begin();
        const auto width = static_cast<ptrdiff_t>(kWhole.size().x);
        ASSERT_EQ(at, std::ssize(seen)) << "differs at " << at % width << "," << at / width;
    }
    EXPECT_LT(screen_->BackdropPixels() - kept, kWhole.size().x * kWhole.size().y);
}

// A picture at rest is drawn from the rasters that its commands found the last time, but only while the cache holds
// them where they were: here the flag's first size is moved by the sizes added after it, then dropped for room.
TEST_F(Drawing, ASpriteDrawnAgainAfterTheCacheChangedIsDrawnWhole) {
    const DrawCommand ground{.area = kWhole, .clip = kWhole, .color = kWhite};
    const DrawCommand flag = SpriteAt("flag", {{0, 0}, {40, 20}});
    EXPECT_EQ(At(flag, 19, 19), kRed);
    for (int size = 0; size < 40; ++size) {
        screen_->Present({ground, SpriteAt("flag", {{0, 0}, {198.f - size, 99.f - size}})});
        screen_->Draw();
    }
    EXPECT_EQ(At(flag, 19, 19), kRed);
    EXPECT_EQ(screen_->PixelAt(20, 19), kBlue);
}

// The figures are those of the renderer's own blend, which a dimmed screen must match to the bit.
TEST_F(Drawing, ATranslucentFillBlendsOnlyWithinItsClip) {
    const DrawCommand ground{.area = kWhole, .clip = kWhole, .color = kWhite};
    const DrawCommand blue{.area = {{0, 50}, {200, 100}}, .clip = kWhole, .color = kBlue};
    const DrawCommand dim{.area = {{10, 10}, {190, 90}}, .clip = {{0, 0}, {100, 100}}, .color = {0, 0, 0, 153}};
    const DrawCommand red{.area = kWhole, .clip = {{150, 0}, {200, 100}}, .color = {255, 0, 0, 128}};
    screen_->Present({ground, blue, dim, red});
    EXPECT_EQ(screen_->PixelAt(10, 10), Color::Rgb(0x666666));
    EXPECT_EQ(screen_->PixelAt(99, 89), Color::Rgb(0x000066));
    EXPECT_EQ(screen_->PixelAt(9, 10), kWhite);
    EXPECT_EQ(screen_->PixelAt(10, 90), kBlue);
    EXPECT_EQ(screen_->PixelAt(100, 10), kWhite) << "outside the clip";
    EXPECT_EQ(screen_->PixelAt(150, 10), Color::Rgb(0xFF7F7F));
    EXPECT_EQ(screen_->PixelAt(199, 99), Color::Rgb(0x80007F));
    EXPECT_EQ(screen_->PixelAt(149, 99), kBlue);
}

TEST_F(Drawing, TextIsAsWideAsItWasMeasured) {
    for (const char* text : {"Will little villains fill it all in?", "Lord 王国 Åsa", "Lord שלום 12 مرحبا"}) {
        for (const Font font : {Font::kText, Font::kBold, Font::kTitle}) {
            constexpr float kSize = 11.4f;
            screen_->Present(
                {{.kind = Kind::kText, .area = kWhole, .clip = kWhole, .text = text, .style = {font, kSize}}});
            int end = 199;
            const auto inked = [&] {
                for (int y = 44; y < 56; ++y) {
                    if (screen_->PixelAt(end, y) != kBlack) return true;
                }
                return false;
            };
            while (end > 0 && !inked()) --end;
            EXPECT_NEAR(end + 1, screen_->TextWidth(text, font, kSize), 2) << text;
        }
    }
    EXPECT_NEAR(screen_->TextWidth("王国", Font::kText, 10), 20, 0.5) << "the fallback font's characters are square";
}

TEST_F(Drawing, EmojiAreDrawnAsThemselvesNotAsTheMissingLetterBox) {
    const auto ink = [&](const char* text, Font font = Font::kText) {
        screen_->Present({{.kind = Kind::kText, .area = kWhole, .clip = kWhole, .text = text, .style = {font, 40}}});
        std::vector<bool> inked;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 200; ++x) inked.push_back(screen_->PixelAt(x, y) != kBlack);
        }
        return inked;
    };
    // A private-use character that no font has: what a missing letter looks like.
    const std::vector<bool> missing = ink("\U000F0000");
    for (const char* emoji : {"\U0001F600", "\U0001F525", "\u2764", "\U0001F6E1"}) {
        EXPECT_NE(ink(emoji), missing) << emoji;
        EXPECT_GT(screen_->TextWidth(emoji, Font::kText, 10), 5) << emoji;
    }
    // A skin tone or a joined part that no font draws with its emoji leaves the emoji alone, with no square beside it.
    const struct {
        const char* text;
        const char* drawn;
    } sequences[] = {
        {"a👍🏽b", "a👍b"},
        {"👨‍🦰", "👨"},
    };
    for (const auto& [text, drawn] : sequences) {
        EXPECT_TRUE(ink(text) == ink(drawn)) << text;
        EXPECT_EQ(screen_->TextWidth(text, Font::kText, 10), screen_->TextWidth(drawn, Font::kText, 10)) << text;
    }
    // A keycap is drawn around its figure, and a flag that no font draws as a flag is its country's two letters on
    // one plate: each is one sign, with no column of nothing inside it.
    const auto signs = [&](const char* text, Font font = Font::kText) {
        const std::vector<bool> drawn = ink(text, font);
        int count = 0;
        bool was_inked = false;
        for (int x = 0; x < 200; ++x) {
            bool inked = false;
            for (int y = 0; y < 100 && !inked; ++y) inked = drawn[y * 200 + x];
            count += inked && !was_inked;
            was_inked = inked;
        }
        return count;
    };
    for (const char* sign : {"1\uFE0F\u20E3", "#\u20E3", "\U0001F1EB\U0001F1F7", "\U0001F1EB"}) {
        EXPECT_EQ(signs(sign), 1) << sign;
        EXPECT_NE(ink(sign), missing) << sign;
    }
    EXPECT_EQ(signs("a\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA\U0001F1EBb"), 5) << "a flag takes two letters";
    // Among words of either direction and in either face, a key keeps its figure and a plate only its two letters.
    const struct {
        const char* text;
        Font font;
        int signs;
    } beside[] = {
        {"\u05D01\uFE0F\u20E3", Font::kText, 2},
        {"\u05D05\uFE0F\u20E3 b", Font::kText, 3},
        {"\U0001F1E9\U0001F1EA\u03A9", Font::kBold, 2},
    };
    for (const auto& [text, font, count] : beside) EXPECT_EQ(signs(text, font), count) << text;
    // The letters are cut out of the plate: a tenth of the box around it or more is left bare.
    const std::vector<bool> flag = ink("\U0001F1EB\U0001F1F7");
    int left = 200, right = 0, top = 100, bottom = 0, inked = 0;
    for (int at = 0; at < 200 * 100; ++at) {
        if (!flag[at]) continue;
        left = std::min(left, at % 200), right = std::max(right, at % 200);
        top = std::min(top, at / 200), bottom = std::max(bottom, at / 200);
        ++inked;
    }
    EXPECT_LT(inked, (right - left + 1) * (bottom - top + 1) * 9 / 10) << "the flag's letters show";
}

// A keycap's key is as easy to see on a dark band, such as the chat strip's or the name plate's, as on parchment: the
// key is filled and its figure cut out of it, so that light letters on dark show a light key with a dark figure, not a
// hairline around the figure.
TEST_F(Drawing, AKeycapsKeyReadsOnADarkBand) {
    constexpr Color kBand = Color::Rgb(0x2B2118);
    constexpr Color kLetters = Color::Rgb(0xF2E6C8);
    const auto light = [](Color c) { return (c.r + c.g + c.b) / 3; };
    const int middle = (light(kBand) + light(kLetters)) / 2;
    for (const float size : {14.f, 24.f}) {
        for (const char* key : {"1\uFE0F\u20E3", "#\u20E3", "8\u20E3"}) {
            SCOPED_TRACE(testing::Message() << key << " at " << size);
            screen_->Present({{.area = kWhole, .clip = kWhole, .color = kBand},
                              {.kind = Kind::kText,
                               .area = kWhole,
                               .clip = kWhole,
                               .color = kLetters,
                               .text = key,
                               .style = {Font::kText, size}}});
            int left = 200, right = 0, top = 100, bottom = 0;
            for (int y = 0; y < 100; ++y) {
                for (int x = 0; x < 200; ++x) {
                    if (screen_->PixelAt(x, y) == kBand) continue;
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
            }
            ASSERT_LT(left, right);
            int lit = 0;
            int cut = 0;
            const int inset_x = (right - left) / 5;
            const int inset_y = (bottom - top) / 5;
            for (int y = top; y <= bottom; ++y) {
                for (int x = left; x <= right; ++x) {
                    const bool bright = light(screen_->PixelAt(x, y)) > middle;
                    lit += bright;
                    const bool inside =
                        x > left + inset_x && x < right - inset_x && y > top + inset_y && y < bottom - inset_y;
                    cut += inside && !bright;
                }
            }
            const float share = static_cast<float>(lit) / static_cast<float>((right - left + 1) * (bottom - top + 1));
            EXPECT_GT(share, 0.5f) << "the key is filled";
            EXPECT_GE(cut, size / 2) << "its figure shows";
            // Its rim, two pixels wide at this size, is drawn fainter than the key it bounds.
            if (size > 20) {
                EXPECT_LT(light(screen_->PixelAt(left + 1, (top + bottom) / 2)), light(kLetters) - 20) << "the rim";
            }
        }
    }
}

// Each figure of a keycap stands in the middle of its key, though a star stands high in its font and a hash is wider
// than a digit: the box of what is cut out has the key's own middle, across and up and down.
TEST_F(Drawing, AKeycapsFigureStandsInTheMiddleOfItsKey) {
    for (const float size : {14.f, 22.f, 34.f, 48.f, 60.f}) {
        for (const char* key : {"*\uFE0F\u20E3", "#\uFE0F\u20E3", "7\uFE0F\u20E3", "1\u20E3"}) {
            SCOPED_TRACE(testing::Message() << key << " at " << size);
            screen_->Present({{.kind = Kind::kText,
                               .area = kWhole,
                               .clip = kWhole,
                               .color = kWhite,
                               .text = key,
                               .style = {Font::kText, size}}});
            const auto lit = [&](int x, int y) { return screen_->PixelAt(x, y).r > 127; };
            int left = 200, right = 0, top = 100, bottom = 0;
            for (int y = 0; y < 100; ++y) {
                for (int x = 0; x < 200; ++x) {
                    if (!lit(x, y)) continue;
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
            }
            ASSERT_LT(left, right);
            // The figure is what is dark within the key, short of its rim and rounded corners.
            const int inset = static_cast<int>(size / 6);
            int figure_left = 200, figure_right = 0, figure_top = 100, figure_bottom = 0;
            for (int y = top + inset; y <= bottom - inset; ++y) {
                for (int x = left + inset; x <= right - inset; ++x) {
                    if (lit(x, y)) continue;
                    figure_left = std::min(figure_left, x), figure_right = std::max(figure_right, x);
                    figure_top = std::min(figure_top, y), figure_bottom = std::max(figure_bottom, y);
                }
            }
            ASSERT_LT(figure_left, figure_right);
            // Within a pixel at every size: a figure placed by its ink alone, not by where that ink begins in its
            // font, stands a bearing off, which grows with the size.
            constexpr float kTolerance = 1.25f;
            EXPECT_NEAR(figure_left + figure_right, left + right, 2 * kTolerance) << "across";
            EXPECT_NEAR(figure_top + figure_bottom, top + bottom, 2 * kTolerance) << "up and down";
        }
    }
}

// On a name plate a keycap stands as close to the letters beside it as its bare figure would: no room around the key
// that reads as a space before or after it, such as "(Lord) 7 12".
TEST_F(Drawing, AKeycapStandsAsCloseToItsNeighboursAsItsFigure) {
    constexpr Color kBand = Color::Rgb(0x7A1915);
    constexpr Color kLetters = Color::Rgb(0xFFD873);
    const auto light = [](Color c) { return (c.r + c.g + c.b) / 3; };
    // The first and last columns inked brighter than half-way from the band to the letters, as drawn from the left.
    const auto inked = [&](const std::string& text, Font font, float size) {
        screen_->Present({{.area = kWhole, .clip = kWhole, .color = kBand},
                          {.kind = Kind::kText,
                           .area = kWhole,
                           .clip = kWhole,
                           .text = text,
                           .style = {font, size, kLetters, kTransparent, Color::Rgb(0x1A0F08).Faded(0.8f)}}});
        std::vector<bool> columns(200);
        for (int x = 0; x < 200; ++x) {
            for (int y = 0; y < 100; ++y) columns[x] = columns[x] || light(screen_->PixelAt(x, y)) > 125;
        }
        return columns;
    };
    const auto first = [](const std::vector<bool>& columns, int from = 0) {
        return static_cast<int>(std::find(columns.begin() + from, columns.end(), true) - columns.begin());
    };
    const auto last = [](const std::vector<bool>& columns) {
        return static_cast<int>(columns.rend() - std::find(columns.rbegin(), columns.rend(), true)) - 1;
    };
    // The columns left bare between what comes before the figure and the figure, and between it and what follows.
    const auto room = [&](std::string_view before, std::string_view figure, std::string_view after, Font font,
                          float size) {
        const std::vector<bool> alone = inked(std::string(figure), font, size);
        const int prefix_ends = last(inked(std::string(before), font, size));
        const std::vector<bool> follower = inked(std::string(after), font, size);
        const std::vector<bool> line =
            inked(std::string(before) + std::string(figure) + std::string(after), font, size);
        const int figure_starts = first(line, prefix_ends + 1);
        const int figure_ends = figure_starts + last(alone) - first(alone);
        const int follower_starts = last(line) - (last(follower) - first(follower));
        return std::pair{figure_starts - prefix_ends - 1, follower_starts - figure_ends - 1};
    };
    for (const Font font : {Font::kText, Font::kTitle}) {
        for (const float size : {20.f, 29.f, 44.f}) {
            const struct {
                const char* before;
                const char* key;
                const char* figure;
                const char* after;
            } lines[] = {{"(Lord)", "7\uFE0F\u20E3", "7", "12"}, {"[Iron]", "#\uFE0F\u20E3", "#", "7"}};
            for (const auto& [before, key, figure, after] : lines) {
                SCOPED_TRACE(testing::Message()
                             << before << key << after << " in face " << static_cast<int>(font) << " at " << size);
                const auto [key_before, key_after] = room(before, key, after, font, size);
                const auto [bare_before, bare_after] = room(before, figure, after, font, size);
                const float tolerance = std::max(1.5f, size * 0.04f);
                EXPECT_LE(key_before, bare_before + tolerance) << "before the key";
                EXPECT_LE(key_after, bare_after + tolerance) << "after the key";
                EXPECT_GE(key_before, 0) << "the key keeps off the letter before it";
            }
        }
    }
}

// A sign drawn wider than the font says it is would cover the letters beside it.
// A sign that fills its whole square would run into the letters beside it: a column of nothing stands between them.
TEST_F(Drawing, AnEmojiStandsApartFromTheLettersBesideIt) {
    const auto last_inked_column = [&](const std::string& text, float size) {
        screen_->Present(
            {{.kind = Kind::kText, .area = kWhole, .clip = kWhole, .text = text, .style = {.size = size}}});
        for (int x = 199; x >= 0; --x) {
            for (int y = 0; y < 100; ++y) {
                if (screen_->PixelAt(x, y) != kBlack) return x;
            }
        }
        return -1;
    };
    const auto is_blank = [&](int x) {
        for (int y = 0; y < 100; ++y) {
            if (screen_->PixelAt(x, y) != kBlack) return false;
        }
        return true;
    };
    for (const float size : {11.f, 15.f, 28.f}) {
        for (const char* emoji : {"\U0001F409", "\U0001F600", "\U0001F525"}) {
            for (const char* letter : {"x", "W"}) {
                const int letter_ends = last_inked_column(letter, size);
                last_inked_column(letter + std::string(emoji), size);
                EXPECT_TRUE(is_blank(letter_ends + 1)) << letter << emoji << " at " << size;
                const int emoji_ends = last_inked_column(emoji, size);
                last_inked_column(emoji + std::string(letter), size);
                EXPECT_TRUE(is_blank(emoji_ends + 1)) << emoji << letter << " at " << size;
            }
        }
    }
}

// What players write in their own scripts: no missing-letter box, letters joined as the script joins them, and a
// right-to-left line read from the right.
TEST_F(Drawing, OtherScriptsAreDrawnJoinedAndReadTheirOwnWay) {
    const auto ink = [&](const char* text, int columns = 200) {
        screen_->Present({{.kind = Kind::kText, .area = kWhole, .clip = kWhole, .text = text, .style = {.size = 24}}});
        std::vector<bool> inked;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < columns; ++x) inked.push_back(screen_->PixelAt(x, y) != kBlack);
        }
        return inked;
    };
    const auto width = [&](const char* text) { return screen_->TextWidth(text, Font::kText, 24); };
    const std::vector<bool> missing = ink("󰀀");
    const std::vector<bool> nothing = ink("");
    for (const char* letter : {"ש", "ب", "ก", "क", "สวั"}) {
        EXPECT_TRUE(ink(letter) != missing) << letter;
        EXPECT_TRUE(ink(letter) != nothing) << letter;
        EXPECT_GT(width(letter), 5) << letter;
    }
    // Arabic letters take their joined forms, narrower than the letter alone; a Devanagari conjunct is one sign.
    EXPECT_LT(width("ببب"), 3 * width("ب") - 5);
    EXPECT_LT(width("क्ष"), width("क") + width("ष") - 5);

    // The letter written first stands rightmost, and in "peace world" the word written last stands leftmost.
    const int shin = static_cast<int>(width("ש"));
    EXPECT_TRUE(ink("וש", shin) == ink("ש", shin));
    EXPECT_TRUE(ink("שו", shin) != ink("ש", shin));
    const int left_word = static_cast<int>(width("עולם"));
    const std::vector<bool> line = ink("שלום עולם", left_word);
    EXPECT_TRUE(line == ink("עולם", left_word));
    EXPECT_TRUE(line != ink("שלום", left_word));

    EXPECT_TRUE(ink("\u200F") == nothing) << "a mark that steers the direction";
    EXPECT_EQ(width("\u200F"), 0);
    EXPECT_TRUE(ink("ab\u200F") == ink("ab"));
}

// Hebrew and Arabic beside Latin are as heavy as the Latin in each face: the strokes of "ח" and of "ا" are as thick as
// those of "n".
TEST_F(Drawing, OtherScriptsAreAsHeavyAsTheLatinBesideThem) {
    // The ink of the rows across the middle third of a letter of upright strokes, for one stroke.
    const auto stroke = [&](const char* letter, float strokes, Font font) {
        screen_->Present({{.kind = Kind::kText, .area = kWhole, .clip = kWhole, .text = letter, .style = {font, 60}}});
        std::vector<float> rows;
        for (int y = 0; y < 100; ++y) {
            float ink = 0;
            for (int x = 0; x < 200; ++x) ink += static_cast<float>(screen_->PixelAt(x, y).r) / 255;
            if (ink > 0.5f) rows.push_back(ink);
        }
        const auto third = static_cast<ptrdiff_t>(rows.size() / 3);
        const std::vector<float> middle(rows.begin() + third, rows.end() - third);
        return std::accumulate(middle.begin(), middle.end(), 0.f) / static_cast<float>(middle.size()) / strokes;
    };
    const struct {
        const char* letter;
        float strokes;
    } letters[] = {{"ח", 2}, {"ا", 1}};
    for (const auto& each : letters) {
        for (const Font font : {Font::kText, Font::kBold, Font::kTitle}) {
            EXPECT_NEAR(stroke(each.letter, each.strokes, font) / stroke("n", 2, font), 1, 0.12)
                << each.letter << " in face " << static_cast<int>(font);
        }
    }
}

TEST_F(Drawing, AnAccentLeavesTheBaselineWhereItIs) {
    const auto foot_of_first_letter = [&](const char* text) {
        screen_->Present({{.kind = Kind::kText, .area = kWhole, .clip = kWhole, .text = text, .style = {.size = 40}}});
        int y = 99;
        while (y > 0 && screen_->PixelAt(10, y) == kBlack) --y;
        return y;
    };
    EXPECT_NEAR(foot_of_first_letter("Lord"), 64, 1);
    EXPECT_EQ(foot_of_first_letter("Lord Åsa"), foot_of_first_letter("Lord"));
}

TEST(Art, EverySpriteHasItsOwnNameAndASize) {
    const Assets assets;
    const auto screen = platform::OffscreenScreen::Create(assets, 1, 1);
    std::set<std::string> names;
    for (const std::string& path : assets.List("art", ".svg")) {
        const std::string name = std::filesystem::path(path).stem();
        EXPECT_TRUE(names.insert(name).second) << path << " has the name of another sprite";
        EXPECT_NE(screen->FindSprite(name), nullptr) << path;
    }
}

}  // namespace
}  // namespace ostrevan::test
