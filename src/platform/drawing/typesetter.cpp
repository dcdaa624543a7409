#include "platform/drawing/typesetter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/text_direction.h"
#include "engine/utf8.h"

namespace ostrevan::platform {
namespace {

constexpr int kMeasuringEm = 1000;
constexpr size_t kMostWidthsKept = 20000;
// SDL_ttf takes whole points; at 9 dots to the inch a point is an eighth of a pixel.
constexpr unsigned kDotsPerInch = 9;
constexpr float kPointsPerPixel = 72.f / kDotsPerInch;
// In ems.
constexpr float kHalfCapitalHeight = 0.355f;
constexpr float kLineHeight = 1.6f;
constexpr float kOutlineWidth = 0.075f;
constexpr float kShadowDrop = 0.07f;
constexpr int kOutlineStamps = 12;
// The symbol font's pictures fill their squares to within a twentieth of an em, and would touch the letters beside
// them; each is given a little room of its own.
constexpr float kSignSpacing = 0.1f;
// A flag is its country's two letters, small and cut out of a plate with rounded corners, so that it reads neither as
// a word nor as a missing letter.
constexpr float kPlateLetterSize = 0.66f;
constexpr float kPlatePadding = 0.12f;
constexpr float kPlateGap = 0.08f;
constexpr float kPlateHalfHeight = 0.44f;
constexpr float kPlateCorner = 0.16f;
// A keycap is its figure cut out of a filled key, square and less rounded than a flag's plate, inside a rim drawn
// fainter: it reads as a key on a dark band as on a light page, where an outline around the figure is a hairline.
// The rim is still bright enough to read as the key's edge under a label's shadow, and the key keeps next to no room
// beside it: it stands as near the letters beside it as its figure would, with no gap that reads as a space.
constexpr float kKeyLetterSize = 0.7f;
constexpr float kKeyCorner = 0.12f;
constexpr float kKeyRim = 0.09f;
constexpr float kKeyRimShade = 0.7f;
constexpr float kKeyGap = 0.01f;

// The scripts that the fallbacks lack or draw apart, each with its own face, one as heavy as the bold and title faces
// where the script has one, and its name for the shaper.
struct Script {
    uint32_t first;
    uint32_t last;
    const char* name;
    size_t face;
    size_t bold_face;
};
constexpr std::array kScripts{
    Script{0x0590, 0x05FF, "Hebr", 3, 4}, Script{0xFB1D, 0xFB4F, "Hebr", 3, 4}, Script{0x0600, 0x06FF, "Arab", 0, 5},
    Script{0x0750, 0x077F, "Arab", 0, 5}, Script{0x08A0, 0x08FF, "Arab", 0, 5}, Script{0xFB50, 0xFDFF, "Arab", 0, 5},
    Script{0xFE70, 0xFEFF, "Arab", 0, 5}, Script{0x0E00, 0x0E7F, "Thai", 1, 1}, Script{0x0900, 0x097F, "Deva", 2, 2},
    Script{0x1CD0, 0x1CFF, "Deva", 2, 2}, Script{0xA8E0, 0xA8FF, "Deva", 2, 2},
};

const Script* ScriptOf(uint32_t code) {
    const auto found =
        std::ranges::find_if(kScripts, [code](const Script& s) { return code >= s.first && code <= s.last; });
    return found != kScripts.end() ? &*found : nullptr;
}

// Joiners and variation selectors belong to the letter before them, and are shaped with it.
bool JoinsTheLetterBefore(uint32_t code) {
    return code == 0x200C || code == 0x200D || (code >= 0xFE00 && code <= 0xFE0F);
}

constexpr std::string_view kJoiner = "\u200D";

bool IsSkinTone(uint32_t code) { return code >= 0x1F3FB && code <= 0x1F3FF; }

// Two of these letters, a country's code, stand for its flag.
constexpr uint32_t kFirstFlagLetter = 0x1F1E6;
bool IsFlagLetter(uint32_t code) { return code >= kFirstFlagLetter && code < kFirstFlagLetter + 26; }

constexpr uint32_t kKeycap = 0x20E3;
constexpr std::string_view kEmojiForm = "\uFE0F";
bool IsKeycapBase(char c) { return (c >= '0' && c <= '9') || c == '#' || c == '*'; }

int Advance(TTF_Font& font, const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(&font, text.c_str(), &width, nullptr);
    return width;
}

int Pixels(float length) { return static_cast<int>(std::lround(length)); }

std::string_view CharacterAt(std::string_view text, size_t at) { return text.substr(at, utf8::Next(text, at) - at); }

uint32_t CodePoint(std::string_view character) {
    const auto lead = static_cast<uint8_t>(character[0]);
    uint32_t code = character.size() == 1 ? lead : lead & (0x7Fu >> character.size());
    for (const char byte : character.substr(1)) code = code << 6 | (static_cast<uint8_t>(byte) & 0x3Fu);
    return code;
}

// How far below its top SDL_ttf puts a run's baseline: it makes room for accents that rise above the font's ascent.
int Ascent(TTF_Font& font, std::string_view text) {
    int ascent = TTF_FontAscent(&font);
    for (size_t at = 0; at < text.size(); at = utf8::Next(text, at)) {
        int top = 0;
        TTF_GlyphMetrics32(&font, CodePoint(CharacterAt(text, at)), nullptr, nullptr, nullptr, &top, nullptr);
        ascent = std::max(ascent, top);
    }
    return ascent;
}

// The box around the pixels that a run of white letters covers.
SDL_Rect InkOf(const SDL_Surface& run) {
    int left = run.w, right = -1, top = run.h, bottom = -1;
    for (int y = 0; y < run.h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(run.pixels) + y * run.pitch);
        for (int x = 0; x < run.w; ++x) {
            uint8_t r = 0, g = 0, b = 0, a = 0;
            SDL_GetRGBA(row[x], run.format, &r, &g, &b, &a);
            if (a == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < left) return {0, 0, run.w, run.h};
    return {left, top, right - left + 1, bottom - top + 1};
}

// Blending into a transparent pixel still mixes in its colour, so that has to be the colour of what comes first.
Surface NewSurfaceFor(Color first, int width, int height) {
    Surface surface = NewSurface(width, height);
    if (surface) SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, first.r, first.g, first.b, 0));
    return surface;
}

void Stamp(SDL_Surface& letters, SDL_Surface& target, int x, int y, Color color) {
    SDL_SetSurfaceColorMod(&letters, color.r, color.g, color.b);
    SDL_SetSurfaceAlphaMod(&letters, color.a);
    SDL_Rect to{x, y, 0, 0};
    SDL_BlitSurface(&letters, nullptr, &target, &to);
}

// Colours white letters, over their shadow and outline.
Surface Decorate(SDL_Surface& letters, const TextStyle& style) {
    const Color first = style.shadow.a ? style.shadow : style.outline.a ? style.outline : style.color;
    Surface target = NewSurfaceFor(first, letters.w, letters.h);
    if (!target) return nullptr;
    const float radius = style.outline.a ? std::max(1.f, style.size * kOutlineWidth) : 0;
    if (style.shadow.a) {
        const float drop = std::max(1.f, style.size * kShadowDrop);
        Stamp(letters, *target, Pixels(drop / 2), Pixels(drop + radius), style.shadow);
    }
    for (int stamp = 0; style.outline.a && stamp < kOutlineStamps; ++stamp) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(stamp) / kOutlineStamps;
        Stamp(letters, *target, Pixels(radius * std::cos(angle)), Pixels(radius * std::sin(angle)), style.outline);
    }
    Stamp(letters, *target, 0, 0, style.color);
    return target;
}

}  // namespace

