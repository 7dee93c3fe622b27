#pragma once
// What the layout program's two tool windows share: a small window above the
// documents that comes back where the user left it (its section of the
// options file, read at its first showing and written when it goes) and
// hands every key to the active layout window, so that the layout's keys act
// while it has the focus.
#include <QWidget>
#include <functional>
#include <string>

class TChild;

class TFenetreOutil : public QWidget {
public:
    TFenetreOutil(const char* section, QWidget* parent);
    ~TFenetreOutil() override;

    // The active layout window of the frame (the program installs it).
    std::function<TChild*()> ActiveChild;
    TChild* Actif() const { return ActiveChild ? ActiveChild() : nullptr; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::string m_section;
    bool m_premierAffichage = true;
};
