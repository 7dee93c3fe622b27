/*
 * Edits one layout text object through a form that borrows a pointer to it. Charger copies the
 * object into the controls and must come before the font button can do anything. The words, faces,
 * alignment, mirror and background stay in the controls until OK writes them back, while a font
 * accepted in its own dialog goes into the object at once. OK runs its checks before the first
 * write, so a refused text leaves the object as it was.
 */
#include "layout/editor/Dial105.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/MessageSink.h"
#include "layout/editor/ControlesDialogue.h"
#include "layout/editor/Option.h"
#include "layout/model/TexteT.h"
#include "layout/model/UnitesPV.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/BoutonsOKAnnulerAide.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/Dial_police.h"
#include "primitives/widgets/NommeControle.h"

TDlg105* Dlg105 = nullptr;

namespace {

// Alignment list items against text-alignment codes.
constexpr int CodesAlign[] = {6, 0, 2};

} // namespace

TDlg105::TDlg105(QWidget* parent) : QDialog(parent)
{
    auto* principal = ColonneDialogue(this, "Dlg105", "Placer un texte");
    Executer = [](QDialog& d) { return d.exec(); };
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(new QLabel("Texte"));
    Edit1 = Nomme(new QLineEdit("Nouveau texte"), "Edit1");
    ligne->addWidget(Edit1, 1);
    SpeedButton1 = Nomme(new QToolButton, "SpeedButton1");
    SpeedButton1->setText("Inverser");
    SpeedButton1->setToolTip("Inverser l'ordre des lettres");
    ligne->addWidget(SpeedButton1);
    principal->addLayout(ligne);

    auto* milieu = new QHBoxLayout;
    milieu->addWidget(CadreCases(this, "Placer sur",
                                 {{&CB10, "CB10", "Côté cuivre", true},
                                  {&CB11, "CB11", "Côté composant"},
                                  {&CB12, "CB12", "Implantation"}}));
    auto* options = new QVBoxLayout;
    auto* fa = new QFormLayout;
    CBo2 = Nomme(new QComboBox, "CBo2");
    CBo2->addItems({"Centré", "Gauche", "Droite"});
    CBo2->setCurrentIndex(1);
    fa->addRow("Alignement", CBo2);
    options->addLayout(fa);
    CBm = Nomme(new QCheckBox("Effet miroir"), "CBm");
    CBm->setToolTip("Effet miroir du texte complet");
    CBt = Nomme(new QCheckBox("Fond transparent"), "CBt");
    options->addWidget(CBm);
    options->addWidget(CBt);
    options->addStretch(1);
    milieu->addLayout(options);
    principal->addLayout(milieu);

    auto* police = new QHBoxLayout;
    Button1 = Nomme(new QPushButton("Police..."), "Button1");
    PPolice = Nomme(new QLabel, "PPolice");
    PPolice->setFrameShape(QFrame::Panel);
    PPolice->setFrameShadow(QFrame::Sunken);
    PPolice->setMinimumWidth(220);
    police->addWidget(Button1);
    police->addWidget(PPolice, 1);
    principal->addLayout(police);

    const TBoutonsOKAnnulerAide boutons = LigneOKAnnulerAide(principal);

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    RelierOKAnnulerAide(this, boutons, "dlg_texte", [this] { OK(); });
    // The first dialog built takes the global pointer. A second instance leaves it alone, which is
    // why the destructor compares before clearing it.
    if (!Dlg105)
        Dlg105 = this;
}

TDlg105::~TDlg105()
{
    if (Dlg105 == this)
        Dlg105 = nullptr;
}

// The object is not copied: m_texte points at the caller's text, which must stay alive until OK or
// the next Charger. Refus is cleared here, so an opener that wants a check has to set it after
// this call.
void TDlg105::Charger(TTexteT& texte)
{
    m_texte = &texte;
    m_policeChangee = false;
    Refus = nullptr;
    Edit1->setText(QString::fromStdString(texte.Text));
    Faces().Montrer(texte.Face);
    // An alignment code absent from CodesAlign matches no item, so the list keeps the choice left
    // by the previous text, and OK would then write that one.
    for (int i = 0; i < 3; ++i)
        if (CodesAlign[i] == texte.Align)
            CBo2->setCurrentIndex(i);
    CBm->setChecked(texte.EnMiroir);
    CBt->setChecked(texte.Transp);
    SetPanelPolice(PPolice, texte.Police);
}

void TDlg105::showEvent(QShowEvent* e)
{
    Edit1->setFocus();
    QDialog::showEvent(e);
}

void TDlg105::SpeedButton1Click()
{
    Edit1->setText(QString::fromStdString(InverserTexte(Edit1->text().toStdString())));
}

void TDlg105::Button1Click()
{
    if (!m_texte)
        return;
    TDlgPolice d(this);
    d.Police = m_texte->Police;
    d.ShowOrientation = true;
    // No colour is offered because OK sets the font colour from the chosen faces.
    d.ShowCouleur = false;
    d.Texte = Edit1->text().toStdString();
    if (Executer(d) != QDialog::Accepted)
        return;
    m_texte->Police = d.Police;
    m_policeChangee = true;
    SetPanelPolice(PPolice, m_texte->Police);
}

TCasesFaces TDlg105::Faces() const
{
    return {CB10, CB11, CB12};
}

// Both checks return before anything is written and leave the dialog open. With no text loaded,
// the dialog is still accepted but nothing is stored.
void TDlg105::OK()
{
    if (!Faces().UneAuMoins("Le texte"))
        return;
    if (Refus) {
        if (const std::string refus = Refus(Edit1->text().toStdString()); !refus.empty()) {
            MessageSink().Avertissement(refus);
            return;
        }
    }
    if (m_texte) {
        TTexteT& t = *m_texte;
        t.Text = Edit1->text().toStdString();
        t.Face = Faces().Face();
        // Item 0 (Centré) gives 6, item 1 gives 0 and item 2 gives 2. An empty selection has index
        // -1, which the clamp turns into 0, so the table is not read out of bounds.
        t.Align = CodesAlign[std::clamp(CBo2->currentIndex(), 0, 2)];
        t.EnMiroir = CBm->isChecked();
        t.Transp = CBt->isChecked();
        // The tests are not exclusive and the last match wins: Face 5 (1 + 4) first takes
        // ncolor[1], then ends with ncolor[9].
        if (t.Face & 1)
            t.Police.Color = Option.ncolor[1];
        if (t.Face & 2)
            t.Police.Color = Option.ncolor[2];
        if (t.Face & 4)
            t.Police.Color = Option.ncolor[9];
    }
    accept();
}
