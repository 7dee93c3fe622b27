/*
 * Builds the symbol editor's option pages on top of a shared options dialog and moves values
 * between the controls, the global Option record and the suite's folders in OptionDossier. The
 * constructor creates the pages, then fills them through FormShow. OKClick checks the numeric
 * inputs, copies the controls back and has the result saved. Until then the folder labels are only
 * a working copy.
 */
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

// The base receives the two operations that depend on this program's record: resetting Option and
// writing it to the options file.
TDlgOption::TDlgOption(QWidget* owner)
    : TDialogueOptionsBibliotheque(owner, {[] { RAZOptionPerso(Option); }, EcrireOptionPerso})
{
    AjouterPagePreferences();
    AjouterPageBibliotheque("Dossier", [this](QWidget* page, QVBoxLayout* v) {
        QGridLayout* g =
            GroupeDossiers(page, v, "Dossiers de sauvegarde des symboles",
                           {{&LSym1, "LSym1", &Button100, "Button100"}, {&LSym2, "LSym2", &Button1, "Button1"}});
        Button2 = new QPushButton(QStringLiteral("Permutter les 2 dossiers"));
        Button2->setObjectName("Button2");
        g->addWidget(Button2, 2, 0, 1, 2, Qt::AlignLeft);
        v->addWidget(new QLabel(QStringLiteral("Note: Ces dossiers sont communs aux logiciels QUOBART et DRAVENEL"),
                                page));
        // The swap button belongs to this page alone, so it is connected here, while the two
        // browse buttons are created through GroupeDossiers.
        connect(Button2, &QPushButton::clicked, this, &TDlgOption::Button2Click);
    });
    {
        // The seven titles stand in the order of the colour indexes, coFond (0) to coGrille (6).
        QGridLayout* g = AjouterPageCouleurs(
            {"Fond", "Contour ( défaut )", "Broche", "N° de broche", "Nom de broche", "Mini dessin", "Grille"});
        g->setRowStretch(7, 1);
        g->setColumnStretch(1, 1);
    }
    AjouterPageBibliotheque("Ouverture", [this](QWidget* page, QVBoxLayout* v) {
        auto* groupe = new QGroupBox(QStringLiteral("Ouvrir les fichiers avec les paramètres suivants"), page);
        auto* f = new QFormLayout(groupe);
        std::vector<std::string> accros, zooms;
        // The steps are whole hundredths of a millimetre. Dividing by 100.0 keeps the fraction, so
        // 25 becomes 0.25, where an integer division would give 0.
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
    });
    AjouterPageSouris();
    {
        const TPageEdition& p =
            AjouterPageEdition("Lors de l'utilisation des menu Edition | Copier et Edition | Couper");
        SNCoef->SetInc(1);
        // Added to the layout the shared rows already use, so the box comes after them; the
        // stretch that follows keeps the rows together at the top.
        CBCarre = Coche(p.Page, "CBCarre", "Dessiner l'extrémité ( carré ) des broches", p.Disposition);
        p.Disposition->addStretch(1);
    }

    const TBoutonsOption b = BoutonsBas({"OK", "Annuler", nullptr, "Button7"});
    connect(b.OK, &QPushButton::clicked, this, &TDlgOption::OKClick);
    // Must stay last: it writes to controls that the page calls above create. Called from this
    // constructor, it runs this class's version, not that of a further derived class.
    FormShow();
}

void TDlgOption::FormShow()
{
    const TOption& o = Option;
    MontrerCommun(o);
    // The folders keep their case: two names that differ in case are two folders.
    LSym1->setText(QString::fromStdString(OptionDossier.RepSym1));
    LSym2->setText(QString::fromStdString(OptionDossier.RepSym2));
    CBCarre->setChecked(o.Edition.Carre);
}

void TDlgOption::Button2Click()
{
    // Works on the labels alone. OptionDossier takes the exchanged folders when OKClick reads the
    // labels, so cancelling drops the exchange.
    EchangerDossiers(LSym1, LSym2);
}

void TDlgOption::OKClick()
{
    // Comes before any assignment, so a refused number leaves both Option and OptionDossier
    // unchanged and the dialog still open.
    if (!SaisiesValides({SNKZoom, SNCoef}))
        return;
    TOption& o = Option;
    // Colour 7 (the origin marks) is not in the dialog and keeps its value.
    LireCommun(o);
    o.Edition.Carre = CBCarre->isChecked();
    OptionDossier.RepSym1 = Dossier(LSym1);
    OptionDossier.RepSym2 = Dossier(LSym2);
    // Saving comes after the last assignment, since the writer takes its values from the global
    // records and not from the controls.
    Enregistrer(true);
}

bool TDlgOption::SymbolesElectroniquesDAbord() const
{
    // Looks at the disk at each call, so the answer follows what is installed beside the program
    // at that moment.
    return DravenelPresent();
}

void TDlgOption::BitBtn3Click()
{
    OuvrirAide("Options");
}
