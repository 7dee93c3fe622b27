/*
 * Offers three analyses of a layout: a written report with a snapshot for later comparison, the
 * comparison of a TRA file with a TRC file, and a check of the clearances. FormShow derives the
 * file names from the layout's own name, and the button handlers work on those paths or on the
 * text of the fields. The clearance check fills PastillesDRC and SegmentsDRC and keeps its outcome
 * in ResultatDRC. Entries are restored in the constructor and saved in the destructor.
 */
#include "layout/model/widgets/Dlg121.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/EchecCommande.h"
#include "foundation/EditeurExterne.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "foundation/Progression.h"
#include "layout/model/AnalyseTypon.h"
#include "layout/model/RapportTypon.h"
#include "layout/model/Typon.h"
#include "layout/model/widgets/OutilsDialogue.h"
#include "layout/model/widgets/SaisieNommee.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/BoutonsOKAnnulerAide.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/SaisieNombre.h"
#include "primitives/widgets/dlg_sauve.h"

namespace {

using dialogue::ChoixFichierOuvrir;
using dialogue::Nomme;
using dialogue::Q;
using dialogue::S;

// The hourglass and the wait window while a report is written.
class TAttente {
public:
    // Tied to the scope of a local variable: the destructor takes away the cursor and the window
    // on every way out, including an exception from the analysis.
    TAttente()
    {
        // The report's duration line reads this clock: from 0 it would give
        // the time of day.
        Progression().DemarrerChrono();
        Progression().ShowWithText("Calculs en cours...", true);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~TAttente()
    {
        // Override cursors stack in Qt, so this matches the single one set by the constructor.
        QApplication::restoreOverrideCursor();
        Progression().Hide();
    }
};

} // namespace

// Builds the three pages, then restores the remembered entries if there are any; on a first run
// the defaults set here, such as the 0.5 mm gap, stay. The long commands are connected through
// ExecuterCommande, while the editor and file choice buttons run directly.
TDlg121::TDlg121(TTypon& typon, TListObjet& pastilles, TListObjet& segments, QWidget* parent)
    : QDialog(parent), Typon(typon), PastillesDRC(pastilles), SegmentsDRC(segments)
{
    auto* principal = ColonneDialogue(this, "Dlg121", "Analyser le typon");
    Onglets = Nomme(OngletsDialogue(this, principal), "Onglets");

    auto* rapport = new QWidget;
    auto* r = new QGridLayout(rapport);
    r->addWidget(new QLabel("Analyse simple"), 0, 0, 1, 2);
    L_RAP = Nomme(new QLabel, "L_RAP");
    SB1 = Nomme(new QPushButton("Créer un rapport d'analyse"), "SB1");
    r->addWidget(L_RAP, 1, 0, 1, 2);
    r->addWidget(SB1, 2, 0);
    r->addWidget(new QLabel("Analyse pour comparaison ultérieure"), 3, 0, 1, 2);
    L_TRC = Nomme(new QLabel, "L_TRC");
    SB2 = Nomme(new QPushButton("Créer un fichier TRC"), "SB2");
    SB03 = Nomme(new QPushButton("Editer le fichier TRC"), "SB03");
    r->addWidget(L_TRC, 4, 0, 1, 2);
    r->addWidget(SB2, 5, 0);
    r->addWidget(SB03, 5, 1);
    r->setRowStretch(6, 1);
    Onglets->addTab(rapport, "Rapport d'analyse");

    auto* comparaison = new QWidget;
    auto* c = new QGridLayout(comparaison);
    Edit_TRA = Nomme(new QLineEdit, "Edit_TRA");
    Edit_TRC = Nomme(new QLineEdit, "Edit_TRC");
    Button3 = Nomme(new QPushButton("Parcourir..."), "Button3");
    Button4 = Nomme(new QPushButton("Parcourir..."), "Button4");
    SB10 = Nomme(new QPushButton("Editer"), "SB10");
    SB11 = Nomme(new QPushButton("Editer"), "SB11");
    SB15 = Nomme(new QPushButton("Comparer les 2 fichiers"), "SB15");
    c->addWidget(new QLabel("TRA:"), 0, 0);
    c->addWidget(Edit_TRA, 0, 1);
    c->addWidget(Button3, 0, 2);
    c->addWidget(SB10, 0, 3);
    c->addWidget(new QLabel("TRC:"), 1, 0);
    c->addWidget(Edit_TRC, 1, 1);
    c->addWidget(Button4, 1, 2);
    c->addWidget(SB11, 1, 3);
    c->addWidget(SB15, 2, 1);
    c->setRowStretch(3, 1);
    c->setColumnMinimumWidth(1, 320);
    Onglets->addTab(comparaison, "Comparaison");

    auto* drc = new QWidget;
    auto* d = new QVBoxLayout(drc);
    d->addWidget(new QLabel("Analyse des écarts piste/piste et piste/pastille"));
    SN1 = SaisieNommee("SN1", "Ecart minimum", "mm", mReal, 0.01, 10, 0.1);
    SN1->SetValeurR(0.5);
    d->addWidget(SN1);
    SpeedButton3 = Nomme(new QPushButton("Analyser"), "SpeedButton3");
    d->addWidget(SpeedButton3);
    d->addStretch(1);
    Onglets->addTab(drc, "DRC");

    const TBoutonsOKAnnulerAide boutons = LigneOKAnnulerAide(principal, {"BOK", "BAnnuler", "BitBtn3"}, false);
    BOK = boutons.OK;
    BAnnuler = boutons.Annuler;
    BitBtn3 = boutons.Aide;

    ChoisirFichier = ChoixFichierOuvrir(this);
    // Called through the member at click time, so it can be replaced after construction.
    Editer = [](const std::string& chemin) { EditerFichier("xdg-open", chemin); };

    // The analysis, the snapshot, the comparison and the clearance check
    // may run out of memory on a large board: told, and the dialog goes on.
    connect(SB1, &QPushButton::clicked, this, [this] { ExecuterCommande([this] { SB1Click(); }); });
    connect(SB2, &QPushButton::clicked, this, [this] { ExecuterCommande([this] { SB2Click(); }); });
    // The path is read from the label when the button is clicked, so it follows the last FormShow.
    connect(SB03, &QPushButton::clicked, this, [this] { Editer(S(L_TRC->text())); });
    connect(SB10, &QPushButton::clicked, this, [this] { Editer(S(Edit_TRA->text())); });
    connect(SB11, &QPushButton::clicked, this, [this] { Editer(S(Edit_TRC->text())); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(SB15, &QPushButton::clicked, this, [this] { ExecuterCommande([this] { SB15Click(); }); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { ExecuterCommande([this] { SpeedButton3Click(); }); });
    RelierOKAnnulerAide(this, boutons, "dlg_AnalyserTypon", [this] { accept(); });
    // The gap and the page last used come back; the file entries follow the
    // document (FormShow).
    if (ExisteDlgControle(this, GetFichierIni(FichierIniOptions)))
        LireDlgControle(this, GetFichierIni(FichierIniOptions));
    // The paths are worked out here, once, and not at each showing, since showEvent does not call
    // FormShow. If the layout's name changes while this object lives, FormShow has to be called
    // again.
    FormShow();
}

// The child widgets still exist at this point, because the base class destroys them after this
// body. Saving here covers every way of closing the dialog.
TDlg121::~TDlg121() { EcrireDlgControle(this, GetFichierIni(FichierIniOptions)); }

void TDlg121::showEvent(QShowEvent* e)
{
    // A dialog shown again must not report the outcome of an earlier check.
    ResultatDRC = false;
    QDialog::showEvent(e);
}

// For a layout "/typ/carte.xyz" and a netlist folder "/net/", the report is "/typ/carte.rap" and
// the comparison "/typ/carte.cop", while the snapshot and the transfer file are "/net/carte.trc"
// and "/net/carte.tra". The netlist folder is joined as it stands and must end with a separator.
void TDlg121::FormShow()
{
    ResultatDRC = false;
    const std::string base = EffacerExtension(Typon.NomFichier);
    CheminRapport = base + ".rap";
    CheminSnapshot = OptionDossier.PV_RepNet + ExtractFileName(base) + ".trc";
    CheminCompare = base + ".cop";
    L_RAP->setText(Q(CheminRapport));
    L_TRC->setText(Q(CheminSnapshot));
    Edit_TRA->setText(Q(OptionDossier.PV_RepNet + ExtractFileName(base) + ".tra"));
    Edit_TRC->setText(Q(CheminSnapshot));
}

void TDlg121::SB1Click()
{
    // Declared outside the inner block so that the result outlives the wait window. The block ends
    // before the editor starts, so the hourglass and the window are gone by then. The editor opens
    // if the report was written.
    bool ecrit = false;
    {
        TAttente attente;
        ecrit = Analyser(Typon, CheminRapport);
    }
    if (ecrit) Editer(CheminRapport);
}

void TDlg121::SB2Click()
{
    TAttente attente;
    // Nothing is opened afterwards; SB03 does that on request. FormShow puts the same path in
    // Edit_TRC, so a new snapshot is ready to be compared.
    EcrireSnapshot(Typon, CheminSnapshot);
}

void TDlg121::Button3Click()
{
    dialogue::MontrerFichierChoisi(Edit_TRA, ChoisirFichier(OptionDossier.PV_RepNet, "Fichier transfert|*.TRA"));
}

void TDlg121::Button4Click()
{
    dialogue::MontrerFichierChoisi(Edit_TRC,
                                   ChoisirFichier(OptionDossier.PV_RepTyp, "Fichier pour comparaison future |*.TRC"));
}

void TDlg121::SB15Click()
{
    // Takes the two fields as they stand at the click, so files other than the proposed ones can
    // be compared. The result goes to CheminCompare and is opened when the function returns true.
    if (EcrireComparaison(S(Edit_TRA->text()), S(Edit_TRC->text()), CheminCompare)) Editer(CheminCompare);
}

void TDlg121::SpeedButton3Click()
{
    // Emptied before the gap is checked, so a refused value leaves no findings from the previous
    // run in the lists.
    PastillesDRC.Clear();
    SegmentsDRC.Clear();
    if (!SN1->ValeurValide(true)) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The gap is in millimetres, as entered in SN1, whose range is 0.01 to 10.
        ResultatDRC = VerifierDRC(Typon, SN1->GetValeurR(), PastillesDRC, SegmentsDRC);
    } catch (...) {
        // Nothing half found is shown.
        ResultatDRC = false;
        PastillesDRC.Clear();
        SegmentsDRC.Clear();
        QApplication::restoreOverrideCursor();
        // Passed on to ExecuterCommande, which wraps this handler in the constructor. The cursor
        // is restored first, so the hourglass does not remain while the failure is reported.
        throw;
    }
    QApplication::restoreOverrideCursor();
}
