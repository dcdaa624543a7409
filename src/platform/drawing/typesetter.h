#pragma once

#include <SDL_ttf.h>

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/services/screen.h"
#include "platform/sdl.h"

namespace ostrevan::platform {

// Measures and renders single runs of text. Widths scale exactly with size, so a layout is the same on every screen.
class Typesetter {
public:
    struct Lettering {
        Surface surface;
        Vec2 origin;  // where the run starts, half-way up its capitals
    };

    Typesetter();

    float Width(std::string_view text, Font font, float size);
    Lettering Render(std::string_view text, const TextStyle& style);

private:
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    };
    struct Face {
        Owned<TTF_Font, TTF_CloseFont> measuring;
        Owned<TTF_Font, TTF_CloseFont> drawing;
        std::unordered_map<std::string, float> ems;  // widths already measured
        float spacing = 0;                           // in ems, the room kept clear on each side of each of its signs
    };
    struct Piece {
        Face* face;
        std::string text;
        const char* script = nullptr;  // for the shaper, where the letters change with their neighbours
        bool right_to_left = false;
        bool plate = false;  // letters standing for a flag, small on a plate of their own
        bool key = false;    // on the plate, a keycap's figure, cut out of its key
    };

    static Face Open(const char* path, float spacing = 0);
    static float Ems(const Piece& piece);
    static void Shape(TTF_Font& font, const Piece& piece);
    // Whether the piece's face draws it and what follows as one sign, narrower than the two side by side.
    static bool DrawsAsOne(const Piece& piece, std::string_view following);
    // Cuts the text where it passes between fonts, from the font to its script's own or to the first fallback that has
    // a character the font lacks, and where the direction changes. The pieces stand as they are seen, left to right.
    std::vector<Piece> Split(std::string_view text, Font font);
    void SplitRun(std::string_view run, bool right_to_left, Font font, std::vector<Piece>& pieces);
    // Takes the figure before a keycap onto a key of its own; true where it took the keycap.
    bool EncloseInKeycap(std::vector<Piece>& pieces, size_t first);
    // A flag's letter joins the one before it on its plate, or starts a plate of its own.
    void AddFlagLetter(uint32_t code, std::vector<Piece>& pieces, size_t first);
    static void DrawPlate(SDL_Surface& letters, const Piece& piece, float size, float left);

    Library library_;
    std::array<Face, 3> faces_;
    std::array<Face, 2> fallbacks_;  // CJK names first, then symbols and emoji
    // Arabic, Thai, Devanagari and Hebrew, then Hebrew and Arabic as heavy as the bold face
    std::array<Face, 6> scripts_;
};

}  // namespace ostrevan::platform
