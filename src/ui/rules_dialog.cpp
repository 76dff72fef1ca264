// The rules dialog shared by the two games.
#include "ui/rules_dialog.h"

namespace numira {

void RulesDialogHandler::onCommand(Dialog& dialog, int id, ControlEvent event) {
    if (id == kIdCancel && event == ControlEvent::Clicked) dialog.end(kIdCancel);
}

void showRulesDialog(Host& host, const DialogTemplate& rulesTemplate) {
    RulesDialogHandler handler;
    host.runDialog(rulesTemplate, handler);
}

}  // namespace numira
