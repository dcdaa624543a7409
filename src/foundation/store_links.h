#pragma once

namespace ostrevan {

// Opens the game's page in its store, if the configuration table says which page that is.
void OpenAppUrl();
// Opens the page that offers a newer client.
void OpenAppUrlForJump();

}  // namespace ostrevan
