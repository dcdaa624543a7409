/*
 * Saves the best pictures of a test run and records which layouts the run has read. Tests may run
 * in separate processes, so they share what they know through text files in the run's notes
 * folder: one per picture with the merits claimed so far, and one listing layouts. Without that
 * folder each claim succeeds and no layout counts as used.
 */
#include "tests/support/album.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/options.h"
#include "engine/layout/layout_files.h"
#include "engine/services/assets.h"
#include "engine/services/files.h"

namespace ostrevan::test {
namespace {

constexpr std::string_view kLayoutsNote = "layouts";

// What the tests of one run share. ctest names the folder and empties it first; a test run by hand has none.
std::optional<Files> RunNotes() {
    const char* folder = std::getenv("OSTREVAN_RUN_NOTES");
    if (!folder) return std::nullopt;
    Files notes(folder);
    notes.MakeDirectory();
    return notes;
}

// Screens of an unusual size get their own folder, so their pictures neither overwrite nor compete
// with those of the usual size.
std::string SizeFolder(const Screen& screen) {
    const Vec2 size = screen.PixelSize();
    const bool usual = size == Vec2{ScreenSize{}.width * 1.f, ScreenSize{}.height * 1.f};
    return usual ? "" : fmt::format("{}x{}/", size.x, size.y);
}

// True, and noted, unless a picture of that name with as much merit has been claimed.
bool Claim(std::string name, size_t merit) {
    auto notes = RunNotes();
    if (!notes) return true;
    // The name becomes a single file in the notes folder: "a/b.png" turns into "a.b.png".
    std::ranges::replace(name, '/', '.');
    std::istringstream claims(notes->Read(name).value_or(""));
    // An equal merit loses: after claims of 3 and 5, another 5 is refused and a 6 is appended.
    for (size_t claimed = 0; claims >> claimed;) {
        if (claimed >= merit) return false;
    }
    return notes->Append(name, fmt::format("{}\n", merit));
}

}  // namespace

bool Album::Beats(const std::string& name, size_t merit) const {
    const auto kept = views_.find(name);
    return kept == views_.end() || merit > kept->second.merit;
}

void Album::SaveBest() {
    for (const auto& [name, view] : views_) {
        if (Claim(SizeFolder(screen_) + name + ".png", view.merit)) Save(name, view.picture);
    }
}

std::string Album::Save(const std::string& name, const DrawList& picture) {
    // Goes up two levels from the running executable, so the result does not depend on the working
    // directory.
    const auto build_folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const std::string path = build_folder / "shots" / (SizeFolder(screen_) + name + ".png");
    screen_.Present(picture);
    EXPECT_TRUE(screen_.SavePng(path)) << "cannot write " << path;
    return path;
}

void NoteLayoutsUsed() {
    std::string lines;
    for (const std::string& path : LayoutsRead()) lines += path + ".xml\n";
    if (auto notes = RunNotes()) notes->Append(kLayoutsNote, lines);
}

std::set<std::string> LayoutsNeverUsed() {
    std::set<std::string> unused;
    for (const char* folder : {"Prefab", "Scenes"}) {
        for (const std::string& path : Assets().List(folder, ".xml")) unused.insert(path);
    }
    const auto notes = RunNotes();
    std::istringstream used(notes ? notes->Read(kLayoutsNote).value_or("") : "");
    // Erasing needs an exact match, which is why NoteLayoutsUsed adds the extension to each path.
    for (std::string path; std::getline(used, path);) unused.erase(path);
    return unused;
}

}  // namespace ostrevan::test
