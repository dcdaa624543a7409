#pragma once

#include <string>
#include <string_view>

namespace ostrevan {

// Scenes are the layouts in assets/Scenes. Both loads take effect when the current frame ends.

// Destroys every root that is not kept across scenes, then loads the scene.
void LoadScene(std::string_view name);
// Loads the scene beside what is there.
void LoadSceneAdditive(std::string_view name);
// The last scene that LoadScene has loaded.
const std::string& CurrentScene();

}  // namespace ostrevan
