// A rules dialog: the whole text is part of its template, and its only button (the
// cancel button, also Escape) closes it. Both games show their rules with it.
#pragma once

#include "platform/dialog.h"
#include "platform/host.h"

namespace numira {

class RulesDialogHandler : public DialogHandler {
public:
    void onCommand(Dialog& dialog, int id, ControlEvent event) override;
};

// Runs the dialog owned by the main window.
void showRulesDialog(Host& host, const DialogTemplate& rulesTemplate);

}  // namespace numira
