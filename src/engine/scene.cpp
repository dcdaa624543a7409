/*
 * Passes scene requests to the current Stage's queue, where the flag tells an additive load from a
 * replacing one.
 */
#include "engine/scene.h"

#include "engine/stage.h"

namespace ostrevan {

void LoadScene(std::string_view name) { Stage::Current().QueueScene({std::string(name), false}); }
void LoadSceneAdditive(std::string_view name) { Stage::Current().QueueScene({std::string(name), true}); }
const std::string& CurrentScene() { return Stage::Current().scene(); }

}  // namespace ostrevan