Typesetter::Typesetter()
    : faces_{Open("/usr/share/fonts/truetype/lato/Lato-Semibold.ttf"),
             Open("/usr/share/fonts/truetype/lato/Lato-Heavy.ttf"),
             Open("/usr/share/fonts/truetype/vollkorn/Vollkorn-Bold.ttf")},
      fallbacks_{Open("/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"),
                 Open("/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf", kSignSpacing)},
      scripts_{Open("/usr/share/fonts/truetype/noto/NotoSansArabicUI-Medium.ttf"),
               Open("/usr/share/fonts/truetype/tlwg/Garuda.ttf"),
               Open("/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf"),
               Open("/usr/share/fonts/truetype/culmus/SimpleCLM-Medium.ttf"),
               Open("/usr/share/fonts/truetype/culmus/SimpleCLM-Bold.ttf"),
               Open("/usr/share/fonts/truetype/noto/NotoSansArabicUI-Bold.ttf")} {}

float Typesetter::Width(std::string_view text, Font font, float size) {
    auto& known = faces_[static_cast<size_t>(font)].ems;
    if (known.size() > kMostWidthsKept) known.clear();
    const auto [entry, is_new] = known.try_emplace(std::string(text));
    if (is_new) {
        for (const Piece& piece : Split(text, font)) entry->second += Ems(piece);
    }
    return entry->second * size;
}

