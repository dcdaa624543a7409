// Draws sprites side by side with their names, through the same renderer as the game.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace ostrevan {
namespace {

namespace fs = std::filesystem;

constexpr auto kUsage =
    "usage: contact_sheet [--filter REGEX] [--scale N] [--background RRGGBB] [--out PREFIX] FOLDER...\n"
    "Draws the SVG sprites below the folders whose path matches REGEX into PREFIX-1.png, PREFIX-2.png, ...\n";
constexpr auto kCaptionFont = "/usr/share/fonts/truetype/lato/Lato-Regular.ttf";
constexpr int kCaptionSize = 11;
// A limit for the layout, not the size of the file: a sheet is cut to its contents, and a picture
// larger than this still gets a sheet that holds it.
constexpr int kSheetWidth = 1600;
constexpr int kSheetHeight = 1200;
constexpr int kGap = 8;

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Font = std::unique_ptr<TTF_Font, decltype([](TTF_Font* font) { TTF_CloseFont(font); })>;

struct Options {
    // An empty expression is found in every name, so nothing is filtered out by default.
    std::regex filter{""};
    float scale = 2.25f;  // a 720-pixel window
    Uint32 background = 0x56604e;
    std::string prefix = "build/sheet";
    std::vector<fs::path> folders;
};

std::optional<Options> ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An option at the end without its value falls through to the last branch and brings up
        // the usage text.
        const bool has_value = i + 1 < arguments.size();
        if (!argument.starts_with("--")) {
            options.folders.emplace_back(argument);
        } else if (argument == "--filter" && has_value) {
            // A malformed expression throws here, and main reports it.
            options.filter = arguments[++i];
        } else if (argument == "--scale" && has_value) {
            options.scale = std::strtof(arguments[++i].c_str(), nullptr);
        } else if (argument == "--background" && has_value) {
            options.background = static_cast<Uint32>(std::strtoul(arguments[++i].c_str(), nullptr, 16));
        } else if (argument == "--out" && has_value) {
            options.prefix = arguments[++i];
        } else {
            return std::nullopt;
        }
    }
    // strtof gives 0 for text that is no number, which is refused here. Written as a negation, the
    // test refuses NaN too.
    if (options.folders.empty() || !(options.scale > 0)) return std::nullopt;
    return options;
}

std::vector<fs::path> FindSprites(const Options& options) {
    std::vector<fs::path> files;
    for (const fs::path& folder : options.folders) {
        for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
            // The filter sees the path below the folder without its extension: for art/ui/ok.svg
            // in the folder art that is "ui/ok".
            const std::string name = file.lexically_relative(folder).replace_extension().string();
            if (file.extension() == ".svg" && std::regex_search(name, options.filter)) files.push_back(file);
        }
    }
    if (files.empty()) throw std::runtime_error("no sprite matches");
    // Directories are walked in no particular order; sorting gives the same sheets for the same
    // files.
    std::ranges::sort(files);
    return files;
}

// Takes ownership of the surface, or turns a null one into an exception with SDL's own message.
Surface Checked(SDL_Surface* surface, const std::string& what) {
    if (!surface) throw std::runtime_error(what + ": " + SDL_GetError());
    return Surface(surface);
}

// Loads the file twice, first for its natural width and then at the final size, so that the vector
// shapes are drawn sharp and not enlarged as pixels. A width of 64 at scale 2.25 becomes 144, and
// the height of 0 leaves the proportions to the library.
Surface Rasterise(const fs::path& file, float scale) {
    const Surface natural = Checked(IMG_Load(file.c_str()), file);
    const auto width = static_cast<int>(std::lround(static_cast<float>(natural->w) * scale));
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    SDL_Surface* sized = IMG_LoadSizedSVG_RW(source, width, 0);
    // The loader leaves the stream open. Closing it before the check means that a failed load does
    // not leak it.
    SDL_RWclose(source);
    return Checked(sized, file);
}

