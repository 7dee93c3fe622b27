/*
 * Shows and stores the footprint editor's options over several pages. The constructor builds the
 * pages, some shared with the base class and some its own, and then calls FormShow to load the
 * global Option record. OKClick checks the numeric entries, copies the controls into that record
 * and saves it. The common options pass through MontrerCommun and LireCommun, and this class
 * handles only its grid choice, custom steps and folder labels.
 */
#include "footprint_editor/DlgOption.h"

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
#include "footprint_editor/Option.h"
#include "foundation/OptionDossier.h"
#include "layout/model/UnitesPV.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/SaisieNombre.h"

// The base class receives the two actions that differ between editors: resetting this editor's
// options and writing them.
TDlgOption::TDlgOption(QWidget* owner)
    : TDialogueOptionsBibliotheque(owner, {[] { RAZOptionPerso(Option); }, EcrireOptionPerso})
{
    AjouterPagePreferences();
    AjouterPageBibliotheque("Dossier", [this](QWidget* page, QVBoxLayout* v) {
        v->addWidget(new QLabel(QStringLiteral("ATTENTION : Ces dossiers sont communs avec PLAVIREX"), page));
        v->addWidget(new QLabel(QStringLiteral("Dossier de sauvegarde des rirorerazs:"), page));
        LEmp1 = EtiquetteDossier(page, "LEmp1");
        LEmp2 = EtiquetteDossier(page, "LEmp2");
        v->addWidget(LEmp1);
        v->addWidget(LEmp2);
        v->addWidget(new QLabel(QStringLiteral("( Voir l'aide pour plus de détails )"), page));
    });
    {
        // The six colour names come first; the notes take grid rows 6 and 7 across both columns,
        // and row 8 absorbs the spare height.
        QGridLayout* g = AjouterPageCouleurs({"Fond", "Contour", "Pastille", "Origine", "Numéro pastille", "Grille"});
        g->addWidget(new QLabel(QStringLiteral("Note: Pastille CMS côté cuivre = vert")), 6, 0, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Pastille CMS côté composant = rouge")), 7, 0, 1, 2);
        g->setRowStretch(8, 1);
    }
    AjouterPageBibliotheque("Ouverture", [this](QWidget* page, QVBoxLayout* v) {
        auto* groupe = new QGroupBox(QStringLiteral("Ouvrir les fichiers avec les paramètres suivants:"), page);
        auto* f = new QFormLayout(groupe);
        std::vector<std::string> grilles, accros, zooms;
        // The snap list takes all 14 captions, 0 to 13, and the grid list only the first 13. An
        // index from 0 to 12 therefore means the same step in both lists, and index 13 exists for
        // snapping alone.
        for (int i = 0; i <= 13; ++i) {
            std::string c;
            GetCaptionAccroFixe(i, c);
            accros.push_back(c);
            if (i <= 12)
                grilles.push_back(c);
        }
        // The rows follow the order of PasZoom, so a row number is also an index into that table.
        for (double z : PasZoom)
            zooms.push_back("x " + platform::FormatFloatFixe(z, 1));
        CBoxGrille = ListeDeroulante(groupe, "CBoxGrille", grilles);
        // The zoom list, the snap list and the ruler box are not declared by this class, and its
        // own FormShow and OKClick don't touch them directly. Only the grid list is handled here.
        CBoxZoom = ListeDeroulante(groupe, "CBoxZoom", zooms);
        CBoxAccro = ListeDeroulante(groupe, "CBoxAccro", accros);
        f->addRow(QStringLiteral("Grille:"), CBoxGrille);
        f->addRow(QStringLiteral("Zoom:"), CBoxZoom);
        f->addRow(QStringLiteral("Accrochage:"), CBoxAccro);
        v->addWidget(groupe);
        CBRegle = Coche(page, "CBRegle", "Afficher les règles", v);
    });
    AjouterPageSouris();
    const TPageEdition& edition =
        AjouterPageEdition("Lors de l'utilisation des menus Edition | Copier et Edition | Couper");
    edition.Disposition->addStretch(1);
    AjouterPageBibliotheque("Avancé", [this](QWidget* page, QVBoxLayout* v) {
        auto* grille = new QGroupBox(QStringLiteral("Grille personnalisée"), page);
        auto* vg = new QVBoxLayout(grille);
        // These four entries are in millimetres, from 0.1 to 10, while the options hold hundredths
        // of a millimetre, so the stored steps run from 10 to 1000.
        SNGrille1 = Nombre(grille, "SNGrille1", "Valeur 1", "mm", 0.1, 10, true, vg);
        SNGrille2 = Nombre(grille, "SNGrille2", "Valeur 2", "mm", 0.1, 10, true, vg);
        auto* accro = new QGroupBox(QStringLiteral("Accrochage personnalisé"), page);
        auto* va = new QVBoxLayout(accro);
        SNAccro1 = Nombre(accro, "SNAccro1", "Valeur 1", "mm", 0.1, 10, true, va);
        SNAccro2 = Nombre(accro, "SNAccro2", "Valeur 2", "mm", 0.1, 10, true, va);
        v->addWidget(grille);
        v->addWidget(accro);
    });

    const TBoutonsOption b = BoutonsBas({"OK", nullptr, nullptr, "Button7"});
    connect(b.OK, &QPushButton::clicked, this, &TDlgOption::OKClick);
    // This comes last because it writes to controls on several pages, and each must exist by then.
    FormShow();
}

void TDlgOption::FormShow()
{
    const TOption& o = Option;
    MontrerCommun(o);
    // The folders keep their case: two names that differ in case are two folders.
    LEmp1->setText(QString::fromStdString(OptionDossier.PV_RepEmp1));
    LEmp2->setText(QString::fromStdString(OptionDossier.PV_RepEmp2));
    CBoxGrille->setCurrentIndex(o.Demare.Grille);
    // The steps are doubles, so the division keeps the fraction: 63.5 is passed on as 0.635.
    SNGrille1->SetValeurR(o.AGPerso.Grille1 / 100);
    SNGrille2->SetValeurR(o.AGPerso.Grille2 / 100);
    SNAccro1->SetValeurR(o.AGPerso.Accro1 / 100);
    SNAccro2->SetValeurR(o.AGPerso.Accro2 / 100);
}

void TDlgOption::OKClick()
{
    // All six entries are checked before anything is copied, including the two that LireCommun
    // handles. One refused value leaves the whole record unchanged and the dialog open.
    if (!SaisiesValides({SNKZoom, SNCoef, SNGrille1, SNGrille2, SNAccro1, SNAccro2}))
        return;
    TOption& o = Option;
    LireCommun(o);
    // With no row selected the index is -1, which the cast would turn into 255; it is stored as
    // row 0 instead.
    o.Demare.Grille = static_cast<uint8_t>(std::max(0, CBoxGrille->currentIndex()));
    // A step the entry shows rounded (63.5 as 0.64 mm) is kept when left alone.
    auto pas = [](const TSaisieNombre* sn, double& v) {
        // Both sides are compared in whole hundredths. A stored 63.5 shown as 0.64 gives 64 on
        // each side and stays 63.5; typing 0.70 gives 70 against 64 and replaces it.
        const int32_t saisi = platform::Round(sn->GetValeurR() * 100);
        if (saisi != platform::Round(v))
            v = saisi;
    };
    pas(SNGrille1, o.AGPerso.Grille1);
    pas(SNGrille2, o.AGPerso.Grille2);
    pas(SNAccro1, o.AGPerso.Accro1);
    pas(SNAccro2, o.AGPerso.Accro2);
    // The suite folders are only shown here: they are not written.
    Enregistrer(false);
}

void TDlgOption::BitBtn3Click()
{
    OuvrirAide("LesOptions");
}
