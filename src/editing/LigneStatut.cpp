/*
 * Shows numbered text panels in a line and lets the models write to them through a message sink.
 * m_panneaux maps each number to its label, and the text, colour and mouse press code all go
 * through it. A message is written with Texte, then EffacerMessageApres starts the timer whose
 * tick empties the message panel. TMessageSinkCadre forwards status calls to the line and sends
 * questions and warnings to message boxes.
 */
#include "editing/LigneStatut.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

#include "platform/BoiteMessage.h"

TLigneStatut::TLigneStatut(QWidget* parent) : QFrame(parent)
{
    setFixedHeight(21);
    setAutoFillBackground(true);
    m_disposition = new QHBoxLayout(this);
    m_disposition->setContentsMargins(0, 0, 0, 0);
    m_disposition->setSpacing(2);
    Timer1 = new QTimer(this);
    // The timer repeats, so Timer1Timer has to stop it.
    Timer1->setSingleShot(false);
    Timer1->setInterval(3000);
    connect(Timer1, &QTimer::timeout, this, &TLigneStatut::Timer1Timer);
}

QLabel* TLigneStatut::AjouterPanneau(int numero, int largeur, const std::string& hint)
{
    auto* p = new QLabel(this);
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p->setAutoFillBackground(true);
    p->setObjectName(QStringLiteral("Pan%1").arg(numero));
    p->setContentsMargins(2, 0, 2, 0);
    if (largeur > 0)
        p->setFixedWidth(largeur);
    else
        p->setMinimumWidth(16);
    if (!hint.empty())
        p->setToolTip(QString::fromStdString(hint));
    // A QLabel has no click signal; presses are caught in eventFilter.
    p->installEventFilter(this);
    m_disposition->addWidget(p, largeur > 0 ? 0 : 1);
    // A number used twice now leads to the new label, while the earlier one stays in the layout.
    m_panneaux[numero] = p;
    return p;
}

void TLigneStatut::AjouterWidget(QWidget* w)
{
    m_disposition->addWidget(w);
}

QLabel* TLigneStatut::Panneau(int numero) const
{
    auto it = m_panneaux.find(numero);
    return it == m_panneaux.end() ? nullptr : it->second;
}

void TLigneStatut::Texte(int numero, const std::string& texte)
{
    if (QLabel* p = Panneau(numero))
        p->setText(QString::fromStdString(texte));
}

std::string TLigneStatut::Texte(int numero) const
{
    QLabel* p = Panneau(numero);
    return p ? p->text().toStdString() : std::string();
}

void TLigneStatut::CouleurDefaut(int numero)
{
    if (QLabel* p = Panneau(numero)) {
        // An empty palette drops the panel's own colours and lets the inherited ones return.
        p->setPalette(QPalette());
        QFont f = p->font();
        f.setBold(false);
        p->setFont(f);
    }
}

void TLigneStatut::EffacerMessageApres(int millisecondes)
{
    // With a frame delay of 1000, a request for 3000 waits 1000. Starting again restarts the
    // count, so a new message gets its full time.
    Timer1->start(m_delaiMessage > 0 ? m_delaiMessage : millisecondes);
}

void TLigneStatut::Timer1Timer()
{
    Texte(m_panneauMessage, "");
    Timer1->stop();
}

bool TLigneStatut::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress)
        for (const auto& [numero, p] : m_panneaux)
            if (p == o) {
                auto* m = static_cast<QMouseEvent*>(e);
                emit panneauAppuye(numero, m->button(), m->globalPosition().toPoint());
                // The press is consumed here; other events go on to the base class.
                return true;
            }
    return QFrame::eventFilter(o, e);
}

void TMessageSinkCadre::Avertissement(const std::string& texte)
{
    platform::MessageAvertissement(texte);
}

bool TMessageSinkCadre::Question(const std::string& texte)
{
    return platform::QuestionOuiNon(texte);
}

void TMessageSinkCadre::Bip()
{
    QApplication::beep();
}

void TMessageSinkCadre::TexteStatut(int panneau, const std::string& texte)
{
    // Without a line, status calls do nothing, while the boxes and the beep still work.
    if (m_ligne)
        m_ligne->Texte(panneau, texte);
}

void TMessageSinkCadre::CouleurStatutDefaut(int panneau)
{
    if (m_ligne)
        m_ligne->CouleurDefaut(panneau);
}

void TMessageSinkCadre::EffacerMessageApres(int millisecondes)
{
    if (m_ligne)
        m_ligne->EffacerMessageApres(millisecondes);
}