Typesetter::Lettering Typesetter::Render(std::string_view text, const TextStyle& style) {
    const int margin = Pixels(style.size / 5) + 2;
    const int height = Pixels(style.size * kLineHeight) + 2;
    const int baseline = height / 2 + Pixels(style.size * kHalfCapitalHeight);
    const Surface letters = NewSurfaceFor(kWhite, Pixels(Width(text, style.font, style.size)) + 2 * margin, height);
    if (!letters) return {};

    float x = 0;
    for (const Piece& piece : Split(text, style.font)) {
        if (piece.plate) {
            DrawPlate(*letters, piece, style.size, static_cast<float>(margin) + x);
            x += Ems(piece) * style.size;
            continue;
        }
        TTF_Font* font = piece.face->drawing.get();
        TTF_SetFontSizeDPI(font, std::max(1, Pixels(style.size * kPointsPerPixel)), kDotsPerInch, kDotsPerInch);
        Shape(*font, piece);
        if (const Surface run{TTF_RenderUTF8_Blended(font, piece.text.c_str(), {255, 255, 255, 255})}) {
            Stamp(*run, *letters, margin + Pixels(x + piece.face->spacing * style.size),
                  baseline - Ascent(*font, piece.text), kWhite);
        }
        x += Ems(piece) * style.size;
    }
    return {Decorate(*letters, style), {static_cast<float>(margin), static_cast<float>(height / 2)}};
}

