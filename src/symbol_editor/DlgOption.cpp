#include "symbol_editor/DlgOption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <filesystem>

#include "editing/ControlesOption.h"
#include "editing/PasZoom.h"
#include "foundation/OptionDossier.h"
#include "foundation/Texte.h"
#include "platform/BoiteMessage.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/AidesFenetres.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/SaisieNombre.h"
#include "symbol_editor/Child.h"
#include "symbol_editor/Option.h"

TDlgOption::TDlgOption(QWidget* owner) : TDialogueOptions(owner)
{
    {
        auto* page = new QWidget;
        auto* v = new QVBoxLayout(page);
        CBHint = Coche(page, "CBHint", "Afficher les bulles d'aide", v);
        CBConfirmer = Coche(page, "CBConfirmer", "Confirmer la suppression d'un objet", v);
        v->addStretch(1);
        Pages->addTab(page, QStringLiteral("Préférences"));
    }
    {
        auto* page = new QWidget;
        auto* v = new QVBoxLayout(page);
        auto* groupe = new QGroupBox(QStringLiteral("Dossiers de sauvegarde des symboles"), page);
        auto* g = new QGridLayout(groupe);
        LSym1 = EtiquetteDossier(groupe, "LSym1");
        LSym2 = EtiquetteDossier(groupe, "LSym2");
        Button100 = BoutonParcourir(groupe, "Button100");
        Button1 = BoutonParcourir(groupe, "Button1");
        g->addWidget(LSym1, 0, 0);
        g->addWidget(Button100, 0, 1);
        g->addWidget(LSym2, 1, 0);
        g->addWidget(Button1, 1, 1);
        Button2 = new QPushButton(QStringLiteral("Permutter les 2 dossiers"), groupe);
        Button2->setObjectName("Button2");
        g->addWidget(Button2, 2, 0, 1, 2, Qt::AlignLeft);
        v->addWidget(groupe);
        v->addWidget(new QLabel(QStringLiteral("Note: Ces dossiers sont communs aux logiciels QUOBART et DRAVENEL"),
                                page));
        v->addStretch(1);
        Pages->addTab(page, QStringLiteral("Dossier"));
        connect(Button100, &QPushButton::clicked, this, [this] { Parcourir(LSym1); });
        connect(Button1, &QPushButton::clicked, this, [this] { Parcourir(LSym2); });
        connect(Button2, &QPushButton::clicked, this, &TDlgOption::Button2Click);
    }
    {
        auto* page = new QWidget;
        auto* g = new QGridLayout(page);
        const char* libelles[7] = {"Fond",          "Contour ( défaut )", "Broche", "N° de broche",
                                   "Nom de broche", "Mini dessin",        "Grille"};
        for (int i = 0; i < 7; ++i)
            ColorPanel[static_cast<size_t>(i)] = PanneauCouleur(page, g, i, QString::fromUtf8(libelles[i]), i, 0);
        g->setRowStretch(7, 1);
        g->setColumnStretch(1, 1);
        Pages->addTab(page, QStringLiteral("Couleurs"));
    }
    {
        auto* page = new QWidget;
        auto* v = new QVBoxLayout(page);
        auto* groupe = new QGroupBox(QStringLiteral("Ouvrir les fichiers avec les paramètres suivants"), page);
        auto* f = new QFormLayout(groupe);
        std::vector<std::string> accros, zooms;
        for (int32_t p : PasAccroSymbole)
            accros.push_back(RealToStr(2, p / 100.0) + " mm");
        for (double z : PasZoom)
            zooms.push_back("x " + RealToStr(1, z));
        CBoxAccro = ListeDeroulante(groupe, "CBoxAccro", accros);
        CBoxZoom = ListeDeroulante(groupe, "CBoxZoom", zooms);
        f->addRow(QStringLiteral("Accrochage:"), CBoxAccro);
        f->addRow(QStringLiteral("Zoom:"), CBoxZoom);
        CBRegle = new QCheckBox(QStringLiteral("Afficher les règles"), groupe);
        CBRegle->setObjectName("CBRegle");
        f->addRow(CBRegle);
        v->addWidget(groupe);
        v->addStretch(1);
        Pages->addTab(page, QStringLiteral("Ouverture"));
    }
    {
        const TPageSouris p = PageSouris(this, [this] { RBWheel0Click(); });
        m_souris = p;
        RBWheel = p.RBWheel;
        SNKZoom = p.SNKZoom;
        CBCentrer = p.CBCentrer;
        CBRelacher = p.CBRelacher;
        Pages->addTab(p.Page, QStringLiteral("Souris"));
    }
    {
        const TPageEdition p = PageEdition("Lors de l'utilisation des menu Edition | Copier et Edition | Couper");
        m_edition = p;
        CBConfirmerCopie = p.CBConfirmerCopie;
        SNCoef = p.SNCoef;
        CBNoirBlanc = p.CBNoirBlanc;
        SNCoef->SetInc(1);
        CBCarre = Coche(p.Page, "CBCarre", "Dessiner l'extrémité ( carré ) des broches", p.Disposition);
        p.Disposition->addStretch(1);
        Pages->addTab(p.Page, QStringLiteral("Menu Edition"));
    }

    const TBoutonsOption b = BoutonsBas({"OK", "Annuler", nullptr, "Button7"});
    connect(b.OK, &QPushButton::clicked, this, &TDlgOption::OKClick);
    FormShow();
}

