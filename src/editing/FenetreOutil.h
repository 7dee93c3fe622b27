#pragma once
// A small tool window of an editor (a palette of the document's objects):
// it stays above its frame (its owner), comes back where the user left it
// (its section of the options file, read at its first showing and written
// when it goes; the first time, beside the documents inside the frame) and
// hands the keys it does not use to the active document window, so
// that the editor's keys act while it has the focus.
#include <QWidget>
#include <string>

class TFenetreOutilBase : public QWidget {
public:
    TFenetreOutilBase(const char* section, QWidget* parent);
    ~TFenetreOutilBase() override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // The active document window takes the key; false when there is none.
    virtual bool TransmettreTouche(QKeyEvent* e) = 0;

private:
    std::string m_section;
    bool m_premierAffichage = true;
};
