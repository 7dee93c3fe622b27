/*
 * Applies operations to a whole layout, in two ways. The check boxes are only gathered:
 * BitBtn1Click asks one question and accepts, then the caller runs Appliquer on the same dialog
 * object. The buttons for saving components, checking the routing step and forcing it act on Zoduv
 * while the dialog is open, and cancelling does not take them back. Moves made by the step button
 * are signalled through ComposantsDeplaces, which the caller has to read whatever the dialog's
 * result.
 */
#include "layout/editor/Dial124.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <filesystem>

#include "foundation/Journal.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "layout/editor/ControlesDialogue.h"
#include "layout/model/Composant.h"
#include "layout/model/RapportTypon.h"
#include "layout/model/Typon.h"
#include "platform/BoiteMessage.h"
#include "platform/Canvas.h"
#include "platform/Conversions.h"
#include "platform/DossiersUtilisateur.h"
#include "platform/Erreurs.h"
#include "platform/StringList.h"
#include "primitives/widgets/AidesFenetres.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/dlg_sauve.h"

namespace {

QCheckBox* Case(QVBoxLayout* v, const char* nom, const char* texte)
{
    auto* c = Nomme(new QCheckBox(QString::fromUtf8(texte)), nom);
    v->addWidget(c);
    return c;
}

} // namespace

