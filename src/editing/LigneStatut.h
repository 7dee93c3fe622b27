#pragma once
// The status line at the bottom of every main frame: numbered text panels (the
// position readouts, the program's own panels and the message panel) with room
// on the left for the program's buttons. A message written by a refusal is
// cleared by the frame's message timer after a delay (3000 ms in the layout and
// schematic programs, 1000 ms in the two editors).
#include <QFrame>
#include <QTimer>
#include <map>
#include <string>

#include "foundation/MessageSink.h"

#include "platform/qt/DeclarationsQt.h"

class TLigneStatut : public QFrame {
    Q_OBJECT
public:
    explicit TLigneStatut(QWidget* parent = nullptr);

    // A panel of that number; width 0 takes the remaining room.
    QLabel* AjouterPanneau(int numero, int largeur, const std::string& hint = {});
    // A widget placed after the panels added so far.
    void AjouterWidget(QWidget* w);
    QLabel* Panneau(int numero) const;
    void Texte(int numero, const std::string& texte);
    std::string Texte(int numero) const;
    // The panel's ordinary look back (button face, black).
    void CouleurDefaut(int numero);

    // The panel that messages go to, and the timer that clears it.
    int PanneauMessage() const { return m_panneauMessage; }
    void SetPanneauMessage(int numero) { m_panneauMessage = numero; }
    // Starts (again) the timer that clears the message panel.
    void EffacerMessageApres(int millisecondes);
    // The frame's own delay, which then replaces the one the caller asks for
    // (the two editors clear their messages after 1000 ms).
    void SetDelaiMessage(int millisecondes) { m_delaiMessage = millisecondes; }
    // A tick of the message timer: clears the message panel and stops.
    void Timer1Timer();
    QTimer* Timer1;

signals:
    // A mouse press on a panel (global position of the press).
    void panneauAppuye(int numero, Qt::MouseButton bouton, const QPoint& global);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QHBoxLayout* m_disposition;
    std::map<int, QLabel*> m_panneaux;
    int m_panneauMessage = 0;
    int m_delaiMessage = 0;
};

// The sink through which the models speak to the user in a frame: message
// boxes, the beep and the frame's status line.
class TMessageSinkCadre : public TMessageSink {
public:
    explicit TMessageSinkCadre(TLigneStatut* ligne) : m_ligne(ligne) {}
    void Avertissement(const std::string& texte) override;
    bool Question(const std::string& texte) override;
    void Bip() override;
    void TexteStatut(int panneau, const std::string& texte) override;
    void CouleurStatutDefaut(int panneau) override;
    void EffacerMessageApres(int millisecondes) override;

private:
    TLigneStatut* m_ligne;
};
