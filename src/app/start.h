#pragma once

namespace ostrevan {

// Sets the game going on an empty stage.
void StartGame();

}  // namespace ostrevan