// Builds the five tabs, connects the buttons, then restores the control states from the options
// file. The slots read the widgets directly, so the pointers set here have to exist before any of
// them can run.
TDlg124::TDlg124(TTypon& zoduv, const TCV& calques, QWidget* parent) : QDialog(parent), Zoduv(zoduv), Calques(calques)
{
    auto* v = ColonneDialogue(this, "Dlg124", "Modifier le typon");
    LargeurAuMoins(v, 540);
    Pages = Nomme(new TJppPageControl, "JPP");

    auto* vo = PageOnglet(Pages, " Orientation ");
    CB1 = Case(vo, "CB1", "Retournement horizontal, par rapport à l'origine");
    CB2 = Case(vo, "CB2", "Retournement vertical, par rapport à l'origine");
    CB3 = Case(vo, "CB3", "Rotation de 90, sens horaire, par rapport à l'origine");
    CB4 = Case(vo, "CB4", "Centrer le typon dans la page");
    vo->addWidget(new QLabel("Rappel : Touche O pour changer l'origine"));
    vo->addStretch(1);

    auto* vf = PageOnglet(Pages, "Face");
    CB10 = Case(vf, "CB10", "Effacer le côté cuivre ( piste + plan de masse )");
    CB11 = Case(vf, "CB11", "Effacer le côté composant ( piste + plan de masse )");
    CB12 = Case(vf, "CB12", "Copier le côté cuivre sur le côté composant");
    CB13 = Case(vf, "CB13", "Copier le côté composant sur le côté cuivre");
    CB14 = Case(vf, "CB14", "Inverser les côtés cuivre et composant");
    vf->addStretch(1);

    auto* vr = PageOnglet(Pages, "Riroreraz");
    vr->addWidget(new QLabel("Dossier de sauvegarde:"));
    auto* dossier = new QHBoxLayout;
    Edit1 = Nomme(new QLineEdit, "Edit1");
    auto* parcourir = Nomme(new QPushButton("Parcourir..."), "BitBtn4");
    // Without this, Qt makes a push button in a dialog an auto-default one, and Enter in the
    // folder field could trigger it instead of OK.
    parcourir->setAutoDefault(false);
    dossier->addWidget(Edit1, 1);
    dossier->addWidget(parcourir);
    vr->addLayout(dossier);
    vr->addWidget(CadreRadios(vr->parentWidget(), "Utiliser pour le nom des fichiers:",
                              {{&RB1, "RB1", "Référence"},
                               {&RB2, "RB2", "Valeur"},
                               {&RB3, "RB3", "Nom du fichier d'origine ( si il existe )"}},
                              0));
    auto* sauver = Nomme(new QPushButton("Sauver les rirorerazs"), "Button1");
    sauver->setAutoDefault(false);
    vr->addWidget(sauver);
    vr->addStretch(1);

    auto* vp = PageOnglet(Pages, "Pas de routage");
    auto* avant = new QGroupBox("Avant un routage automatique");
    auto* va = new QVBoxLayout(avant);
    va->addWidget(new QLabel("Pas de routage:"));
    CBox1 = Nomme(new QComboBox, "CBox1");
    CBox1->addItems({" au pas entier   (2.54 mm)", " au demi pas     (1.27 mm)", " au quart de pas (0.635mm)"});
    CBox1->setCurrentIndex(0);
    va->addWidget(CBox1);
    auto* verifier = Nomme(new QPushButton("Vérifier si les composants sont à ce pas"), "Button3");
    auto* mettre = Nomme(new QPushButton("Mettre les composants à ce pas"), "Button4");
    for (QPushButton* b : {verifier, mettre}) {
        b->setAutoDefault(false);
        va->addWidget(b);
    }
    vp->addWidget(avant);
    vp->addStretch(1);

    auto* vv = PageOnglet(Pages, "Avancé");
    CB20 = Case(vv, "CB20", "Décomposer: Un segment  = une piste");
    vv->addStretch(1);
    v->addWidget(Pages);

    QPushButton* ok = BoutonsDialogue(this, v, "BitBtn1", "Dlg_ModifierTypon");
    connect(ok, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(parcourir, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(sauver, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(verifier, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(mettre, &QPushButton::clicked, this, [this] { Button4Click(); });
    ChoisirDossier = [](const std::string& depart) { return SelectionnerDir(depart); };

    if (ExisteDlgControle(this, GetFichierIni(FichierIniOptions)))
        LireDlgControle(this, GetFichierIni(FichierIniOptions));
    // A restored state may leave the list with no selection (-1); the first step is then taken, so
    // that LirePas has an entry to read.
    if (CBox1->currentIndex() < 0)
        CBox1->setCurrentIndex(0);
}

TDlg124::~TDlg124() { EcrireDlgControleEnFermant(this); }

// Builds the question from the captions of the checked boxes, in the order Appliquer runs them. A
// new operation has to be added to this list, to the one in BitBtn1Click and to Appliquer, or it
// would run unannounced or be ignored.
std::string TDlg124::TexteQuestion() const
{
    std::string r = "Le typon va subir les opérations demandées:\r\r";
    for (QCheckBox* c : {CB1, CB2, CB3, CB4, CB10, CB11, CB12, CB13, CB14, CB20})
        if (c->isChecked())
            r += " - " + c->text().toStdString() + "\r";
    return r + "\r\r" + "Poursuivre  ?";
}

// With no box checked the dialog closes as cancelled and no question is asked. Answering no closes
// it the same way, so accept means that at least one operation was both checked and confirmed.
void TDlg124::BitBtn1Click()
{
    bool aucune = true;
    for (QCheckBox* c : {CB1, CB2, CB3, CB4, CB10, CB11, CB12, CB13, CB14, CB20})
        aucune = aucune && !c->isChecked();
    if (aucune || !platform::QuestionOuiNon(TexteQuestion())) {
        reject();
        return;
    }
    accept();
}

// Runs the checked operations in a fixed order, each working on the result of the one before. The
// order matters when boxes are combined: with CB11 and CB12, the component side is cleared first
// and then receives the copy of the copper side; the other way round, the copy would be erased.
void TDlg124::Appliquer(const std::function<void(TObject*)>& LibererPlan)
{
    TTypon& t = Zoduv;
    // Copied once before anything moves, so both mirrors and the turn use the same point whatever
    // they do to the layout.
    const TPoint origine = t.Div->Origine;
    if (CB1->isChecked())
        t.Miroir(origine, true);
    if (CB2->isChecked())
        t.Miroir(origine, false);
    if (CB3->isChecked())
        t.Tourner(origine, 90);
    if (CB4->isChecked()) {
        // Centrer needs a variable to be passed; its value is not used afterwards.
        TPoint d{0, 0};
        t.Centrer(d);
    }
    if (CB10->isChecked())
        t.SupprimerFace(fCu, LibererPlan);
    if (CB11->isChecked())
        t.SupprimerFace(fCo, LibererPlan);
    if (CB12->isChecked())
        t.CopierFace(fCu, fCo);
    if (CB13->isChecked())
        t.CopierFace(fCo, fCu);
    if (CB14->isChecked())
        t.InverserFace();
    // Runs after the face copies and deletions, so the numbering covers the segments as those
    // steps leave them.
    if (CB20->isChecked())
        t.LSeg.InitNumeroPiste();
}

void TDlg124::BitBtn4Click()
{
    // No test for a cancelled choice is needed: the chooser then hands back the text it started
    // from.
    Edit1->setText(QString::fromStdString(ChoisirDossier(Edit1->text().toStdString())));
}

// Writes one file per component, named from the field the radio buttons select. A component that
// fails is logged in red and counted, and the loop goes on; the folder is checked beforehand,
// since without it no file could be written.
void TDlg124::Button1Click()
{
    std::string dossier = Edit1->text().toStdString();
    // An empty field names no folder: the separator alone would be the root.
    if (!dossier.empty() && dossier.back() != '/' && dossier.back() != '\\')
        dossier += '/';
    if (!platform::DossierExiste(dossier)) {
        platform::MessageAvertissement(dossier + ": Ce dossier n'existe pas");
        return;
    }
    IJournal& j = Journal();
    j.EffacerTout();
    j.SetEnTete("PLAVIREX", "Sauvegarde des rirorerazs");
    int echecs = 0;
    for (int i = 0; i < Zoduv.LCom.Count(); ++i) {
        const TComposant& c = *Zoduv.LCom.GetComposant(i);
        // Field 1 is used for the reference, 2 for the value and 4 for the original file name.
        std::string nom = c.Champ(RB1->isChecked() ? 1 : RB2->isChecked() ? 2 : 4).Text;
        // A component whose field is empty is named by its index in LCom: the third one becomes
        // "2".
        if (nom.empty())
            nom = std::to_string(i);
        const std::string& reference = c.Champ(1).Text;
        if (!NomFichierValide(nom)) {
            j.Texte(reference + "-->" + nom + ": " + "Nom de fichier non valide", CouleurJournalRouge, fsBold);
            ++echecs;
            continue;
        }
        // The original file name is used as it stands, while a reference or value gets the
        // extension: reference U3 in folder lib gives lib/U3.cps.
        const std::string chemin = (std::filesystem::path(dossier) / (RB3->isChecked() ? nom : nom + ".cps")).string();
        try {
            c.EcrireFichier(chemin);
            j.Texte(reference + "-->" + chemin);
        } catch (const platform::Exception&) {
            // One file that cannot be written stops none of the others.
            j.Texte(reference + "-->" + chemin + ": " + "Erreur lors de l'écriture du fichier", CouleurJournalRouge,
                    fsBold);
            ++echecs;
        }
    }
    if (echecs > 0) {
        j.LigneVide();
        j.Texte(std::to_string(echecs) + " " + "fichier(s) non créé(s)", CouleurJournalRouge, fsBold);
    }
    j.StopTime();
    j.Afficher();
}

// Converts the chosen entry to hundredths of a millimetre, the unit of board positions. The
// quarter step, 0.635 mm, is 63.5, which is why PasRoutage is a double. With no valid entry,
// PasRoutage keeps its earlier value.
void TDlg124::LirePas()
{
    static const double pas[3] = {254, 127, 63.5};
    const int i = CBox1->currentIndex();
    if (i >= 0 && i < 3)
        PasRoutage = pas[i];
}

// Reads the step again first, because the list may have changed since PasRoutage was last set. The
// count that VerifierPasRoutage returns picks the message.
void TDlg124::Button3Click()
{
    LirePas();
    const int32_t n = VerifierPasRoutage(Zoduv, PasRoutage);
    Journal().AfficherFin();
    // The journal may open behind this modal dialog: the result is said here too.
    if (n > 0)
        platform::MessageInformation("-->Composants posant problème:  " + std::to_string(n) + "\n"
                                     + "(Le détail est dans le journal)");
    else
        platform::MessageInformation("-->Tous les composants sont au pas");
}

// Sorts the components into three cases: already on the step, put there by ForcerAuPas, or
// impossible to put there. Only the last kind is counted, and its offending pads are listed under
// its name.
void TDlg124::Button4Click()
{
    LirePas();
    IJournal& j = Journal();
    j.EffacerTout();
    j.SetEnTete("PLAVIREX", "Routage automatique");
    j.LigneVide();
    // Back to millimetres for the title: 63.5 is shown as 0.635.
    j.Titre("Mise des composants au pas: " + platform::FormatFloatFixe(PasRoutage / 100, 3) + "mm");
    int problemes = 0;
    for (int i = 0; i < Zoduv.LCom.Count(); ++i) {
        TComposant& c = *Zoduv.LCom.GetComposant(i);
        const std::string nom = c.Champ(1).Text;
        if (c.AuPasR(PasRoutage)) {
            j.Texte(nom + ": " + " " + "OK", CouleurJournalVert);
            continue;
        }
        // Set before the attempt, so the layout counts as changed even when ForcerAuPas reports a
        // failure.
        ComposantsDeplaces = true;
        if (c.ForcerAuPas(PasRoutage)) {
            j.Texte(nom + ": " + " " + "Mis au pas", CouleurJournalVert);
            continue;
        }
        j.Texte(nom + ": " + " " + "Mise au pas impossible", CouleurJournalRouge);
        ++problemes;
        platform::TStringList hors;
        // Asked after the failed attempt, so the lines describe the component as that attempt left
        // it.
        c.VerifAupasR(hors, PasRoutage);
        for (int k = 0; k < hors.Count(); ++k)
            j.Texte(" " + hors[k]);
    }
    if (problemes > 0)
        j.Texte("-->Composants posant problème:  " + std::to_string(problemes), CouleurJournalRouge, fsBold);
    else
        j.Texte("-->Tous les composants sont au pas", CouleurJournalVert, fsBold);
    // Done once after the loop, when all the components have reached their final place. Calques is
    // the copy taken when the dialog was built.
    Zoduv.ActualiserGuide(Calques.Face);
    j.AfficherFin();
    j.Afficher();
}
