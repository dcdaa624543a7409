#pragma once

namespace ostrevan {

// The player record's account name and password digest, kept between runs. The digest is a credential, so it goes to
// the protected storage; where there is none, it is not kept, and LoadAccount leaves it empty.
void SaveAccount();
void LoadAccount();
bool HasSavedAccount();
// True the first time it is asked, and never again on this device.
bool TellOnceThatNoPasswordIsKept();

// The name of the chosen server.
void SaveLastServer();
void LoadLastServer();

// Logs in with the player record's account. The logic server must be ready.
void SendLoginRecord();

}  // namespace ostrevan
