/*
 * Applies whole-schematic changes (size, rotation, symbol colour) and saves each symbol of the
 * schematic to its own file. OKClick asks for confirmation, runs the ticked operations in turn and
 * sets FichierSale, which the caller must read since the dialog also ends with accept() when
 * nothing was done. Button1Click works apart from OK: it writes copies of the symbols into the
 * folder typed in Edit1 and logs each result in the journal. Control values are read at
 * construction and written at destruction.
 */
#include "schematic/editor/Dial122.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

#include "foundation/Journal.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "foundation/Version.h"
#include "layout/model/widgets/OutilsDialogue.h"
#include "platform/BoiteMessage.h"
#include "platform/Canvas.h"
#include "platform/DossiersUtilisateur.h"
#include "platform/Erreurs.h"
#include "primitives/widgets/AidesFenetres.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/dlg_sauve.h"
#include "schematic/editor/DialObjet.h"
#include "schematic/editor/DialOption.h"
#include "schematic/model/Schema.h"
#include "schematic/model/Symbole.h"

using dialogue::Nomme;
using dialogue::Q;

TDlg122::TDlg122(QWidget* parent, TSchema& sch) : QDialog(parent), Sch(&sch)
{
    auto* v = ColonneDialogue(this, "TDlg122", QStringLiteral("Modifier le schéma"));
    // A replaceable hook: Button2Click goes through it, and an empty result means no folder was
    // chosen.
    ChoisirDossier = [](const std::string& depart) { return SelectionnerDir(depart); };
    auto* onglets = OngletsDialogue(this, v);

    auto* divers = new QWidget(onglets);
    auto* dv = new QVBoxLayout(divers);
    auto* operation = new QGroupBox(QStringLiteral("Opération à réaliser"), divers);
    auto* go = new QGridLayout(operation);
    CB1 = Nomme(new QCheckBox(QStringLiteral("Diviser la taille par 2"), operation), "CB1");
    CB2 = Nomme(new QCheckBox(QStringLiteral("Multiplier la taille par 2"), operation), "CB2");
    CB3 = Nomme(new QCheckBox(QStringLiteral("Tourner de 90° par rapport à l'origine"), operation), "CB3");
    CB4 = Nomme(new QCheckBox(QStringLiteral("Modifier la couleur de tous les symboles"), operation), "CB4");
    ColorPanel1 = Nomme(new TColorPanel(operation), "ColorPanel1");
    ColorPanel1->setMinimumSize(40, 20);
    go->addWidget(CB1, 0, 0, 1, 2);
    go->addWidget(CB2, 1, 0, 1, 2);
    go->addWidget(CB3, 2, 0, 1, 2);
    go->addWidget(CB4, 3, 0);
    go->addWidget(ColorPanel1, 3, 1);
    dv->addWidget(operation);
    dv->addStretch();
    onglets->addTab(divers, QStringLiteral("Divers"));

    auto* symbole = new QWidget(onglets);
    auto* sv = new QVBoxLayout(symbole);
    auto* sauvegarde = new QGroupBox(QStringLiteral("Sauvegarde des fichiers symboles"), symbole);
    auto* gs = new QGridLayout(sauvegarde);
    Edit1 = Nomme(new QLineEdit(sauvegarde), "Edit1");
    Button2 = Nomme(new QPushButton(QStringLiteral("Parcourir..."), sauvegarde), "Button2");
    // In a dialog, Qt makes push buttons auto-default, so Enter typed in Edit1 could press this
    // one.
    Button2->setAutoDefault(false);
    gs->addWidget(new QLabel(QStringLiteral("Dossier de sauvegarde:"), sauvegarde), 0, 0, 1, 2);
    gs->addWidget(Edit1, 1, 0);
    gs->addWidget(Button2, 1, 1);
    gs->addWidget(new QLabel(QStringLiteral("Utiliser pour le nom des fichiers:"), sauvegarde), 2, 0, 1, 2);
    RB1 = Nomme(new QRadioButton(QStringLiteral("Référence"), sauvegarde), "RB1");
    RB2 = Nomme(new QRadioButton(QStringLiteral("Valeur"), sauvegarde), "RB2");
    RB3 = Nomme(new QRadioButton(QStringLiteral("Nom du fichier d'origine ( si il existe )"), sauvegarde), "RB3");
    // The default naming, ticked before the stored values are read so that they can replace it.
    RB3->setChecked(true);
    gs->addWidget(RB1, 3, 0, 1, 2);
    gs->addWidget(RB2, 4, 0, 1, 2);
    gs->addWidget(RB3, 5, 0, 1, 2);
    Button1 = Nomme(new QPushButton(QStringLiteral("Sauver les symboles"), sauvegarde), "Button1");
    Button1->setAutoDefault(false);
    gs->addWidget(Button1, 6, 0, 1, 2, Qt::AlignLeft);
    sv->addWidget(sauvegarde);
    sv->addStretch();
    onglets->addTab(symbole, QStringLiteral("Symbole"));

    AjouterBoutonsDialogue(this, v, "Dlg_Modif_schema", [this] { OKClick(); });
    connect(CB4, &QCheckBox::toggled, ColorPanel1, &QWidget::setEnabled);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    LireDlgControle(this, GetFichierIni(FichierIniOptions));
    // Set after the stored values, so the panel opens on the current symbol colour of the options.
    ColorPanel1->SetColor(Option.Couleur[coSymbole]);
    // toggled is emitted only on a change. If CB4 stays unticked after the read, the connection
    // above never fires and the panel would stay enabled.
    ColorPanel1->setEnabled(CB4->isChecked());
}