Typesetter::Face Typesetter::Open(const char* path, float spacing) {
    Face face;
    face.spacing = spacing;
    face.measuring.reset(TTF_OpenFont(path, kMeasuringEm));
    face.drawing.reset(TTF_OpenFont(path, kMeasuringEm));
    if (!face.measuring || !face.drawing) throw std::runtime_error(std::string("cannot open the font ") + path);
    TTF_SetFontHinting(face.measuring.get(), TTF_HINTING_NONE);
    TTF_SetFontHinting(face.drawing.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    return face;
}

float Typesetter::Ems(const Piece& piece) {
    Shape(*piece.face->measuring, piece);
    int width = 0;
    TTF_SizeUTF8(piece.face->measuring.get(), piece.text.c_str(), &width, nullptr);
    const float letters = static_cast<float>(width) / kMeasuringEm;
    if (piece.key) return std::max(letters * kKeyLetterSize + 2 * kPlatePadding, 2 * kPlateHalfHeight) + 2 * kKeyGap;
    if (piece.plate) return letters * kPlateLetterSize + 2 * (kPlatePadding + kPlateGap);
    return letters + 2 * piece.face->spacing;
}

void Typesetter::DrawPlate(SDL_Surface& letters, const Piece& piece, float size, float left) {
    TTF_Font& font = *piece.face->drawing;
    const float letter_size = size * (piece.key ? kKeyLetterSize : kPlateLetterSize);
    TTF_SetFontSizeDPI(&font, std::max(1, Pixels(letter_size * kPointsPerPixel)), kDotsPerInch, kDotsPerInch);
    Shape(font, piece);
    const Surface run{TTF_RenderUTF8_Blended(&font, piece.text.c_str(), {255, 255, 255, 255})};
    const float middle = static_cast<float>(letters.h) / 2;
    const float top = middle - kPlateHalfHeight * size;
    const float bottom = middle + kPlateHalfHeight * size;
    const float gap = (piece.key ? kKeyGap : kPlateGap) * size;
    const float plate_left = left + gap;
    const float plate_right = left + Ems(piece) * size - gap;
    const float radius = (piece.key ? kKeyCorner : kPlateCorner) * size;
    int run_x = Pixels(plate_left + kPlatePadding * size);
    int run_y = Pixels(middle + letter_size * kHalfCapitalHeight) - Ascent(font, piece.text);
    // A key's figure stands in its middle by what it inks, since a star stands high in its font and a hash is wide.
    if (piece.key && run) {
        const SDL_Rect ink = InkOf(*run);
        run_x = Pixels((plate_left + plate_right - static_cast<float>(2 * ink.x + ink.w)) / 2);
        run_y = Pixels(middle - static_cast<float>(2 * ink.y + ink.h) / 2);
    }
    // Each pixel is as covered as the plate's rounded edge lets it be, a key's rim fainter, less what the letters take
    // out of it.
    const auto within = [](float x, float y, float left_edge, float right_edge, float top_edge, float bottom_edge,
                           float corner) {
        const auto beyond = [corner](float at, float low, float high) {
            return std::max({low + corner - at, 0.f, at - (high - corner)});
        };
        const float out = std::hypot(beyond(x, left_edge, right_edge), beyond(y, top_edge, bottom_edge));
        return std::clamp(corner - out + 0.5f, 0.f, 1.f);
    };
    const float rim = piece.key ? std::max(1.f, kKeyRim * size) : 0;
    for (int y = std::max(0, static_cast<int>(top)); y < std::min(letters.h, static_cast<int>(bottom) + 1); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(letters.pixels) + y * letters.pitch);
        const int first = std::max(0, static_cast<int>(plate_left));
        for (int x = first; x < std::min(letters.w, static_cast<int>(plate_right) + 1); ++x) {
            const float at_x = static_cast<float>(x) + 0.5f;
            const float at_y = static_cast<float>(y) + 0.5f;
            float alpha = within(at_x, at_y, plate_left, plate_right, top, bottom, radius);
            if (rim > 0) {
                const float face = within(at_x, at_y, plate_left + rim, plate_right - rim, top + rim, bottom - rim,
                                          std::max(radius - rim, 0.5f));
                alpha = face + (alpha - face) * kKeyRimShade;
            }
            if (run && x >= run_x && x < run_x + run->w && y >= run_y && y < run_y + run->h) {
                const auto* from = static_cast<const uint8_t*>(run->pixels) + (y - run_y) * run->pitch;
                uint8_t r = 0, g = 0, b = 0, a = 0;
                SDL_GetRGBA(reinterpret_cast<const uint32_t*>(from)[x - run_x], run->format, &r, &g, &b, &a);
                alpha *= 1 - static_cast<float>(a) / 255;
            }
            row[x] = SDL_MapRGBA(letters.format, 255, 255, 255, static_cast<uint8_t>(std::lround(alpha * 255)));
        }
    }
}

bool Typesetter::DrawsAsOne(const Piece& piece, std::string_view following) {
    TTF_Font& font = *piece.face->measuring;
    Shape(font, piece);
    const std::string alone(following);
    return Advance(font, piece.text + alone) < Advance(font, piece.text) + Advance(font, alone) / 2;
}

