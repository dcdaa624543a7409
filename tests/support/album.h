#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/screens.h"

namespace ostrevan::test {

// The pictures in build/shots. Drawing is slow, so a test keeps only the draw list of the best view it has had of each
// window, and at its end saves those that beat what the other tests of the same ctest run have saved.
class Album {
public:
    explicit Album(platform::OffscreenScreen& screen) : screen_(screen) {}

    bool Beats(const std::string& name, size_t merit) const;
    void Keep(const std::string& name, size_t merit, DrawList picture) { views_[name] = {merit, std::move(picture)}; }
    void SaveBest();
    // Returns the file's path.
    std::string Save(const std::string& name, const DrawList& picture);

private:
    struct View {
        size_t merit = 0;
        DrawList picture;
    };

    platform::OffscreenScreen& screen_;
    std::map<std::string, View> views_;
};

// Tells the end of the ctest run which layouts this process has used.
void NoteLayoutsUsed();
// The layouts that no test of this ctest run has noted.
std::set<std::string> LayoutsNeverUsed();

}  // namespace ostrevan::test