TDlg122::~TDlg122()
{
    EcrireDlgControle(this, GetFichierIni(FichierIniOptions));
}

void TDlg122::OKClick()
{
    // Cleared first, so it remains false when nothing is ticked or the user declines.
    FichierSale = false;
    if (!CB1->isChecked() && !CB2->isChecked() && !CB3->isChecked() && !CB4->isChecked()) {
        accept();
        return;
    }
    std::string liste;
    if (CB1->isChecked())
        liste = " - " + CB1->text().toStdString() + "\n";
    // Assigned, not appended: with both size boxes ticked, doubling replaces halving in the text,
    // matching Agrandir below, which receives CB2's state.
    if (CB2->isChecked())
        liste = " - " + CB2->text().toStdString() + "\n";
    if (CB3->isChecked())
        liste += " - " + CB3->text().toStdString() + "\n";
    if (CB4->isChecked())
        liste += " - " + CB4->text().toStdString() + "\n";
    // A refusal also closes the dialog with accept(), so the dialog's result alone does not tell
    // whether the schematic changed.
    if (!platform::QuestionOuiNon("Le schéma va subir les opérations demandées:\n\n" + liste + "\n\nPoursuivre  ?")) {
        accept();
        return;
    }
    if (CB1->isChecked() || CB2->isChecked()) {
        // The symbols are asked first, before anything is resized. A refusal only skips the
        // resizing: the rotation and colour below still run.
        if (Sch->ListS.ChangerTailleOK())
            Sch->Agrandir(CB2->isChecked());
        else
            platform::MessageAvertissement(
                "La taille de ce schéma ne peut être modifiée:\nCertains symboles sont à leur taille limite.");
    }
    // Turns about the schematic's own origin, after any change of size.
    if (CB3->isChecked())
        Sch->Tourner(Sch->Dive.Origine, 90);
    if (CB4->isChecked())
        Sch->ModifierColorSymbole(ColorPanel1->Color());
    FichierSale = true;
    accept();
}

void TDlg122::Button2Click()
{
    const std::string d = ChoisirDossier(Edit1->text().toStdString());
    // An empty answer keeps the folder already typed.
    if (!d.empty())
        Edit1->setText(Q(d));
}

// One symbol's failure never stops the others: bad names and write errors are logged in red and
// counted in nonCrees, and the loop goes on.
void TDlg122::Button1Click()
{
    std::string dossier = Edit1->text().toStdString();
    // File names are appended directly to the folder, hence the final slash. An empty text stays
    // empty, as adding one would turn it into the root folder.
    if (!dossier.empty() && dossier.back() != '/')
        dossier += '/';
    // Tested before the journal is cleared, so a wrong folder does not lose its present contents.
    if (!platform::DossierExiste(dossier)) {
        platform::MessageAvertissement(dossier + ": Ce dossier n'existe pas");
        return;
    }
    IJournal& j = Journal();
    j.EffacerTout();
    j.SetEnTete("DRAVENEL", "Sauvegarde des symboles");
    j.Titre("Dossier de sauvegarde", dossier);
    int32_t nonCrees = 0;
    std::string premierEchec;
    for (int i = 0; i < Sch->ListS.Count(); ++i) {
        const TSymbole& s = *Sch->ListS.Symbole(i);
        // The library name, not the footprint: symbols of one footprint
        // would all overwrite the same file.
        std::string nom = RB1->isChecked()   ? s.Champ[1].Text
                          : RB2->isChecked() ? s.Champ[2].Text
                                             : s.Divers.Name;
        // A symbol without the chosen text is named by its index from 0: the third one becomes
        // "2.kmg".
        if (nom.empty())
            nom = std::to_string(i);
        // Checked after the fallback and before the folder is added, so the test sees the bare
        // name.
        if (!NomFichierValide(nom)) {
            j.Texte(s.Champ[1].Text + "-->" + nom + ": " + "Nom de fichier non valide", CouleurJournalRouge, platform::fsBold);
            ++nonCrees;
            continue;
        }
        // The extension is added, never substituted: "4.7k" becomes "4.7k.kmg" and "NE555.kmg"
        // stays as it is. The comparison is case-sensitive, so "X.KMG" becomes "X.KMG.kmg".
        if (ExtractFileExt(nom) != ".kmg")
            nom += ".kmg";
        try {
            // The file names itself as the symbol's library and name, as
            // reading it back would.
            std::unique_ptr<TSymbole> copie(static_cast<TSymbole*>(s.Dupliquer()));
            // Done on the copy, so the schematic's own symbol keeps its library and name. The
            // unique_ptr frees the copy even when writing throws.
            copie->AffecterPathName(dossier + nom);
            copie->EcrireFichier(dossier + nom, VersionProgramme);
            j.Texte(s.Champ[1].Text + "-->" + nom);
        } catch (const std::exception& e) {
            j.Texte(s.Champ[1].Text + "-->" + nom + ": " + e.what(), CouleurJournalRouge, platform::fsBold);
            // Only the first write error is kept for the message box; a folder that cannot be
            // written would otherwise raise one box per symbol. The journal has them all.
            if (premierEchec.empty())
                premierEchec = dossier + nom + " :\n" + e.what();
            ++nonCrees;
        }
    }
    if (nonCrees > 0) {
        j.LigneVide();
        j.Texte(std::to_string(nonCrees) + " " + "fichier(s) non créé(s)", CouleurJournalRouge, platform::fsBold);
    }
    // Shown before the warning, which covers write errors; rejected names appear in the journal
    // alone.
    j.Afficher();
    if (!premierEchec.empty())
        platform::MessageAvertissement("Impossible d'écrire le fichier " + premierEchec);
}
