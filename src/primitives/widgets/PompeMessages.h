#pragma once
// Letting the user interface breathe during a long operation that keeps the
// GUI thread busy: pending painting, timers and posted work run, Esc sets the
// stop flag, and every other input (clicks, keys, wheel, drops, window
// closes) is dropped, so nothing can change what is being computed.
#include <QObject>

// Processes the pending events under that rule. Safe to call from inside
// itself (a timer that runs a long operation).
void TraiterMessagesCalcul();

// True while TraiterMessagesCalcul runs: a window close asked then would be
// dropped by its filter, so whoever must close waits for the operation.
bool MessagesCalculEnCours();

// The filter TraiterMessagesCalcul installs while it runs, for windows that
// run their own loop around a computation.
class TFiltreCalcul : public QObject {
public:
    bool eventFilter(QObject* cible, QEvent* e) override;
};
