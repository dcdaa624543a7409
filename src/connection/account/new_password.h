#pragma once

#include <string>

#include "engine/ui/input.h"

namespace ostrevan {

// The two fields in which a new password is typed and repeated. A field left with an unusable password is emptied.
class NewPassword : public Component {
public:
    // Both tell the player what is wrong.
    bool CheckFormat() const;
    bool CheckSame() const;

    std::string Digest() const;

private:
    void NewPassInputCheck();
    void ConfirmPassInputCheck();

    OPERATIONS(NewPassInputCheck, ConfirmPassInputCheck);
    WIDGET(Input, new_pass);
    WIDGET(Input, confirm_pass);
};

// Empties a field whose text the check rejects. The check tells the player why.
void KeepOnlyIf(bool (*check)(std::string_view), Input& field);

}  // namespace ostrevan
