/*
 * Builds the coordinates window as a grid of three rows, each a drawn mark followed by an x and a
 * y panel, and writes texts into those panels. The window keeps no coordinates: callers pass
 * finished strings to AfficherPaire, which hands each one to AfficherTexteMarge for its text and
 * look. The global ToolW is set at the end of the constructor and is what CoordonneesAffichees
 * tests.
 */
#include "layout/editor/ToolW.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>

TToolW* ToolW = nullptr;

namespace {

// The marks of the rows, drawn as the layout window draws them: the origin's
// diagonal cross, the reference's upright cross, and the two joined.
QPixmap Repere(int rangee)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(QPen(QColor(255, 0, 0), 2));
    if (rangee != 2) {
        g.drawLine(2, 2, 9, 9);
        g.drawLine(2, 9, 9, 2);
    }
    if (rangee != 1) {
        g.setPen(QPen(QColor(0, 0, 255), 2));
        // Alone in row 2 the upright cross is centred at 8 and spans 4 to 12. In row 3 it moves to
        // 11 and spans 7 to 15, beside the diagonal cross drawn from 2 to 9.
        const int c = rangee == 2 ? 8 : 11;
        g.drawLine(c - 4, c, c + 4, c);
        g.drawLine(c, c - 4, c, c + 4);
    }
    return p;
}

QLabel* Panneau(const char* nom, const char* indice)
{
    // Made without a parent: the window takes ownership when its grid layout receives the label.
    auto* l = new QLabel;
    l->setObjectName(nom);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(90);
    l->setToolTip(QString::fromUtf8(indice));
    return l;
}

} // namespace

TToolW::TToolW(QWidget* parent) : TFenetreOutil("ToolW", parent)
{
    setWindowTitle(QString::fromUtf8("Coordonnées"));
    auto* grille = new QGridLayout(this);
    grille->setContentsMargins(2, 2, 2, 2);
    grille->setSpacing(2);
    Panel1X = Panneau("Panel1X", "Changer: Touche O");
    Panel1Y = Panneau("Panel1Y", "Changer: Touche O");
    Panel2X = Panneau("Panel2X", "Changer: Touche Q");
    Panel2Y = Panneau("Panel2Y", "Changer: Touche Q");
    Panel3X = Panneau("Panel3X", "");
    Panel3Y = Panneau("Panel3Y", "");
    const std::array<std::array<QLabel*, 2>, 3> rangees{{{Panel1X, Panel1Y}, {Panel2X, Panel2Y}, {Panel3X, Panel3Y}}};
    for (int i = 0; i < 3; ++i) {
        auto* image = new QLabel;
        image->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        image->setPixmap(Repere(i + 1));
        grille->addWidget(image, i, 0);
        grille->addWidget(rangees[static_cast<size_t>(i)][0], i, 1);
        grille->addWidget(rangees[static_cast<size_t>(i)][1], i, 2);
    }
    adjustSize();
    ToolW = this;
}

TToolW::~TToolW()
{
    // Only the instance the global names may reset it.
    if (ToolW == this)
        ToolW = nullptr;
}

void AfficherTexteMarge(QLabel* panneau, const std::string& texte, bool horsMarge)
{
    // Font and palette are copied, changed and set back, so their other attributes stay. Weight
    // and colour are set in both cases, which returns a panel to plain black once the point is
    // inside the margins again.
    QFont f = panneau->font();
    f.setBold(horsMarge);
    panneau->setFont(f);
    QPalette pal = panneau->palette();
    pal.setColor(QPalette::WindowText, horsMarge ? QColor(255, 0, 0) : QColor(0, 0, 0));
    panneau->setPalette(pal);
    panneau->setText(QString::fromStdString(texte));
}

void TToolW::AfficherPaire(int paire, const std::string& x, const std::string& y, bool horsMarge)
{
    // A number other than 1 or 2 falls to the third row.
    AfficherTexteMarge(paire == 1 ? Panel1X : paire == 2 ? Panel2X : Panel3X, x, horsMarge);
    AfficherTexteMarge(paire == 1 ? Panel1Y : paire == 2 ? Panel2Y : Panel3Y, y, horsMarge);
}

bool CoordonneesAffichees()
{
    return ToolW && ToolW->isVisible();
}
