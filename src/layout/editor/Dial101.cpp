/*
 * Lets the user describe a single pad: a shape and size for each of the two faces, and the hole.
 * The controls are restored from the options ini file when the dialog is shown and written out
 * when it is destroyed, so the last entries come back next time. LireControles is the path from
 * the controls into m_pastille; it runs after a restore, on a change of shape and on OK. OK puts
 * the sizes through two checks before it accepts.
 */
#include "layout/editor/Dial101.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/OptionDossier.h"
#include "layout/editor/FormesPastilleDialogue.h"
#include "layout/model/Pastille.h"
#include "layout/model/widgets/FormesPastille.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/BoutonsOKAnnulerAide.h"
#include "primitives/widgets/NommeControle.h"
#include "primitives/widgets/SaisieNombre.h"
#include "primitives/widgets/dlg_sauve.h"

TDlg101::TDlg101(QWidget* parent) : TDialoguePremierAffichage(parent), m_pastille(std::make_unique<TPastille>())
{
    setObjectName("Dlg101");
    setWindowTitle("Placer une pastille");
    auto* principal = new QVBoxLayout(this);
    CB20 = Nomme(new QCheckBox("Définir un contour carré"), "CB20");
    CB20->setChecked(true);
    CB10 = Nomme(new QCheckBox("Forme coté cuivre = Forme coté composants"), "CB10");
    principal->addWidget(CB20);
    principal->addWidget(CB10);
    // Fills in the box and entry members, so it has to run before cote lays them out.
    CreerFormesPastille({&CBox11, &CBox12, &CBox13}, {&SN1, &SN2, &SN3, &SN4, &SN5, &SN6}, 5, 5);
    auto* cotes = new QHBoxLayout;
    auto cote = [&](const char* titre, QComboBox* forme, TSaisieNombre* a, TSaisieNombre* b, QLabel** t, QLabel** f) {
        auto* boite = new QWidget;
        auto* g = new QGridLayout(boite);
        auto* lt = new QLabel(titre);
        auto* lf = new QLabel("Forme:");
        g->addWidget(lt, 0, 0, 1, 2);
        g->addWidget(lf, 1, 0);
        g->addWidget(forme, 1, 1);
        g->addWidget(a, 2, 0, 1, 2);
        g->addWidget(b, 3, 0, 1, 2);
        g->setRowStretch(4, 1);
        cotes->addWidget(boite);
        if (t) *t = lt;
        if (f) *f = lf;
    };
    // Only the component side hands back its two labels, because CB10Click greys that side alone.
    cote("Côté cuivre", CBox11, SN1, SN2, nullptr, nullptr);
    cote("Côté composants", CBox12, SN3, SN4, &m_titreCo, &m_formeCo);
    cote("Trou de perçage", CBox13, SN5, SN6, nullptr, nullptr);
    principal->addLayout(cotes);
    const TBoutonsOKAnnulerAide boutons = LigneOKAnnulerAide(principal);

    // FormCreate.
    for (QComboBox* c : {CBox11, CBox12, CBox13}) {
        c->setCurrentIndex(0);
        connect(c, &QComboBox::activated, this, [this] { CBoxChange(); });
    }
    connect(CB10, &QCheckBox::clicked, this, [this] { CB10Click(); });
    RelierOKAnnulerAide(this, boutons, "dlg_pastille", [this] { OK(); });
}

// The child controls still exist at this point: Qt deletes them later, in the base class
// destructor.
TDlg101::~TDlg101() { EcrireDlgControleEnFermant(this); }

void TDlg101::FormShow()
{
    m_montre = true;
    if (ExisteDlgControle(this, GetFichierIni(FichierIniOptions))) {
        LireDlgControle(this, GetFichierIni(FichierIniOptions));
        LireControles();
    }
    // Restoring a tick does not emit clicked, so the greying is brought in line by hand, as it is
    // for the defaults when nothing was saved.
    CB10Click();
    InitDim();
}

void TDlg101::InitDim()
{
    // Only the shape comes from each box; both sizes are passed as 0.
    InitDimSN({0, 0, static_cast<uint8_t>(CBox11->currentIndex())}, SN1, SN2);
    InitDimSN({0, 0, static_cast<uint8_t>(CBox12->currentIndex())}, SN3, SN4);
    InitDimSN({0, 0, static_cast<uint8_t>(CBox13->currentIndex())}, SN5, SN6);
}

void TDlg101::LireControles()
{
    TPastille& p = *m_pastille;
    p.FaceIdem = CB10->isChecked();
    p.DimCu = DimPastilleSaisie(CBox11, SN1, SN2);
    // With CB10 ticked the component face takes the copper entries, and whatever CBox12, SN3 and
    // SN4 still hold is ignored.
    p.DimCo = p.FaceIdem ? p.DimCu : DimPastilleSaisie(CBox12, SN3, SN4);
    p.DimTP = DimPastilleSaisie(CBox13, SN5, SN6);
    p.Numero = 1;
}

void TDlg101::CB10Click()
{
    const bool actif = !CB10->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{m_titreCo, m_formeCo, CBox12})
        w->setEnabled(actif);
    SN3->SetEnabled(actif);
    SN4->SetEnabled(actif);
}

void TDlg101::CBoxChange()
{
    LireControles();
    InitDim();
}

void TDlg101::OK()
{
    // DimValide judges m_pastille and not the controls, so the pad is read first. The question
    // appears only when that test fails, and any answer but Oui leaves the dialog open.
    LireControles();
    if (!m_pastille->DimValide()
        && platform::BoiteMessage().Afficher("",
                                             "Le diamètre du trou de perçage est égale ou supérieur aux dimensions de "
                                             "la pastille.\n\nPoursuivre  ?",
                                             platform::IconeMessage::Confirmation, platform::BoutonsMessage::OuiNon)
               != platform::ReponseMessage::Oui)
        return;
    // Unlike the question above, a failure here cannot be overridden by the user.
    if (!DimSNValide(CB10->isChecked(), SN1, SN2, SN3, SN4, SN5, SN6))
        return;
    accept();
}