// Lays captioned pictures out in rows, and starts a new file when a sheet is full.
class Sheets {
public:
    // Keeps a reference, so the options must outlive the sheets.
    explicit Sheets(const Options& options) : options_(options) {}

    void Add(Surface picture, Surface caption) {
        const int width = std::max(picture->w, caption->w);
        const int height = picture->h + caption->h;
        // The row is broken first because that moves y_, which decides whether the sheet is full.
        // At x_ = 1500 a cell of 144 would end at 1644, past 1600, so it starts a new row below
        // the lowest picture so far. Flush resets both positions, so placing has to come last.
        if (x_ + width > kSheetWidth) {
            x_ = kGap;
            y_ = bottom_ + kGap;
        }
        if (y_ + height > kSheetHeight) Flush();
        Place(std::move(picture), width, y_);
        // The picture has been moved away by now, so its height is read from the entry just
        // placed.
        Place(std::move(caption), width, y_ + placed_.back().area.h);
        x_ += width + kGap;
    }

    void Flush() {
        // Nothing is written for an empty sheet, as when the very first picture is already too
        // tall.
        if (placed_.empty()) return;
        const std::string file = options_.prefix + "-" + std::to_string(++count_) + ".png";
        const Surface sheet =
            Checked(SDL_CreateRGBSurfaceWithFormat(0, right_ + kGap, bottom_ + kGap, 0, SDL_PIXELFORMAT_RGB888), file);
        SDL_FillRect(sheet.get(), nullptr, options_.background);
        // The blit writes the clipped rectangle back into area, so the entries can't be const
        // here.
        for (auto& [surface, area] : placed_) SDL_BlitSurface(surface.get(), nullptr, sheet.get(), &area);
        if (IMG_SavePNG(sheet.get(), file.c_str()) != 0) throw std::runtime_error(SDL_GetError());
        std::cout << file << '\n';
        // Frees the surfaces. count_ is not reset, so the next file gets the next number.
        placed_.clear();
        x_ = y_ = kGap;
        right_ = bottom_ = 0;
    }

private:
    struct Placed {
        Surface surface;
        SDL_Rect area;
    };

    void Place(Surface surface, int cell_width, int y) {
        // Centres the surface in its cell: a caption of 40 in a cell of 144 is moved right by 52.
        const SDL_Rect area{x_ + (cell_width - surface->w) / 2, y, surface->w, surface->h};
        // The extent reached so far sets the size of the sheet and the start of the next row.
        right_ = std::max(right_, area.x + area.w);
        bottom_ = std::max(bottom_, area.y + area.h);
        placed_.push_back({std::move(surface), area});
    }

    const Options& options_;
    std::vector<Placed> placed_;
    int x_ = kGap;
    int y_ = kGap;
    int right_ = 0;
    int bottom_ = 0;
    int count_ = 0;
};

void Draw(const Options& options) {
    // If the library can't start, the font stays null as well, so one check covers both failures.
    const Font font(TTF_Init() == 0 ? TTF_OpenFont(kCaptionFont, kCaptionSize) : nullptr);
    if (!font) throw std::runtime_error(SDL_GetError());
    Sheets sheets(options);
    for (const fs::path& file : FindSprites(options)) {
        Surface caption = Checked(TTF_RenderUTF8_Blended(font.get(), file.stem().c_str(), {255, 255, 255, 255}), file);
        sheets.Add(Rasterise(file, options.scale), std::move(caption));
    }
    // Writes the last sheet, which is usually not full and would otherwise be lost.
    sheets.Flush();
}

}  // namespace
}  // namespace ostrevan

int main(int argc, char** argv) {
    // Failures below are thrown as exceptions, so they end here in one message and a failing exit
    // status.
    try {
        const auto options = ostrevan::ParseOptions({argv + 1, argv + argc});
        if (!options) {
            std::cerr << ostrevan::kUsage;
            return EXIT_FAILURE;
        }
        ostrevan::Draw(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "contact_sheet: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