void TDlgOption::FormShow()
{
    const TOption& o = Option;
    CBHint->setChecked(o.Hint);
    CBConfirmer->setChecked(o.ConfirmerDelete);
    // The folders keep their case: two names that differ in case are two folders.
    LSym1->setText(QString::fromStdString(OptionDossier.RepSym1));
    LSym2->setText(QString::fromStdString(OptionDossier.RepSym2));
    for (size_t i = 0; i < ColorPanel.size(); ++i)
        ColorPanel[i]->SetColor(o.Couleur[i]);
    CBoxAccro->setCurrentIndex(o.Demare.Acro);
    CBoxZoom->setCurrentIndex(o.Demare.Zoom);
    CBRegle->setChecked(o.Regle);
    MontrerSouris(m_souris, o.Souris);
    MontrerEdition(m_edition, o.Edition);
    CBCarre->setChecked(o.Edition.Carre);
    RBWheel0Click();
}

void TDlgOption::RBWheel0Click()
{
    SNKZoom->SetEnabled(RBWheel[1]->isChecked());
}

void TDlgOption::Button2Click()
{
    EchangerDossiers(LSym1, LSym2);
}

void TDlgOption::OKClick()
{
    for (TSaisieNombre* sn : {SNKZoom, SNCoef})
        if (!sn->ValeurValide(true))
            return;
    TOption& o = Option;
    o.Hint = CBHint->isChecked();
    o.ConfirmerDelete = CBConfirmer->isChecked();
    // Colour 7 (the origin marks) is not in the dialog and keeps its value.
    for (size_t i = 0; i < ColorPanel.size(); ++i)
        o.Couleur[i] = ColorPanel[i]->Color();
    o.Demare.Acro = static_cast<uint8_t>(std::max(0, CBoxAccro->currentIndex()));
    o.Demare.Zoom = static_cast<uint8_t>(std::max(0, CBoxZoom->currentIndex()));
    o.Regle = CBRegle->isChecked();
    LireSouris(m_souris, o.Souris);
    LireEdition(m_edition, o.Edition);
    o.Edition.Carre = CBCarre->isChecked();
    OptionDossier.RepSym1 = Dossier(LSym1);
    OptionDossier.RepSym2 = Dossier(LSym2);
    Enregistrer(true);
}

void TDlgOption::RAZOptionsProgramme()
{
    RAZOptionPerso(Option);
}

void TDlgOption::EcrireOptionsProgramme()
{
    EcrireOptionPerso();
}

bool TDlgOption::SymbolesElectroniquesDAbord() const
{
    return DravenelPresent();
}

void TDlgOption::BitBtn3Click()
{
    OuvrirAide("Options");
}
