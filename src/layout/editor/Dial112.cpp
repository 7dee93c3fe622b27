#include "layout/editor/Dial112.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "layout/model/Declarations.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/BoutonsOKAnnulerAide.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/Dial_police.h"

TDlg112::TDlg112(TTitreFeuille& titre, QWidget* parent) : QDialog(parent), m_titre(titre)
{
    auto* principal = ColonneDialogue(this, "Dlg112", "Titre du typon");
    Executer = [](QDialog& d) { return d.exec(); };
    auto* g = new QGridLayout;
    Label2 = new QLabel(QString::fromStdString(titre.Text));
    Label2->setObjectName("Label2");
    Edit1 = new QLineEdit(QString::fromStdString(titre.Text));
    Edit1->setObjectName("Edit1");
    Edit1->setMinimumWidth(260);
    g->addWidget(new QLabel("Actuel:"), 0, 0);
    g->addWidget(Label2, 0, 1);
    g->addWidget(new QLabel("Nouveau:"), 1, 0);
    g->addWidget(Edit1, 1, 1);
    Button1 = new QPushButton("Police...");
    Button1->setObjectName("Button1");
    PPolice = new QLabel;
    PPolice->setObjectName("PPolice");
    PPolice->setFrameShape(QFrame::Panel);
    PPolice->setFrameShadow(QFrame::Sunken);
    g->addWidget(Button1, 2, 0);
    g->addWidget(PPolice, 2, 1);
    principal->addLayout(g);
    SetPanelPolice(PPolice, titre.Police);

    const TBoutonsOKAnnulerAide boutons = LigneOKAnnulerAide(principal);
    Edit1->setFocus();

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    RelierOKAnnulerAide(this, boutons, "dlg_titre", [this] { OK(); });
}

void TDlg112::Button1Click()
{
    TDlgPolice d(this);
    d.Police = m_titre.Police;
    d.ShowOrientation = false;
    d.ShowCouleur = true;
    d.Texte = m_titre.Text;
    if (Executer(d) != QDialog::Accepted)
        return;
    m_titre.Police = d.Police;
    m_policeChangee = true;
    SetPanelPolice(PPolice, m_titre.Police);
}

void TDlg112::OK()
{
    m_titre.Text = Edit1->text().toStdString();
    accept();
}