void Typesetter::Shape(TTF_Font& font, const Piece& piece) {
    TTF_SetFontDirection(&font, piece.right_to_left ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(&font, piece.script != nullptr ? piece.script : "Zzzz");
}

std::vector<Typesetter::Piece> Typesetter::Split(std::string_view raw_text, Font font) {
    std::vector<Piece> pieces;
    for (const DirectedRun& run : VisualRuns(utf8::Repair(raw_text))) {
        SplitRun(run.text, run.right_to_left, font, pieces);
    }
    return pieces;
}

void Typesetter::SplitRun(std::string_view text, bool right_to_left, Font font, std::vector<Piece>& pieces) {
    const size_t first = pieces.size();
    Face& wanted = faces_[static_cast<size_t>(font)];
    for (size_t at = 0; at < text.size();) {
        const std::string_view character = CharacterAt(text, at);
        at += character.size();
        const uint32_t code = CodePoint(character);
        if (JoinsTheLetterBefore(code) && pieces.size() > first) {
            if (!pieces.back().plate) pieces.back().text += character;
            continue;
        }
        if (IsFlagLetter(code)) {
            AddFlagLetter(code, pieces, first);
            continue;
        }
        if (code == kKeycap && EncloseInKeycap(pieces, first)) continue;
        // A skin tone is drawn only where the face of its emoji draws the two as one sign; alone it is a square of
        // colour, and the emoji stands without it.
        if (IsSkinTone(code) && pieces.size() > first) {
            if (DrawsAsOne(pieces.back(), character)) pieces.back().text += character;
            continue;
        }
        const auto is_in = [code](const Face& face) { return TTF_GlyphIsProvided32(face.measuring.get(), code) != 0; };
        Face* face = &wanted;
        const Script* script = ScriptOf(code);
        Face* own = script != nullptr ? &scripts_[font == Font::kText ? script->face : script->bold_face] : nullptr;
        if (own != nullptr && is_in(*own)) {
            face = own;
        } else if (!is_in(wanted)) {
            script = nullptr;
            const auto found = std::find_if(fallbacks_.begin(), fallbacks_.end(), is_in);
            if (found != fallbacks_.end()) {
                face = &*found;
            } else if (pieces.size() > first && pieces.back().text.ends_with(kJoiner)) {
                // A part joined on that no font has goes with its joiner, rather than as a box beside the sign.
                pieces.back().text.resize(pieces.back().text.size() - kJoiner.size());
                continue;
            }
        } else {
            script = nullptr;
        }
        // The title face has old-style figures, in which "10" reads as "1o".
        if (font == Font::kTitle && character[0] >= '0' && character[0] <= '9') {
            face = &faces_[static_cast<size_t>(Font::kBold)];
        }
        const char* name = script != nullptr ? script->name : nullptr;
        // A face that keeps room around its signs sets each sign apart, in a piece of its own.
        // A flag's plate holds its two letters and nothing else.
        if (pieces.size() == first || pieces.back().plate || pieces.back().face != face ||
            pieces.back().script != name || face->spacing > 0) {
            pieces.push_back({face, "", name, right_to_left});
        }
        pieces.back().text += character;
    }
    // Read from the right, the run's pieces stand in the opposite order.
    if (right_to_left) std::reverse(pieces.begin() + static_cast<ptrdiff_t>(first), pieces.end());
}

bool Typesetter::EncloseInKeycap(std::vector<Piece>& pieces, size_t first) {
    if (pieces.size() == first) return false;
    Piece& before = pieces.back();
    std::string_view figure = before.text;
    if (figure.ends_with(kEmojiForm)) figure.remove_suffix(kEmojiForm.size());
    if (figure.empty() || !IsKeycapBase(figure.back())) return false;
    const char base = figure.back();
    before.text.resize(figure.size() - 1);
    if (before.text.empty()) pieces.pop_back();
    pieces.push_back({&faces_[static_cast<size_t>(Font::kBold)], std::string(1, base), nullptr, false, true, true});
    return true;
}

void Typesetter::AddFlagLetter(uint32_t code, std::vector<Piece>& pieces, size_t first) {
    const char letter = static_cast<char>('A' + (code - kFirstFlagLetter));
    if (pieces.size() > first && pieces.back().plate && !pieces.back().key && pieces.back().text.size() == 1) {
        pieces.back().text += letter;
        return;
    }
    pieces.push_back({&faces_[static_cast<size_t>(Font::kBold)], std::string(1, letter), nullptr, false, true});
}

}  // namespace ostrevan::platform
